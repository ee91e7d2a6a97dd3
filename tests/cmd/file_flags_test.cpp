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

// Files read are refused before any request. Each upload command is tried twice: without a
// signature the error wraps the hashing ("compute MD5 of PATH"), and with one it wraps the open
// for sending. Other commands use their own outer words, such as "auto-compute file_signature:
// open file:", "open profile_image:", "open --item-list-from-file:" or "read --body-from-file:".
// Every read case ends in inErr.
TEST(FileFlags, MissingFileNamesItsPath) {
  // Both paths sit under a root folder that does not exist, so neither can be opened or created.
  const std::string in = "/nonexistent-qzcli/in.png";
  const std::string out = "/nonexistent-qzcli/out.bin";
  // The system-level part that every read case must end with, naming the real input path.
  const std::string inErr = "open " + in + ": no such file or directory";
  // A file written through a temporary file beside it: the missing folder is named.
  const std::string outErr = "open /nonexistent-qzcli: no such file or directory";
  // The two business commands get their token from this explicit flag.
  const std::string user = "--qz-access-token=user-token";
  // A command that writes a file fails after its one request.
  auto written = [](std::vector<std::string> args, const std::string& err, const Sent& sent, const Reply& reply) {
    // A written case expects its one download request and reply, then exit status 1 with the write
    // error on stderr.
    return CommandCase{
        .args = std::move(args), .sent = sent, .status = 1, .err = "Error: " + err + "\n", .reply = reply};
  };
  // The written cases differ in wording: three prefix "write PATH: ", while the blockedword and
  // report task downloads print only outErr. The --fetch case answers with a download URL, yet
  // only the task download request is expected.
  runCommandCases({
      // files read
      refused({"file", "image", "upload", "--file-name=x", "--image-file", in}, "compute MD5 of " + in + ": " + inErr),
      refused({"file", "image", "upload", "--file-name=x", "--image-file", in, "--image-signature=s"},
              "open " + in + ": " + inErr),
      refused({"file", "video", "upload", "--file-name=x", "--video-file", in}, "compute MD5 of " + in + ": " + inErr),
      refused({"file", "video", "upload", "--file-name=x", "--video-file", in, "--video-signature=s"},
              "open " + in + ": " + inErr),
      refused({"file", "music", "upload", "--file-name=x", "--music-file", in}, "compute MD5 of " + in + ": " + inErr),
      refused({"file", "music", "upload", "--file-name=x", "--music-file", in, "--music-signature=s"},
              "open " + in + ": " + inErr),
      refused({"file", "transfer", "upload", "--upload-id=u", "--start-offset=0", "--file", in},
              "compute MD5 of " + in + ": " + inErr),
      refused({"file", "transfer", "upload", "--upload-id=u", "--start-offset=0", "--file", in, "--signature=s"},
              "open " + in + ": " + inErr),
      refused({"file", "temporarily", "upload", "--content-type=image", "--file", in},
              "compute MD5 of " + in + ": " + inErr),
      refused({"file", "temporarily", "upload", "--content-type=image", "--file", in, "--signature=s"},
              "open " + in + ": " + inErr),
      refused({"playable", "upload", "--playable-package", in}, "open " + in + ": " + inErr),
      refused({"dmp", "custom-audience", "file", "upload", "--calculate-type=EMAIL_SHA256", "--file", in},
              "compute MD5 of " + in + ": " + inErr),
      refused({"dmp", "custom-audience", "file", "upload", "--calculate-type=EMAIL_SHA256", "--file", in,
               "--file-signature=s"},
              "open " + in + ": " + inErr),
      refused({"catalog", "set", "upload", "--bc-id=1", "--catalog-id=2", "--product-set-name=n", "--file", in},
              "auto-compute file_signature: open file: " + inErr),
      refused({"catalog", "set", "upload", "--bc-id=1", "--catalog-id=2", "--product-set-name=n", "--file", in,
               "--file-signature=s"},
              "open file: " + inErr),
      refused({"bc", "image-upload", "--bc-id=1", "--image-file", in}, "open " + in + ": " + inErr),
      refused(
          {"bc", "oa", "create", "--bc-id=1", "--display-name=d", "--operating-region-code=US", "--profile-image", in},
          "open profile_image: " + inErr),
      refused({"business", "message", "media", "upload", "--business-id=b", user, "--file", in},
              "open " + in + ": " + inErr),
      refused({"business", "comment", "image", "upload", "--business-id=b", user, "--image-file", in},
              "open " + in + ": " + inErr),
      refused(
          {"campaign", "ordala", "creative", "update", "--campaign-id=1", "--action=ADD", "--item-list-from-file", in},
          "open --item-list-from-file: " + inErr),
      refused({"catalog", "create", "--bc-id=1", "--body-from-file", in}, "read --body-from-file: " + inErr),
      // files written, after the download they hold
      written({"search-ad", "negative-keyword", "download", "--object-type=CAMPAIGN", "--object-id=1", "--out", out},
              "write " + out + ": " + outErr,
              getQuery("/search_ad/negative_keyword/download/",
                       "advertiser_id=1234567890&object_id=1&object_type=CAMPAIGN"),
              Reply::raw(200, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", "XLSX")),
      written({"bc", "invoice", "download", "--bc-id=1", "--invoice-id=2", "--out", out},
              "write " + out + ": " + outErr, getQuery("/bc/invoice/download/", "bc_id=1&invoice_id=2"),
              Reply::raw(200, "application/pdf", "%PDF")),
      written({"comment", "task", "download", "--task-id=T", "--human", "--out", out}, "write " + out + ": " + outErr,
              getQuery("/comment/task/download/", "advertiser_id=1234567890&task_id=T"), Reply::ok(R"({"csv":"a,b"})")),
      written({"blockedword", "task", "download", "--task-id=T", "--out", out}, outErr,
              getQuery("/blockedword/task/download/", "advertiser_id=1234567890&task_id=T"),
              Reply::raw(200, "text/csv", "a,b")),
      written({"report", "task", "download", "--task-id=T", "--out", out}, outErr,
              getQuery("/report/task/download/", "advertiser_id=1234567890&task_id=T"),
              Reply::raw(200, "text/csv", "a,b")),
      written({"report", "task", "download", "--task-id=T", "--out", out, "--fetch"}, outErr,
              getQuery("/report/task/download/", "advertiser_id=1234567890&task_id=T"),
              Reply::ok(R"({"output_format":"XLSX_DOWNLOAD","download_url":"http://127.0.0.1:9/r.xlsx"})")),
  });
}

}  // namespace QZ_TU
