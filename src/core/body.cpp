#include "core/body.hpp"

#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::body {

Result<std::string> readBody(std::string_view body, std::string_view bodyFromFile) {
  if (body == "-" && !bodyFromFile.empty()) return fail("--body=- and --body-from-file are mutually exclusive");
  if (!body.empty() && !bodyFromFile.empty()) return fail("--body and --body-from-file are mutually exclusive");
  if (body == "-") {
    auto in = io::readStdin();
    if (!in) return failWrap("read stdin", in.error());
    return std::move(*in);
  }
  if (!body.empty()) return std::string(body);
  if (!bodyFromFile.empty()) {
    auto data = fsutil::readFile(std::string(bodyFromFile));
    if (!data) return failWrap("read --body-from-file", data.error());
    return std::move(*data);
  }
  return std::string("{}");
}

Result<json::Node> parseObject(std::string_view body) {
  auto node = json::parse(body);
  if (!node) return failWrap("body is not a JSON object", node.error());
  if (node->kind == json::Kind::Null) return json::Node::object();
  if (node->kind != json::Kind::Object) {
    // the decoder's words for a value that is not an object
    return fail("body is not a JSON object: json: cannot unmarshal " + std::string(json::detail::kindName(node->kind)) +
                " into Go value of type map[string]interface {}");
  }
  return std::move(*node);
}

Result<std::string> MergeBodyOverrides(std::string_view body, const Overrides& overrides) {
  json::Node obj = json::Node::object();
  if (!body.empty()) {
    QZ_TRY_ASSIGN(obj, parseObject(body));
  }
  for (const auto& [key, value] : overrides)
    if (!value.isEmptyValue()) obj.set(key, value);
  json::normalizeDeep(obj);  // the last of duplicate keys counts; keys in byte order at every level
  return json::encode(obj);
}

Status validateBodyHasFields(std::string_view body, std::span<const std::string_view> required) {
  if (body.empty()) return fail("body is empty");
  QZ_TRY_ASSIGN(json::Node obj, parseObject(body));
  std::vector<std::string> missing;
  for (auto key : required)
    if (json::isEmptyMember(obj, key)) missing.emplace_back(key);
  if (!missing.empty()) return fail(gofmt::sprintf("missing required fields: %v", missing));
  return {};
}

}  // namespace qz::body
