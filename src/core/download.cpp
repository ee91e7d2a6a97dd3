#include "core/download.hpp"

#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::download {

namespace {

Status writeStdout(std::string_view bytes) {
  io::out(bytes);
  if (auto e = io::stdoutError()) return std::unexpected(std::move(*e));
  return {};
}

// Media types are case-insensitive: "Application/JSON; charset=UTF-8" is JSON too.
bool isJSONType(std::string_view contentType) {
  constexpr std::string_view kJSON = "application/json";
  for (size_t i = 0; i + kJSON.size() <= contentType.size(); ++i) {
    size_t k = 0;
    for (; k < kJSON.size(); ++k) {
      char c = contentType[i + k];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != kJSON[k]) break;
    }
    if (k == kJSON.size()) return true;
  }
  return false;
}

Result<Downloaded> parse(std::string_view body, std::string_view contentType, long status,
                         std::string_view endpointPath, OnJSONSuccess onSuccess) {
  Downloaded r;
  r.content_type.assign(contentType);
  r.raw.assign(body);
  if (!isJSONType(contentType)) {
    if (status < 200 || status > 299)
      return fail("download: http " + std::to_string(status) + ": " + core::cutBody(body, 300));
    r.is_file = true;
    r.file.assign(body);
    return r;
  }
  auto env = core::decodeEnvelope(body);
  if (!env) return fail("decode JSON envelope: " + env.error().text() + " body=" + core::cutBody(body, 300));
  if (env->code != 0) return fail(Error::fromApi(ApiError{env->code, env->message, env->request_id}));
  if (onSuccess == OnJSONSuccess::Refuse)
    return fail("unexpected JSON success envelope from " + std::string(endpointPath));
  r.data = std::move(env->data);
  return r;
}

}  // namespace

Result<Downloaded> Parse(const core::RawResponse& answer, std::string_view endpointPath, OnJSONSuccess onSuccess) {
  return parse(answer.body, answer.content_type, answer.status, endpointPath, onSuccess);
}

Status writeRequiredOut(const std::string& out, const Downloaded& r, std::string_view humanLine) {
  if (out == "-") {
    if (auto st = writeStdout(r.file); !st) return failWrap("write stdout", st.error());
    return {};
  }
  if (auto st = fsutil::writeFileAtomic(out, r.file, 0644); !st) return failWrap("write " + out, st.error());
  if (output::IsHuman()) {
    io::errln(humanLine);
    return {};
  }
  json::Node summary = json::Node::object();
  summary.members.emplace_back("bytes", json::Node::fromInt(static_cast<int64_t>(r.file.size())));
  summary.members.emplace_back("content_type", json::Node::fromString(r.content_type));
  summary.members.emplace_back("path", json::Node::fromString(out));
  return output::PrintJSON(summary);
}

Status writeOutFile(const std::string& out, std::string_view bytes, const OutFile& how) {
  if (auto st = fsutil::writeFileAtomic(out, bytes, how.mode); !st)
    return how.wrapError ? failWrap("write " + out, st.error()) : std::unexpected(std::move(st).error());
  return {};
}

Status writeOptionalOut(const std::string& out, std::string_view bytes, const OutFile& how) {
  if (out.empty()) return writeStdout(bytes);
  QZ_TRY(writeOutFile(out, bytes, how));
  gofmt::errf("%s %d bytes to %s\n", how.verb, static_cast<long long>(bytes.size()), out);
  return {};
}

}  // namespace qz::download
