// Every flag that names a file, given a file that cannot be opened: the error names the real
// path through the system's own "open PATH: reason", whatever the command's outer wording.
// Files read are refused before anything is sent; files written fail after the one download.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

TEST(FileFlags, MissingFileNamesItsPath) {
  const std::string in = "/nonexistent-qzcli/in.png";
  const std::string out = "/nonexistent-qzcli/out.bin";
  const std::string inErr = "open " + in + ": no such file or directory";
  // A file written through a temporary file beside it: the missing folder is named.
  const std::string outErr = "open /nonexistent-qzcli: no such file or directory";
  const std::string user = "--qz-access-token=user-token";
  struct Case {
    std::vector<std::string> args;
    std::string err;          // without "Error: " and the newline
    std::string answered{};   // the one path a written file's command downloads from ("" = nothing sent)
    Reply answer{};
  };
  const std::vector<Case> cases = {
      // files read
      {{"file", "image", "upload", "--file-name=x", "--image-file", in}, "compute MD5 of " + in + ": " + inErr},
      {{"file", "image", "upload", "--file-name=x", "--image-file", in, "--image-signature=s"},
       "open " + in + ": " + inErr},
      {{"file", "video", "upload", "--file-name=x", "--video-file", in}, "compute MD5 of " + in + ": " + inErr},
      {{"file", "video", "upload", "--file-name=x", "--video-file", in, "--video-signature=s"},
       "open " + in + ": " + inErr},
      {{"file", "music", "upload", "--file-name=x", "--music-file", in}, "compute MD5 of " + in + ": " + inErr},
      {{"file", "music", "upload", "--file-name=x", "--music-file", in, "--music-signature=s"},
       "open " + in + ": " + inErr},
      {{"file", "transfer", "upload", "--upload-id=u", "--start-offset=0", "--file", in},
       "compute MD5 of " + in + ": " + inErr},
      {{"file", "transfer", "upload", "--upload-id=u", "--start-offset=0", "--file", in, "--signature=s"},
       "open " + in + ": " + inErr},
      {{"file", "temporarily", "upload", "--content-type=image", "--file", in}, "compute MD5 of " + in + ": " + inErr},
      {{"file", "temporarily", "upload", "--content-type=image", "--file", in, "--signature=s"},
       "open " + in + ": " + inErr},
      {{"playable", "upload", "--playable-package", in}, "open " + in + ": " + inErr},
      {{"dmp", "custom-audience", "file", "upload", "--calculate-type=EMAIL_SHA256", "--file", in},
       "compute MD5 of " + in + ": " + inErr},
      {{"dmp", "custom-audience", "file", "upload", "--calculate-type=EMAIL_SHA256", "--file", in, "--file-signature=s"},
       "open " + in + ": " + inErr},
      {{"catalog", "set", "upload", "--bc-id=1", "--catalog-id=2", "--product-set-name=n", "--file", in},
       "auto-compute file_signature: open file: " + inErr},
      {{"catalog", "set", "upload", "--bc-id=1", "--catalog-id=2", "--product-set-name=n", "--file", in,
        "--file-signature=s"},
       "open file: " + inErr},
      {{"bc", "image-upload", "--bc-id=1", "--image-file", in}, "open " + in + ": " + inErr},
      {{"bc", "oa", "create", "--bc-id=1", "--display-name=d", "--operating-region-code=US", "--profile-image", in},
       "open profile_image: " + inErr},
      {{"business", "message", "media", "upload", "--business-id=b", user, "--file", in}, "open " + in + ": " + inErr},
      {{"business", "comment", "image", "upload", "--business-id=b", user, "--image-file", in},
       "open " + in + ": " + inErr},
      {{"campaign", "ordala", "creative", "update", "--campaign-id=1", "--action=ADD", "--item-list-from-file", in},
       "open --item-list-from-file: " + inErr},
      {{"catalog", "create", "--bc-id=1", "--body-from-file", in}, "read --body-from-file: " + inErr},
      // files written, after the download they hold
      {{"search-ad", "negative-keyword", "download", "--object-type=CAMPAIGN", "--object-id=1", "--out", out},
       "write " + out + ": " + outErr, "/search_ad/negative_keyword/download/",
       Reply::raw(200, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "XLSX")},
      {{"bc", "invoice", "download", "--bc-id=1", "--invoice-id=2", "--out", out}, "write " + out + ": " + outErr,
       "/bc/invoice/download/", Reply::raw(200, "application/pdf", "%PDF")},
      {{"comment", "task", "download", "--task-id=T", "--human", "--out", out}, "write " + out + ": " + outErr,
       "/comment/task/download/", Reply::ok(R"({"csv":"a,b"})")},
      {{"blockedword", "task", "download", "--task-id=T", "--out", out}, outErr, "/blockedword/task/download/",
       Reply::raw(200, "text/csv", "a,b")},
      {{"report", "task", "download", "--task-id=T", "--out", out}, outErr, "/report/task/download/",
       Reply::raw(200, "text/csv", "a,b")},
      {{"report", "task", "download", "--task-id=T", "--out", out, "--fetch"}, outErr, "/report/task/download/",
       Reply::ok(R"({"output_format":"XLSX_DOWNLOAD","download_url":"http://127.0.0.1:9/r.xlsx"})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    ApiEnv env;
    if (c.answered.empty()) env.server().onAny(Reply::ok("{}"));
    else env.server().on(c.answered, c.answer);
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    if (c.answered.empty()) {
      EXPECT_TRUE(env.server().requests().empty());
    } else {
      ASSERT_EQ(env.server().requests().size(), 1u);
      EXPECT_EQ(env.server().requests().front().path, c.answered);
    }
  }
}

}  // namespace QZ_TU
