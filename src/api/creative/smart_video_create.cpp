#include "api/creative/creative.hpp"
#include "core/body.hpp"
#include "core/gofmt.hpp"

namespace qz::api::creative {

Status checkTaskID(const json::Any& id, std::string_view record) {
  const auto& n = id.node;
  if (n.kind == json::Kind::Null || n.kind == json::Kind::Number) return {};
  if (n.kind == json::Kind::String) {
    auto parsed = json::parse(n.text);
    if (parsed && parsed->kind == json::Kind::Number) return {};
    return fail(gofmt::sprintf("json: invalid number literal, trying to unmarshal %q into Number", json::encode(n)));
  }
  const std::string_view kind = n.kind == json::Kind::Bool ? "bool" : n.kind == json::Kind::Array ? "array" : "object";
  return fail(gofmt::sprintf("json: cannot unmarshal %s into Go struct field %s.task_id of type json.Number", kind, record));
}

Result<core::Answer<SmartVideoCreateSummary>> CreateSmartVideo(const core::Client& c, std::string_view body) {
  QZ_TRY(body::validateBodyHasFields(body, smartVideoRequiredFields));
  return decodeTaskAnswer<SmartVideoCreateSummary>(c.Post("/creative/smart_video/create/", body));
}

}  // namespace qz::api::creative
