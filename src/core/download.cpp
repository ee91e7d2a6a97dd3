/*
 * Sorts a download endpoint's answer into a file or the platform's JSON envelope, and writes the
 * file where the caller asks. Get either fetches the whole body and hands it to parse, or, with a
 * named output file, passes a FileSink so that a 2xx non-JSON answer streams into an atomic file,
 * committed only after GetRaw returns. An answer the sink declined comes back unstreamed and is
 * parsed as usual. The write helpers then put held bytes on stdout or into a file, and
 * writeFailure gives every failed write the wording that OutFile asks for.
 */
#include "core/download.hpp"

#include <cerrno>
#include <optional>

#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/output.hpp"

namespace qz::download {

namespace {

// The file's bytes as they are, never screened.
Status writeStdout(std::string_view bytes) {
  io::outBytes(bytes);
  // The stream is checked after the write, so a stdout failure becomes this status rather than
  // being lost.
  if (auto e = io::stdoutError()) return std::unexpected(std::move(*e));
  return {};
}

// Media types are case-insensitive: "Application/JSON; charset=UTF-8" is JSON too.
bool isJSONType(std::string_view contentType) {
  constexpr std::string_view kJSON = "application/json";
  // Tries every start position with ASCII capitals lowered, so parameters after the type or text
  // before it do not matter; a value shorter than the type never enters the loop.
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

Result<Downloaded> parse(std::string body, std::string_view contentType, long status, std::string_view endpointPath,
                         OnJSONSuccess onSuccess) {
  io::answered();
  Downloaded r;
  r.content_type.assign(contentType);
  if (!isJSONType(contentType)) {
    // A non-JSON body counts as the file only with a 2xx status: a 404 HTML page fails here, its
    // body cut to 300 bytes.
    if (status < 200 || status > 299)
      return fail("download: http " + std::to_string(status) + ": " + core::cutBody(body, 300));
    r.is_file = true;
    r.bytes = static_cast<int64_t>(body.size());
    r.raw = std::move(body);
    return r;
  }
  // A JSON type is read as the envelope whatever the status; a non-zero code becomes the API error
  // with its request id.
  auto env = core::decodeEnvelope(body);
  if (!env) return fail("decode JSON envelope: " + env.error().text() + " body=" + core::cutBody(body, 300));
  if (env->code != 0) return fail(Error::fromApi(ApiError{env->code, env->message, env->request_id}));
  if (onSuccess == OnJSONSuccess::Refuse)
    return fail("unexpected JSON success envelope from " + std::string(endpointPath));
  r.data = std::move(env->data);
  r.raw = std::move(body);
  return r;
}

// A failed write of `out` in the wording `how` asks for.
Error writeFailure(const std::string& out, const OutFile& how, const Error& e) {
  const std::string prefix = "write " + out;
  // An error already starting with "write OUT: " is returned as it stands, so the prefix never
  // appears twice; Own also returns it unchanged.
  const bool named = e.text().starts_with(prefix + ": ");
  if (how.error == WriteError::Own || named) return e;
  return wrap(prefix, e);
}

// Takes a file answer (2xx, not JSON) into the atomic writer as it arrives.
class FileSink final : public core::BodySink {
 public:
  // Keeps a reference to out, so the string must outlive the sink, as it does in Get.
  FileSink(const std::string& out, const OutFile& how) : out_(out), how_(how) {}

  Result<bool> accept(long status, std::string_view contentType, int64_t) override {
    // Returning false leaves the answer unstreamed for Get to parse, so error pages and envelopes
    // never reach the file; the atomic file is created only for an accepted answer.
    if (status < 200 || status > 299 || isJSONType(contentType)) return false;
    auto f = fsutil::AtomicFile::create(out_, how_.mode);
    if (!f) return std::unexpected(failure(f.error()));
    file_.emplace(std::move(*f));
    return true;
  }
  Status write(std::string_view chunk) override {
    // Dereferences file_, so accept must first have returned true; errno then gives the writer's
    // reason.
    if (!file_->append(chunk)) return std::unexpected(failure(file_->writeError(errno)));
    return {};
  }
  Status commit() {
    if (auto st = file_->commit(); !st) return std::unexpected(failure(st.error()));
    return {};
  }

 private:
  Error failure(const Error& e) const { return writeFailure(out_, how_, e); }
  const std::string& out_;
  OutFile how_;
  std::optional<fsutil::AtomicFile> file_;
};

}  // namespace

Result<Downloaded> Parse(core::RawResponse answer, std::string_view endpointPath, OnJSONSuccess onSuccess) {
  return parse(std::move(answer.body), answer.content_type, answer.status, endpointPath, onSuccess);
}

Result<Downloaded> Get(const core::Client& c, std::string_view path, const core::Query& q, OnJSONSuccess onSuccess,
                       const std::string& out, const OutFile& how) {
  // An empty out or "-" needs the bytes in memory for the caller to write, so no sink is passed.
  if (out.empty() || out == "-") {
    QZ_TRY_ASSIGN(auto answer, c.GetRaw(path, q));
    return Parse(std::move(answer), path, onSuccess);
  }
  FileSink sink(out, how);
  QZ_TRY_ASSIGN(auto answer, c.GetRaw(path, q, &sink));
  // Unstreamed means the sink declined, for an error status or JSON, so the held body is parsed
  // exactly as it would be without out.
  if (!answer.streamed) return Parse(std::move(answer), path, onSuccess);
  QZ_TRY(sink.commit());
  Downloaded r;
  r.is_file = true;
  r.content_type = std::move(answer.content_type);
  // Tells the write helpers not to write raw again; raw stays empty and bytes is the streamed
  // count.
  r.written = true;
  r.bytes = answer.streamed_bytes;
  return r;
}

Status writeRequiredOut(const std::string& out, const Downloaded& r, bool human, std::string_view humanLine) {
  if (out == "-") {
    if (auto st = writeStdout(r.raw); !st) return failWrap("write stdout", st.error());
    return {};
  }
  // A streamed file is already in place; otherwise raw is written, its errors reading "write PATH:
  // ...".
  if (!r.written) QZ_TRY(writeOutFile(out, r.raw, {.error = WriteError::Wrapped}));
  if (human) {
    io::errln(humanLine);
    return {};
  }
  json::Node summary = json::Node::object();
  summary.members.emplace_back("bytes", json::Node::fromInt(r.bytes));
  summary.members.emplace_back("content_type", json::Node::fromString(r.content_type));
  summary.members.emplace_back("path", json::Node::fromString(out));
  return output::PrintJSON(summary);
}

Status writeOutFile(const std::string& out, std::string_view bytes, const OutFile& how) {
  if (auto st = fsutil::writeFileAtomic(out, bytes, how.mode); !st) return fail(writeFailure(out, how, st.error()));
  return {};
}

Status writeOptionalOut(const std::string& out, std::string_view bytes, const OutFile& how) {
  // With an empty out, only the bytes go to stdout, and no line goes to stderr.
  if (out.empty()) return writeStdout(bytes);
  QZ_TRY(writeOutFile(out, bytes, how));
  gofmt::errf("%s %d bytes to %s\n", how.verb, static_cast<long long>(bytes.size()), out);
  return {};
}

Status writeOptionalOut(const std::string& out, const Downloaded& r, const OutFile& how) {
  // The streamed file is not written again, and the line reports the streamed count, since raw is
  // empty.
  if (!r.written) return writeOptionalOut(out, r.raw, how);
  gofmt::errf("%s %d bytes to %s\n", how.verb, static_cast<long long>(r.bytes), out);
  return {};
}

}  // namespace qz::download
