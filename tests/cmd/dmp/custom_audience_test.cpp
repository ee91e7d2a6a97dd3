// dmp custom-audience: data-file upload, create, update, get and list.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/cases.hpp"
#include "cmd/file/multipart_expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Every request case gets this answer and prints its data.
const Reply kAnswer = Reply::ok(R"({"k":"v"})");
// The answer's data re-indented with two spaces and ended by a newline, which is the JSON mode's
// output for kAnswer. The compact reply bytes are not echoed as they are.
const std::string kAnswerOut = "{\n  \"k\": \"v\"\n}\n";

// Passed as the prefix to runCommandCases, so the upload cases list only their flags.
const std::vector<std::string> kUpload = {"dmp", "custom-audience", "file", "upload"};
// Holds the three values that create needs (name, one file path, calculate type). with() adds
// optional flags on top. The refusal test below empties each of the three values in turn.
const std::vector<std::string> kCreate = {"dmp", "custom-audience", "create", "--custom-audience-name=Buyers",
                                          "--file-paths=fp-1", "--calculate-type=EMAIL_SHA256"};
// Update needs only the id. Every other field is added by with() when a case needs it.
const std::vector<std::string> kUpdate = {"dmp", "custom-audience", "update", "--custom-audience-id=ca-1"};
// Two comma-separated ids. The get request sends them as one query value holding a JSON array
// string: ["ca-1","ca-2"].
const std::vector<std::string> kGet = {"dmp", "custom-audience", "get", "--custom-audience-ids=ca-1,ca-2"};
// List with no flags sends only advertiser_id.
const std::vector<std::string> kList = {"dmp", "custom-audience", "list"};
// Upload path, with the trailing slash the expected request must match.
constexpr const char* kUploadPath = "/dmp/custom_audience/file/upload/";

// The form an upload sends: the fields, then the file under the last element of its path.
Sent uploadForm(const std::string& signature, const std::string& calculateType, const std::string& partName) {
  // Each Part reads as name, file name, content type, value. The three form fields have no file
  // name or type. The file part carries partName and the bytes "hello" written by hello(). For
  // "{dir}/C:\\data\\list.txt" the case expects the part name "list.txt", so a backslash also ends
  // a path element.
  return {.method = "POST",
          .path = kUploadPath,
          .parts = std::vector<Part>{{"advertiser_id", "", "", kTestAdvertiser},
                                     {"calculate_type", "", "", calculateType},
                                     {"file_signature", "", "", signature},
                                     {"file", partName, "application/octet-stream", "hello"}}};
}

// Writes "hello" into the file `name` of the test's folder, creating its folders.
std::function<void(ApiEnv&)> hello(const std::string& name) {
  // Captures name by value, because the setup runs after hello() has returned.
  return [name](ApiEnv& env) {
    // Creates nested folders such as "exports/2024" first. For a bare name like "a.csv", the
    // parent is the test folder itself, and it already exists.
    std::filesystem::create_directories((env.dir().path() / name).parent_path());
    // The content is "hello" so that the expected file_signature kHelloMD5 and the "hello" file
    // part match what is written.
    env.dir().file(name, "hello");
  };
}

// Upload cases in this order: nested and backslash paths, an explicit --file-signature sent
// unchecked instead of the MD5, the --human layout, a platform error (status 1,
// code/message/request_id line), dry runs, and then local failures. With both flags empty the file
// path error wins, so the path is checked before calculate_type. A missing file fails at the MD5
// step, or at the open when a signature is given.
TEST(DmpFileUpload, Cases) {
  // Dry-run text. advertiser_id comes from the test environment, and the signature follows the
  // '='. Without --file-signature the dry run leaves it empty, so the line reads "file_signature=
  // calculate_type=...". This shows the MD5 is not computed and {dir}/missing.csv is never read.
  const std::string fields = "with form fields: advertiser_id=1234567890 file_signature=";
  // The default reply {"file_path":"fp/abc"} serves every case. The API error case overrides it
  // with its own .reply.
  runCommandCases(
      {
          {.args = {"--file", "{dir}/exports/2024/customers.csv", "--calculate-type=EMAIL_SHA256"},
           .sent = uploadForm(kHelloMD5, "EMAIL_SHA256", "customers.csv"),
           .out = "{\n  \"file_path\": \"fp/abc\"\n}\n",
           .setup = hello("exports/2024/customers.csv")},
          {.args = {"--file", "{dir}/C:\\data\\list.txt", "--calculate-type=EMAIL_SHA256"},
           .sent = uploadForm(kHelloMD5, "EMAIL_SHA256", "list.txt"),
           .out = "{\n  \"file_path\": \"fp/abc\"\n}\n",
           .setup = hello("C:\\data\\list.txt")},
          {.args = {"--file", "{dir}/given.csv", "--calculate-type=EMAIL_SHA256", "--file-signature=0123-not-the-md5"},
           .sent = uploadForm("0123-not-the-md5", "EMAIL_SHA256", "given.csv"),
           .out = "{\n  \"file_path\": \"fp/abc\"\n}\n",
           .setup = hello("given.csv")},
          {.args = {"--file", "{dir}/a.csv", "--calculate-type=PHONE_SHA256", "--human"},
           .sent = uploadForm(kHelloMD5, "PHONE_SHA256", "a.csv"),
           .out = "file_path=fp/abc\n",
           .setup = hello("a.csv")},
          {.args = {"--file", "{dir}/a.csv", "--calculate-type=PHONE_SHA256"},
           .sent = uploadForm(kHelloMD5, "PHONE_SHA256", "a.csv"),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"file name must end in .csv or .txt\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "file name must end in .csv or .txt"),
           .setup = hello("a.csv")},
          // The dry run shows the flags as given and never opens the file.
          {.args = {"--file", "{dir}/missing.csv", "--calculate-type=EMAIL_SHA256", "--dry-run"},
           .out = "would upload file {dir}/missing.csv " + fields + " calculate_type=EMAIL_SHA256\n",
           .err = "DRY RUN: not calling Quazel.\n"},
          {.args = {"--file=", "--calculate-type=", "--file-signature=s", "--dry-run"},
           .out = "would upload file  " + fields + "s calculate_type=\n",
           .err = "DRY RUN: not calling Quazel.\n"},
          // Local checks and file errors come before any request.
          {.args = {"--file=", "--calculate-type=EMAIL_SHA256"}, .status = 1, .err = "Error: file path is required\n"},
          {.args = {"--file", "{dir}/present.csv", "--calculate-type="},
           .status = 1,
           .err = "Error: calculate_type is required\n",
           .setup = hello("present.csv")},
          {.args = {"--file=", "--calculate-type="}, .status = 1, .err = "Error: file path is required\n"},
          {.args = {"--file", "{dir}/missing.csv", "--calculate-type=EMAIL_SHA256"},
           .status = 1,
           .err = "Error: compute MD5 of {dir}/missing.csv: open {dir}/missing.csv: no such file or directory\n"},
          {.args = {"--file", "{dir}/missing.csv", "--calculate-type=EMAIL_SHA256", "--file-signature=abc"},
           .status = 1,
           .err = "Error: open {dir}/missing.csv: open {dir}/missing.csv: no such file or directory\n"},
      },
      {.prefix = kUpload, .reply = Reply::ok(R"({"file_path":"fp/abc"})")});
}

TEST(DmpCustomAudience, Requests) {
  // Every case gets kAnswer, so the expected out is always kAnswerOut.
  runCommandCases(
      {
          // Optional keys left out; file_paths always an array.
          {.args = kCreate,
           .sent = jsonPost(
               "/dmp/custom_audience/create/",
               R"({"advertiser_id":"1234567890","custom_audience_name":"Buyers","file_paths":["fp-1"],"calculate_type":"EMAIL_SHA256"})"),
           .out = kAnswerOut},
          {.args = with(kCreate,
                        {"--audience-sub-type=REACH_FREQUENCY", "--retention-in-days=30", "--file-paths=fp-2,fp-3"}),
           .sent = jsonPost(
               "/dmp/custom_audience/create/",
               R"({"advertiser_id":"1234567890","custom_audience_name":"Buyers","audience_sub_type":"REACH_FREQUENCY",)"
               R"("file_paths":["fp-1","fp-2","fp-3"],"calculate_type":"EMAIL_SHA256","retention_in_days":30})"),
           .out = kAnswerOut},
          // Nothing else is required: the id alone posts only the two keys.
          {.args = kUpdate,
           .sent = jsonPost("/dmp/custom_audience/update/",
                            R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1"})"),
           .out = kAnswerOut},
          {.args = with(kUpdate, {"--file-paths=fp-1", "--file-paths=fp-2", "--action=APPEND",
                                  "--custom-audience-name=A & B", "--audience-sub-type=REACH_FREQUENCY"}),
           .sent = jsonPost(
               "/dmp/custom_audience/update/",
               R"({"advertiser_id":"1234567890","custom_audience_id":"ca-1","custom_audience_name":"A \u0026 B",)"
               R"("audience_sub_type":"REACH_FREQUENCY","file_paths":["fp-1","fp-2"],"action":"APPEND"})"),
           .out = kAnswerOut},
          {.args = kGet,
           .sent = getKeys("/dmp/custom_audience/get/",
                           {{"advertiser_id", "1234567890"}, {"custom_audience_ids", R"(["ca-1","ca-2"])"}}),
           .out = kAnswerOut},
          {.args = with(kGet, {"--history-size=3"}),
           .sent = getKeys(
               "/dmp/custom_audience/get/",
               {{"advertiser_id", "1234567890"}, {"custom_audience_ids", R"(["ca-1","ca-2"])"}, {"history_size", "3"}}),
           .out = kAnswerOut},
          {.args = kList,
           .sent = getKeys("/dmp/custom_audience/list/", {{"advertiser_id", "1234567890"}}),
           .out = kAnswerOut},
          {.args = with(kList, {"--custom-audience-ids=a,b", "--page=2", "--page-size=50"}),
           .sent = getKeys("/dmp/custom_audience/list/", {{"advertiser_id", "1234567890"},
                                                          {"custom_audience_ids", R"(["a","b"])"},
                                                          {"page", "2"},
                                                          {"page_size", "50"}}),
           .out = kAnswerOut},
          {.args = with(kList, {"--page=0", "--page-size=0"}),
           .sent = getKeys("/dmp/custom_audience/list/", {{"advertiser_id", "1234567890"}}),
           .out = kAnswerOut},
      },
      {.reply = kAnswer});
}

TEST(DmpCustomAudience, DryRunsPrintTheTypedRequestUnchecked) {
  // The dry-run notice for typed requests, which is expected on stderr.
  const std::string banner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
  // The suffix adds --dry-run to every case. No .sent is given, because a dry run sends no
  // request.
  runCommandCases(
      {
          {.args = {"dmp", "custom-audience", "create", "--custom-audience-name=<A&B>",
                    "--file-paths=", "--calculate-type=EMAIL_SHA256"},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_name\": \"\\u003cA\\u0026B\\u003e\",\n"
                  "  \"file_paths\": [],\n  \"calculate_type\": \"EMAIL_SHA256\"\n}\n",
           .err = banner},
          {.args = with(kCreate, {"--retention-in-days=30"}),
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_name\": \"Buyers\",\n"
                  "  \"file_paths\": [\n    \"fp-1\"\n  ],\n  \"calculate_type\": \"EMAIL_SHA256\",\n  "
                  "\"retention_in_days\": 30\n}\n",
           .err = banner},
          {.args = {"dmp", "custom-audience", "update", "--custom-audience-id="},
           .out = "{\n  \"advertiser_id\": \"1234567890\",\n  \"custom_audience_id\": \"\"\n}\n",
           .err = banner},
      },
      {.suffix = {"--dry-run"}});
}

// Each refused() case pairs a command line with its error text. An empty --file-paths= becomes an
// empty list and fails the non-empty check. --calculate-type=X passes, so only presence is checked
// here, not the value.
TEST(DmpCustomAudience, EmptyRequiredValuesAreRefusedByTheEndpointChecks) {
  // The cases have no shared prefix, reply or suffix, so runCommandCases gets only the list.
  runCommandCases({
      refused({"dmp", "custom-audience", "create", "--custom-audience-name=", "--file-paths=fp", "--calculate-type=X"},
              "custom_audience_name is required"),
      refused({"dmp", "custom-audience", "create", "--custom-audience-name=N", "--file-paths=", "--calculate-type=X"},
              "file_paths is required (non-empty)"),
      refused({"dmp", "custom-audience", "create", "--custom-audience-name=N", "--file-paths=fp", "--calculate-type="},
              "calculate_type is required"),
      refused({"dmp", "custom-audience", "update", "--custom-audience-id=", "--custom-audience-name=N"},
              "custom_audience_id is required"),
      refused({"dmp", "custom-audience", "get", "--custom-audience-ids="},
              "custom_audience_ids is required (non-empty)"),
  });
}

// Human layouts. Names have a 30-character column: name30 prints whole, while name31 is cut to 29
// characters plus "…". history detail is cut the same way at 60 (61 'd's become 59 plus "…"). In
// get, items whose audience_details is null or missing are skipped, so four items print two.
// Absent fields print as empty, false or 0. error_msg and each history entry get indented lines.
TEST(DmpCustomAudience, HumanLayouts) {
  // One character over and exactly at the 30-character name width, used for truncation and for the
  // exact fit.
  const std::string name31(31, 'n'), name30(30, 'm');
  // One character over the 60-character detail width.
  const std::string detail61(61, 'd');
  // The suffix adds --human to every case. requests_unchecked is set, and none of these cases give
  // .sent.
  runCommandCases(
      {
          {.args = kCreate,
           .out = "custom_audience_id=ca-9\n",
           .err = "audience created: ca-9\n",
           .reply = Reply::ok(R"({"custom_audience_id":"ca-9"})")},
          {.args = kUpdate,
           .out = "custom_audience_id=ca-1\n",
           .err = "audience ca-1 updated (response is empty {} — verify via 'dmp custom-audience get')\n",
           .reply = Reply::ok("{}")},
          {.args = kGet,
           .out = "a1  " + std::string(29, 'n') +
                  "…  type=CUSTOMER_FILE  sub=NORMAL  valid=true  expiring=false  expired=2026-01-01  cover=1200\n"
                  "  error: too few\n"
                  "  hist: t1  CREATE  by=ed  detail=" +
                  std::string(59, 'd') +
                  "…\n"
                  "  hist: t2  UPDATE  by=e2  detail=short\n"
                  "a2  " +
                  name30 + "  type=  sub=  valid=false  expiring=true  expired=  cover=0\n",
           .reply = Reply::ok(
               R"({"list":[{"audience_details":null,"audience_history":[{"action":"X"}]},)"
               R"({"audience_details":{"audience_id":"a1","name":")" +
               name31 +
               R"(","type":"CUSTOMER_FILE","audience_sub_type":"NORMAL","is_valid":true,"expired_time":"2026-01-01","cover_num":1200,"error_msg":"too few"},)"
               R"("audience_history":[{"opt_time":"t1","action":"CREATE","editor":"ed","action_detail":")" +
               detail61 +
               R"("},{"opt_time":"t2","action":"UPDATE","editor":"e2","action_detail":"short"}]},)"
               R"({"audience_history":[{"action":"Y"}]},)"
               R"({"audience_details":{"audience_id":"a2","name":")" +
               name30 + R"(","is_expiring":true}}]})")},
          {.args = kGet, .err = "no audiences returned\n", .reply = Reply::ok(R"({"list":[]})")},
          {.args = kGet,
           .out = "a3  Ünï                             type=  sub=  valid=false  expiring=false  expired=  cover=0\n",
           .reply = Reply::ok(R"({"list":[{"audience_details":{"audience_id":"a3","name":"Ünï"}}]})")},
          {.args = kList,
           .out = "a1  Buyers                          type=CUSTOMER_FILE  cover=5000  valid=true  shared=true  "
                  "is_creator=false\n"
                  "a2  " +
                  std::string(29, 'n') + "…  type=  cover=0  valid=false  shared=false  is_creator=true\n",
           .err = "page 1/1 (total=2, page_size=10)\n",
           .reply = Reply::ok(
               R"({"list":[{"audience_id":"a1","name":"Buyers","audience_type":"CUSTOMER_FILE","cover_num":5000,"is_valid":true,"shared":true},)"
               R"({"audience_id":"a2","name":")" +
               name31 +
               R"(","is_creator":true}],)"
               R"("page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})")},
          {.args = kList,
           .out = "a1                                  type=  cover=0  valid=false  shared=false  is_creator=false\n",
           .reply = Reply::ok(R"({"list":[{"audience_id":"a1"}]})")},
          {.args = kList,
           .err = "no audiences\n",
           .reply = Reply::ok(R"({"list":[],"page_info":{"page":1,"page_size":10,"total_number":0,"total_page":0}})")},
      },
      {.suffix = {"--human"}, .requests_unchecked = true});
}

// Replies whose data does not fit the expected record. A string cover_num fails decoding in both
// JSON and human list output, so JSON mode also decodes into the record. Create with no data fails
// as "decode response". Update passes any data through in JSON mode. When data is missing, human
// mode prints from the flag, while JSON mode fails without the "decode response" prefix.
TEST(DmpCustomAudience, AnswersThatDoNotFitTheRecord) {
  // Built as a named vector first, then passed with the options below.
  const std::vector<CommandCase> cases = {
      {.args = kList,
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
              "CustomAudienceListItem.list.cover_num of type int64\n",
       .reply = Reply::ok(R"({"list":[{"cover_num":"12"}]})")},
      {.args = with(kList, {"--human"}),
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal string into Go struct field "
              "CustomAudienceListItem.list.cover_num of type int64\n",
       .reply = Reply::ok(R"({"list":[{"cover_num":"12"}]})")},
      {.args = with(kGet, {"--human"}),
       .status = 1,
       .err = "Error: decode response: json: cannot unmarshal array into Go struct field "
              "CustomAudienceLLSpec.list.audience_details.lookalike_spec.placements of type string\n",
       .reply = Reply::ok(R"({"list":[{"audience_details":{"lookalike_spec":[{"placements":["Quazel"]}]}}]})")},
      {.args = kCreate,
       .status = 1,
       .err = "Error: decode response: unexpected end of JSON input\n",
       .reply = okWithoutData()},
      // The update answer is never decoded strictly: any data passes through.
      {.args = kUpdate, .out = "[\n  \"x\"\n]\n", .reply = Reply::ok(R"(["x"])")},
      {.args = with(kUpdate, {"--human"}),
       .out = "custom_audience_id=ca-1\n",
       .err = "audience ca-1 updated (response is empty {} — verify via 'dmp custom-audience get')\n",
       .reply = okWithoutData()},
      {.args = kUpdate, .status = 1, .err = "Error: unexpected end of JSON input\n", .reply = okWithoutData()},
  };
  // requests_unchecked is set; these cases give no .sent.
  runCommandCases(cases, {.requests_unchecked = true});
}

}  // namespace QZ_TU
