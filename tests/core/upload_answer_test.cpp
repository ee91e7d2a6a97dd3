// An upload's answer is judged by its bytes, as `ad get` judges the same bytes, however they
// are split and timed: once the request body is all sent, the answer is read to its own end
// (its last chunk, or the close) before it is judged. Run through an upload of a file (its
// length known) and one from a pipe (sent in chunks, its length unknown until its end).
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/codings.hpp"
#include "support/pipes.hpp"
#include "support/runner.hpp"

namespace QZ_TU {

using namespace qz::test;

const std::string kEnvelope = R"({"code":0,"message":"OK","request_id":"r-1","data":{"image_id":"i-1","playable_id":"p-1"}})";
const std::string kPrinted = "{\n  \"image_id\": \"i-1\",\n  \"playable_id\": \"p-1\"\n}\n";
const std::string kFileBytes = "PK\x03\x04 bytes of the file";

// An answer whose body is `first` and, a little later, `second`: sent in chunks, or with
// neither a length nor chunks, ended by closing the connection.
Reply inTwo(const std::string& first, const std::string& second, bool chunked, const std::string& coding = "") {
  Reply r = Reply::raw(200, "application/json; charset=utf-8", first + second);
  if (!coding.empty()) r.headers.push_back({"Content-Encoding", coding});
  r.chunked = chunked;
  r.until_close = !chunked;
  r.first_chunk = first.size();
  r.first_chunk_pause = std::chrono::milliseconds(30);
  return r;
}

// The uploads that take the answers below: one of a file, whose length is known, and one
// from a pipe, sent in chunks, whose length is known only at its end.
struct Upload {
  std::vector<std::string> words;
  std::string flag, path, field;
  bool piped;
};
const Upload kUploads[] = {
    {{"file", "image", "upload"}, "--image-file", "/file/image/ad/upload/", "image_file", false},
    {{"playable", "upload"}, "--playable-package", "/playable/upload/", "playable_package", true},
};

// Runs `u` against `reply` with `bytes` to send.
RunResult runUpload(ApiEnv& env, const Upload& u, const Reply& reply, const std::string& bytes) {
  env.server().on(u.path, reply);
  PipeSource pipe(u.piped ? bytes : "");
  const std::string file = u.piped ? pipe.path() : env.dir().file("pic.png", bytes);
  return env.run(with(u.words, {u.flag, file}));
}

// What `ad get` shows of `reply`, then the same for each upload, which must show exactly that
// and send the file whole.
void expectJudgedAsAdGet(const std::string& what, const Reply& reply, const RunResult& want) {
  {
    ApiEnv env;
    env.server().on("/ad/get/", reply);
    const RunResult r = env.run({"ad", "get"});
    EXPECT_EQ(r.status, want.status) << what << ": ad get";
    EXPECT_EQ(r.out, want.out) << what << ": ad get";
    EXPECT_EQ(r.err, want.err) << what << ": ad get";
  }
  for (const Upload& u : kUploads) {
    const std::string where = what + ": " + label(u.words);
    ApiEnv env;
    const RunResult r = runUpload(env, u, reply, kFileBytes);
    EXPECT_EQ(r.status, want.status) << where;
    EXPECT_EQ(r.out, want.out) << where;
    EXPECT_EQ(r.err, want.err) << where;
    const Request req = env.server().only();
    const Part* part = req.part(u.field);
    ASSERT_NE(part, nullptr) << where;
    EXPECT_EQ(part->content, kFileBytes) << where;
    EXPECT_EQ(req.header("Transfer-Encoding"), u.piped ? "chunked" : "") << where;
  }
}

// A proxy that compresses as it goes sends the whole document up to a flush, and the coding's
// end (gzip's or zlib's trailer, brotli's last block, zstd's last block and checksum) later.
// Cut before that end, the answer is refused as cut short.
TEST(UploadAnswer, CodingsThatEndInALaterPiece) {
  for (const char* coding : {"gzip", "deflate", "br", "zstd"}) {
    const auto [document, end] = flushedThenEnded(coding, kEnvelope);
    for (const bool chunked : {true, false}) {
      const std::string how = std::string(coding) + (chunked ? ", chunked" : ", until the close");
      expectJudgedAsAdGet(how + ", its end later", inTwo(document, end, chunked, coding), {0, kPrinted, ""});
      expectJudgedAsAdGet(how + ", no end", inTwo(document, "", chunked, coding), {1, "", "Error: unexpected EOF\n"});
    }
  }
}

// A server that answers before it takes the request body, and reads none of it: the upload
// ends with the answer's document once every coding has reached its end, which comes later.
TEST(UploadAnswer, EarlyAnswerEndsWhereItsCodingEnds) {
  const std::string large(16 << 20, 'x');  // far more than a connection holds unread
  for (const char* coding : {"gzip", "deflate", "br", "zstd"}) {
    const auto [document, end] = flushedThenEnded(coding, kEnvelope);
    Reply reply = inTwo(document, end, true, coding);
    reply.answer_first = true;
    reply.hold_open = true;
    for (const Upload& u : kUploads) {
      const std::string where = std::string(coding) + ": " + label(u.words);
      ApiEnv env;
      const RunResult r = runUpload(env, u, reply, large);
      EXPECT_EQ(r.status, 0) << where;
      EXPECT_EQ(r.out, kPrinted) << where;
      EXPECT_EQ(r.err, "") << where;
      EXPECT_EQ(env.server().only().path, u.path) << where;
    }
  }
}

// A second document after the first, in a later piece, is refused as it is in one piece.
TEST(UploadAnswer, SecondDocumentInALaterPiece) {
  const std::string second = R"({"code":0})";
  const RunResult refused{1, "",
                          "Error: decode response (status=200): invalid character '{' after top-level value body=" +
                              kEnvelope + second + "\n"};
  for (const bool chunked : {true, false})
    expectJudgedAsAdGet(chunked ? "chunked" : "until the close", inTwo(kEnvelope, second, chunked), refused);
}

}  // namespace QZ_TU
