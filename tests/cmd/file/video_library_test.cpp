/*
 * Drives the file video info, search, suggest-cover and update commands through runCommandCases
 * tables. Each case gives arguments, the request the command must send, and the exact stdout,
 * stderr and exit status for a canned reply. Options shared by a table, such as prefix, suffix,
 * reply and reply_path, are set once per call, and get() builds the expected GET with the
 * advertiser added. The cases cover both the JSON and --human output and the local checks that
 * refuse bad input with status 1.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/expect.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// A GET to `path` with these query keys besides the advertiser.
Sent get(const std::string& path, std::map<std::string, std::string> query) {
  // The test advertiser is always set, overriding any advertiser_id the caller passed.
  query["advertiser_id"] = kTestAdvertiser;
  return {.method = "GET", .path = path, .query = query};
}

// ---- file video info ---------------------------------------------------------------------

TEST(FileVideoInfo, QueryChecksAndHumanCountLine) {
  std::string many;
  // Builds "v0,v1,…,v60", 61 ids, one over the 60 the command accepts.
  for (int i = 0; i < 61; ++i) many += (i ? ",v" : "v") + std::to_string(i);
  // Duplicate ids are sent as given (["v1","v1"]), and the human line keeps the 41-character name
  // whole while 15.04 s prints as 15.0s. An empty element is reported by its index, here 1 in
  // "a,,b".
  runCommandCases(
      {
          // the video info line prints the name uncut
          {.args = {"--video-ids=v1,v1", "--human"},
           .sent = get("/file/video/ad/info/", {{"video_ids", R"(["v1","v1"])"}}),
           .out = "v1  720x1280  15.0s  mp4  size=99B  displayable=true  " + std::string(41, 'n') + "\n",
           .err = "requested=2  returned=1 (drops = unusable for ads)\n"},
          {.args = {"--video-ids=" + many}, .status = 1, .err = "Error: video_ids max is 60, got 61\n"},
          {.args = {"--video-ids=a,,b"}, .status = 1, .err = "Error: video_ids[1] is empty\n"},
          {.args = {"--video-ids="}, .status = 1, .err = "Error: video_ids is required (at least 1)\n"},
      },
      {.prefix = {"file", "video", "info"},
       .reply = Reply::ok(
           R"({"list":[{"video_id":"v1","width":720,"height":1280,"duration":15.04,"format":"mp4","size":99,"displayable":true,"file_name":")" +
           std::string(41, 'n') + R"("}]})")});
}

// ---- file video search -------------------------------------------------------------------

TEST(FileVideoSearch, FilteringOnlyWhenAFilterIsSet) {
  constexpr const char* kPath = "/file/video/ad/search/";
  // none is the pretty-printed JSON of the empty list every search case gets back.
  const std::string none = "{\n  \"list\": []\n}\n";
  // "filtering" appears only when some filter flag is given. Its keys come out as video_ids,
  // material_ids, video_material_sources, whatever order the flags were typed in.
  runCommandCases(
      {
          {.args = {}, .sent = get(kPath, {{"page_size", "100"}}), .out = none},
          {.args = {"--video-name=summer"},
           .sent = get(kPath, {{"page_size", "100"}, {"filtering", R"({"video_name":"summer"})"}}),
           .out = none},
          {.args = {"--video-material-sources=UPLOADED_TO_QUAZEL_ADS_MANAGER", "--video-ids=a,b", "--material-ids=m"},
           .sent = get(kPath,
                       {{"page_size", "100"},
                        {"filtering",
                         R"({"video_ids":["a","b"],"material_ids":["m"],"video_material_sources":["UPLOADED_TO_QUAZEL_ADS_MANAGER"]})"}}),
           .out = none},
      },
      {.prefix = {"file", "video", "search", "--page-size=100"}, .reply = Reply::ok(R"({"list":[]})"), .reply_path = kPath});
}

// In human mode a 41-character name is cut to 39 characters plus "…" and quoted, and 3.24 prints
// as 3.2s. The second case erases QUAZEL_ADVERTISER_ID, so the command is refused with status 1.
TEST(FileVideoSearch, HumanAndNoAdvertiser) {
  runCommandCases({
      {.args = {"file", "video", "search", "--human"},
       .sent = get("/file/video/ad/search/", {}),
       .out = "v1  1x2  3.2s  mov  \"" + std::string(39, 'x') + "…\"\npage 2/5  total 90\n",
       .reply = Reply::ok(
           R"({"list":[{"video_id":"v1","width":1,"height":2,"duration":3.24,"format":"mov","file_name":")" +
           std::string(41, 'x') + R"("}],"page_info":{"page":2,"total_page":5,"total_number":90}})")},
      {.args = {"file", "video", "search"},
       .status = 1,
       .err = "Error: advertiser_id is required\n",
       .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }},
  });
}

// ---- file video suggest-cover ------------------------------------------------------------

TEST(FileVideoSuggestCover, PosterNumberAndHuman) {
  // --poster-number=0 leaves poster_number out of the query, while 3 is sent. Human mode lists
  // each cover with its URL on the next line and a count on stderr.
  constexpr const char* kPath = "/file/video/suggestcover/";
  runCommandCases(
      {
          // a poster number of 0 is not sent
          {.args = {"--video-id=v1", "--poster-number=0", "--human"},
           .sent = get(kPath, {{"video_id", "v1"}}),
           .out = "[1] 720x1280  id=c1\n     https://u/1\n[2] 1x2  id=c2\n     https://u/2\n",
           .err = "shown=2 (URLs expire in 1 hour)\n"},
          {.args = {"--video-id=v1", "--poster-number=3"},
           .sent = get(kPath, {{"video_id", "v1"}, {"poster_number", "3"}}),
           .out = "{\n  \"list\": [\n    {\n      \"id\": \"c1\",\n      \"url\": \"https://u/1\",\n"
                  "      \"width\": 720,\n      \"height\": 1280\n    },\n    {\n      \"id\": \"c2\",\n"
                  "      \"url\": \"https://u/2\",\n      \"width\": 1,\n      \"height\": 2\n    }\n  ]\n}\n"},
      },
      {.prefix = {"file", "video", "suggest-cover"},
       .reply = Reply::ok(
           R"({"list":[{"id":"c1","url":"https://u/1","width":720,"height":1280},{"id":"c2","url":"https://u/2","width":1,"height":2}]})"),
       .reply_path = kPath});
  // Out-of-range poster numbers (both 11 and -1) and an empty video_id are refused before any
  // request, with the accepted range 1-10 in the message.
  runCommandCases(
      {
          refused({"--video-id=v1", "--poster-number=11"}, "poster_number must be 1-10, got 11"),
          refused({"--video-id=v1", "--poster-number=-1"}, "poster_number must be 1-10, got -1"),
          refused({"--video-id="}, "video_id is required"),
      },
      {.prefix = {"file", "video", "suggest-cover"}});
}

// ---- file video update -------------------------------------------------------------------

TEST(FileVideoUpdate, PostsBodyInRecordOrderAndConfirmsOnStderr) {
  // The JSON body keys come out in the order advertiser_id, video_id, file_name. In human mode the
  // confirmation goes to stderr and stdout stays empty.
  runCommandCases({
      {.args = {"file", "video", "update", "--video-id=v1", "--file-name=new", "--human"},
       .sent = jsonPost("/file/video/ad/update/", R"({"advertiser_id":"1234567890","video_id":"v1","file_name":"new"})"),
       .err = "video v1 renamed → new (verify via 'qzcli file video info --video-ids=v1')\n"},
  });
}

TEST(FileVideoUpdate, DryRunAfterChecks) {
  runCommandCases(
      {
          {.args = {"file", "video", "update", "--video-id=v1", "--file-name=a&b"},
           .out =
               "{\n  \"advertiser_id\": \"1234567890\",\n  \"video_id\": \"v1\",\n  \"file_name\": \"a\\u0026b\"\n}\n",
           .err = kBodyBanner},
      },
      {.suffix = {"--dry-run"}});
  std::string wide;
  // Each "名" is three UTF-8 bytes, so 40 of them give 120. The limit counts bytes, not characters,
  // and the message says "got 120".
  for (int i = 0; i < 40; ++i) wide += "名";
  // The length and required-field checks run before the dry-run output, so these inputs are
  // refused even with --dry-run.
  runCommandCases(
      {
          refused({"--video-id=", "--file-name="}, "video_id is required"),
          refused({"--video-id=v", "--file-name="}, "file_name is required (1-100 chars)"),
          refused({"--video-id=v", "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"),
          refused({"--video-id=v", "--file-name", wide}, "file_name max 100 chars, got 120"),
      },
      {.prefix = {"file", "video", "update", "--dry-run"}});
}

}  // namespace QZ_TU
