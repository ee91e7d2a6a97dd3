/*
 * Tests the image library commands (info, search, update) against a stubbed API. ids and idsJSON
 * build matching id lists of any length, so the 100-id limit can be probed from both sides. info
 * and search build the expected GET requests with the advertiser added. Update posts JSON and
 * confirms on stderr under --human.
 */
#include <gtest/gtest.h>

#include "cmd/file/multipart_expect.hpp"
#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// n image ids, as a comma list for the flag or as the JSON list sent.
std::string ids(int n) {
  std::string s;
  // ids(3) gives "i0,i1,i2"; ids(0) gives an empty string.
  for (int i = 0; i < n; ++i) s += (i ? ",i" : "i") + std::to_string(i);
  return s;
}
std::string idsJSON(int n) {
  std::string s = "[";
  // idsJSON(2) gives ["i0","i1"]; idsJSON(0) gives [].
  for (int i = 0; i < n; ++i) s += (i ? ",\"i" : "\"i") + std::to_string(i) + "\"";
  return s + "]";
}

// ---- file image info ---------------------------------------------------------------------

constexpr const char* kInfoPath = "/file/image/ad/info/";

Sent info(const std::string& imageIds) {
  // image_ids travels in the query as the text of a JSON list.
  return {.method = "GET", .path = kInfoPath, .query = {{{"advertiser_id", kTestAdvertiser}, {"image_ids", imageIds}}}};
}

TEST(FileImageInfo, SendsTheIdsAndPrints) {
  // The reply's file name has 41 chars; the human layout keeps 39 and adds the ellipsis before the
  // closing quote.
  const std::string named = std::string(39, 'n') + "…\"\n";
  // Exactly 100 ids are accepted. When fewer images come back than were asked for, the human
  // layout adds a count line; the non-human cases replace the default reply.
  runCommandCases(
      {
          {.args = {"--image-ids=a,b"},
           .sent = info(R"(["a","b"])"),
           .out = "{\n  \"list\": [\n    {\n      \"image_id\": \"a\"\n    }\n  ]\n}\n",
           .reply = Reply::ok(R"({"list":[{"image_id":"a"}]})")},
          {.args = {"--image-ids=" + ids(100)},
           .sent = info(idsJSON(100)),
           .out = "{\n  \"list\": []\n}\n",
           .reply = Reply::ok(R"({"list":[]})")},
          // the human layout cuts long names and counts the ids that came back
          {.args = {"--image-ids=a", "--human"},
           .sent = info(R"(["a"])"),
           .out = "a  1080x1920  png  carousel=true  \"" + named},
          {.args = {"--image-ids=a,b,c", "--human"},
           .sent = info(R"(["a","b","c"])"),
           .out = "a  1080x1920  png  carousel=true  \"" + named +
                  "(returned 1 / requested 3 — some IDs invalid or not in Asset Library)\n"},
          {.args = {"--image-ids=a"},
           .sent = info(R"(["a"])"),
           .status = 1,
           .err = "Error: quazel api error: code=40002 message=\"invalid image id\" request_id=rid-1\n",
           .reply = Reply::apiError(40002, "invalid image id")},
      },
      {.prefix = {"file", "image", "info"},
       .reply = Reply::ok(
           R"({"list":[{"image_id":"a","width":1080,"height":1920,"format":"png","is_carousel_usable":true,"file_name":")" +
           std::string(41, 'n') + R"("}]})"),
       .reply_path = kInfoPath});
}

TEST(FileImageInfo, IdCountChecks) {
  // One id over the limit is refused with the count, and an empty list is refused too.
  runCommandCases(
      {
          refused({"--image-ids=" + ids(101)}, "image_ids max 100, got 101"),
          refused({"--image-ids="}, "image_ids is required (1-100)"),
      },
      {.prefix = {"file", "image", "info"}});
}

// ---- file image search -------------------------------------------------------------------

constexpr const char* kSearchPath = "/file/image/ad/search/";

// A search with these query keys besides the advertiser.
Sent search(std::map<std::string, std::string> query) {
  // operator[] overwrites any advertiser_id a caller passed.
  query["advertiser_id"] = kTestAdvertiser;
  return {.method = "GET", .path = kSearchPath, .query = query};
}

TEST(FileImageSearch, FilteringOnlyWhenAFilterIsSet) {
  // The prefix always sends page and page_size, filter or not.
  const std::map<std::string, std::string> paged = {{"page", "2"}, {"page_size", "50"}};
  auto filtered = [&](const std::string& filtering) {
    auto query = paged;
    // filtering carries the JSON text of only the filters that were set.
    query["filtering"] = filtering;
    return search(query);
  };
  // displayable=false and width=0 add no filtering key, so zero values count as unset, but
  // height=-1 counts as set. Ratios go as JSON numbers. The filtering keys come out in a fixed
  // order (image_ids, material_ids, width, height, displayable) whatever the flag order.
  runCommandCases(
      {
          {.args = {}, .sent = search(paged), .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--displayable=false"}, .sent = search(paged), .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--width=0"}, .sent = search(paged), .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--ratio=1.7,2.5"}, .sent = filtered(R"({"ratio":[1.7,2.5]})"), .out = "{\n  \"list\": []\n}\n"},
          {.args = {"--displayable", "--width=1280", "--image-ids=a", "--material-ids=m", "--height=-1"},
           .sent = filtered(R"({"image_ids":["a"],"material_ids":["m"],"width":1280,"height":-1,"displayable":true})"),
           .out = "{\n  \"list\": []\n}\n"},
      },
      {.prefix = {"file", "image", "search", "--page=2", "--page-size=50"},
       .reply = Reply::ok(R"({"list":[]})"),
       .reply_path = kSearchPath});
}

TEST(FileImageSearch, ShortAdvertiserMessageAndNonFiniteRatio) {
  // NaN is refused by the flag parser itself. With no advertiser in the environment, search gives
  // only the short message.
  runCommandCases({
      {.args = {"file", "image", "search", "--ratio=NaN"},
       .status = 1,
       .err = "Error: invalid argument \"NaN\" for \"--ratio\" flag: not a finite number\n"},
      {.args = {"file", "image", "search"},
       .status = 1,
       .err = "Error: advertiser_id is required\n",
       .setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); }},
  });
}

TEST(FileImageSearch, HumanPagingLineAlwaysOnStdout) {
  // A missing is_carousel_usable prints false. When page_info is absent the paging line still
  // prints, as page 0/0 total 0.
  runCommandCases(
      {
          {.sent = search({}),
           .out = "a  1x2  jpg  carousel=false  \"x\"\npage 1/3  total 41\n",
           .reply = Reply::ok(
               R"({"list":[{"image_id":"a","width":1,"height":2,"format":"jpg","file_name":"x"}],"page_info":{"page":1,"total_page":3,"total_number":41,"page_size":20}})")},
          {.sent = search({}), .out = "page 0/0  total 0\n", .reply = Reply::ok(R"({"list":[]})")},
      },
      {.prefix = {"file", "image", "search", "--human"}, .reply_path = kSearchPath});
}

// ---- file image update -------------------------------------------------------------------

TEST(FileImageUpdate, PostsBodyAndConfirmsOnStderr) {
  runCommandCases(
      {
          {.args = {"--image-id=img-1", "--file-name=new<name>"},
           .sent = jsonPost("/file/image/ad/update/",
                            R"({"advertiser_id":"1234567890","file_name":"new\u003cname\u003e","image_id":"img-1"})"),
           .out = "{}\n"},
          {.args = {"--image-id=img-1", "--file-name=n2", "--human"},
           .sent = jsonPost("/file/image/ad/update/", R"({"advertiser_id":"1234567890","file_name":"n2","image_id":"img-1"})"),
           .err = "ok  image_id=img-1  file_name=n2\n"},
      },
      {.prefix = {"file", "image", "update"}, .reply_path = "/file/image/ad/update/"});
}

TEST(FileImageUpdate, Checks) {
  // With both empty, file_name is reported first, so it is checked before image_id.
  runCommandCases(
      {
          refused({"--image-id=", "--file-name="}, "file_name is required"),
          refused({"--image-id=", "--file-name=n"}, "image_id is required"),
          refused({"--image-id=i", "--file-name", std::string(101, 'n')}, "file_name max 100 chars, got 101"),
      },
      {.prefix = {"file", "image", "update"}});
}

}  // namespace QZ_TU
