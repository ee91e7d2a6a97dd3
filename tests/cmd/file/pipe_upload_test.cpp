// Uploads from a file that can be read only once (a pipe, a process substitution, a FIFO):
// its bytes are read once and reach the platform whole, with the MD5 of exactly those bytes;
// a FIFO with no writer is refused at once instead of blocking or being sent empty.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/pipes.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// More than a pipe holds at once, with every byte value but the last few.
std::string pipedBytes() {
  std::string b(300007, '\0');
  for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<char>((i * 31 + 7) % 251);
  return b;
}
// md5 of pipedBytes(), computed apart from the program.
constexpr const char* kPipedMD5 = "fa9c781527e92f045124ef61df6f6d13";

// Every command that uploads a local file: its words and required flags, the flag of the file
// and of its signature (none: the command sends no signature), the form fields they fill, the
// endpoint and an answer it takes.
struct Upload {
  std::vector<std::string> words;
  std::string fileFlag, signatureFlag, fileField, signatureField, path, data;
};
const std::vector<Upload> kUploads = {
    {{"file", "image", "upload"}, "--image-file", "--image-signature", "image_file", "image_signature",
     "/file/image/ad/upload/", R"({"image_id":"i"})"},
    {{"file", "video", "upload"}, "--video-file", "--video-signature", "video_file", "video_signature",
     "/file/video/ad/upload/", R"([{"video_id":"v"}])"},
    {{"file", "music", "upload"}, "--music-file", "--music-signature", "music_file", "music_signature",
     "/file/music/upload/", R"({"music_id":"m"})"},
    {{"file", "temporarily", "upload", "--content-type=image"}, "--file", "--signature", "file", "signature",
     "/file/temporarily/upload/", R"({"file_id":"t"})"},
    {{"file", "transfer", "upload", "--upload-id=u"}, "--file", "--signature", "file", "signature",
     "/file/transfer/upload/", R"({"start_offset":0,"end_offset":1})"},
    {{"dmp", "custom-audience", "file", "upload", "--calculate-type=EMAIL_SHA256"}, "--file", "--file-signature", "file",
     "file_signature", "/dmp/custom_audience/file/upload/", R"({"file_path":"p"})"},
    {{"catalog", "set", "upload", "--bc-id=B", "--catalog-id=C", "--product-set-name=top"}, "--file", "--file-signature",
     "file", "file_signature", "/catalog/set/upload/", R"({"product_set_id":"55","product_set_name":"top"})"},
    {{"business", "comment", "image", "upload", "--qz-access-token=user-tok", "--business-id=B"}, "--image-file", "",
     "image_file", "", "/business/comment/image/upload/", R"({"image_uri":"u"})"},
    {{"business", "message", "media", "upload", "--qz-access-token=user-tok", "--business-id=B"}, "--file", "", "file", "",
     "/business/message/media/upload/", R"({"media_id":"m"})"},
    {{"playable", "upload"}, "--playable-package", "", "playable_package", "", "/playable/upload/",
     R"({"playable_id":"p"})"},
    {{"bc", "image-upload", "--bc-id=B1"}, "--image-file", "", "image_file", "", "/bc/image/upload/", R"({"image_id":"i"})"},
    {{"bc", "oa", "create", "--bc-id=B1", "--display-name=Shop", "--operating-region-code=US"}, "--profile-image", "",
     "profile_image", "", "/bc/oa/create/", R"({"asset_id":"A1"})"},
};

size_t entries(const std::filesystem::path& dir) {
  return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(PipeUpload, EveryUploadSendsThePipedBytesOnceWithTheirSignature) {
  const std::string bytes = pipedBytes();
  for (const auto& u : kUploads) {
    // The MD5 worked out by the program, then a signature the user gave (the pipe streamed).
    std::vector<std::string> signatures = {""};
    if (!u.signatureFlag.empty()) signatures.push_back("given-sig");
    for (const auto& given : signatures) {
      SCOPED_TRACE(label(u.words) + (given.empty() ? "" : " " + u.signatureFlag + "=" + given));
      ApiEnv env;
      env.server().on(u.path, Reply::ok(u.data));
      TempDir tmp;
      PipeSource pipe(bytes);
      std::vector<std::string> args = with(u.words, {u.fileFlag, pipe.path()});
      if (!given.empty()) args.push_back(u.signatureFlag + "=" + given);
      auto r = env.run(args, "", {{"TMPDIR", tmp.path().string()}});
      ASSERT_EQ(r.status, 0) << r.err;
      auto req = env.server().only();
      EXPECT_EQ(req.path, u.path);
      const Part* file = req.part(u.fileField);
      ASSERT_NE(file, nullptr);
      EXPECT_EQ(file->filename, pipe.path().substr(pipe.path().rfind('/') + 1));
      EXPECT_EQ(file->content.size(), bytes.size());
      EXPECT_TRUE(file->content == bytes) << "the part does not hold the piped bytes";
      if (!u.signatureField.empty()) {
        const Part* sig = req.part(u.signatureField);
        ASSERT_NE(sig, nullptr);
        EXPECT_EQ(sig->content, given.empty() ? kPipedMD5 : given);
      }
      EXPECT_EQ(entries(tmp.path()), 0u) << "a copy was left in TMPDIR";
    }
  }
}

// A pipe that gives nothing, or a FIFO that nobody writes to (it opens at once and reads as
// empty), is refused, whether or not the signature is given; the command never waits.
TEST(PipeUpload, NothingToReadIsRefusedAtOnceAndNothingSent) {
  TempDir dir;
  const std::string fifo = (dir.path() / "fifo").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const bool isFifo : {true, false}) {
    for (const std::string signature : {"", "--image-signature=given"}) {
      SCOPED_TRACE(std::string(isFifo ? "FIFO without a writer " : "empty pipe ") + signature);
      ApiEnv env;
      PipeSource empty("");
      empty.written();
      const std::string path = isFifo ? fifo : empty.path();
      std::vector<std::string> args = {"file", "image", "upload", "--image-file", path};
      if (!signature.empty()) args.push_back(signature);
      RunResult r;
      EXPECT_FALSE(blockedOnFifo(fifo, [&] { r = env.run(args); })) << "the upload waited for a writer";
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.err, "Error: --image-file: " + path +
                           " gave no data (not a regular file; a FIFO with no writer reads as empty)\n");
      EXPECT_TRUE(env.server().requests().empty());
    }
  }
}

// Whether a source gives anything is known only once it has been read: a pipe whose writer
// closes it without writing, after a while or at once (closed before the program looks, or
// just after), or a device that gives nothing, is refused and nothing sent; a pipe whose bytes
// come late sends them all. The same for every upload, its signature given where it takes one.
TEST(PipeUpload, ASourceIsRefusedOnlyOnceItGaveNothing) {
  using std::chrono::milliseconds;
  struct Source {
    std::string name, bytes;
    milliseconds delay;
    int runs;  // a writer closing at once races the program: several runs catch both orders
  };
  const Source sources[] = {
      {"pipe closed after a while", "", milliseconds(150), 1},
      {"pipe closed at once", "", milliseconds(0), 4},
      {"/dev/null", "", milliseconds(0), 1},
      {"pipe written after a while", "late bytes\n", milliseconds(150), 1},
  };
  for (const auto& u : kUploads) {
    for (const auto& s : sources) {
      for (int run = 0; run < s.runs; ++run) {
        SCOPED_TRACE(label(u.words) + ": " + s.name);
        ApiEnv env;
        env.server().on(u.path, Reply::ok(u.data));
        PipeSource pipe(s.bytes, s.delay);
        const std::string path = s.name.starts_with('/') ? s.name : pipe.path();
        std::vector<std::string> args = with(u.words, {u.fileFlag, path});
        if (!u.signatureFlag.empty()) args.push_back(u.signatureFlag + "=given");
        const RunResult r = env.run(args);
        if (s.bytes.empty()) {
          EXPECT_EQ(r.status, 1);
          EXPECT_EQ(r.out, "");
          EXPECT_EQ(r.err, "Error: " + u.fileFlag + ": " + path +
                               " gave no data (not a regular file; a FIFO with no writer reads as empty)\n");
          EXPECT_TRUE(env.server().requests().empty());
          continue;
        }
        ASSERT_EQ(r.status, 0) << r.err;
        const auto req = env.server().only();
        const Part* file = req.part(u.fileField);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->content, s.bytes);
      }
    }
  }
}

// The copy of a pipe goes to TMPDIR; a TMPDIR that cannot take it fails before anything is
// sent, naming it.
TEST(PipeUpload, CopyThatCannotBeMadeFailsBeforeSending) {
  ApiEnv env;
  PipeSource pipe("hello");
  const std::string missing = (env.dir().path() / "no-such-dir").string();
  auto r = env.run({"file", "image", "upload", "--image-file", pipe.path()}, "", {{"TMPDIR", missing}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: compute MD5 of " + pipe.path() + ": open " + missing + ": no such file or directory\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(PipeUpload, BodyFromFileReadsAPipe) {
  ApiEnv env;
  env.server().on("/ad/aco/create/", Reply::ok(R"({"adgroup_id":"A"})"));
  PipeSource pipe(R"({"adgroup_id":"A","media_info_list":[{}]})");
  auto r = env.run({"ad", "aco", "create", "--body-from-file", pipe.path()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(env.server().only().body, R"({"adgroup_id":"A","advertiser_id":"1234567890","media_info_list":[{}]})");
}

}  // namespace QZ_TU
