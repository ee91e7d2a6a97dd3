/*
 * Runs two read-only commands, file music get and file name check, whose GET queries must match
 * exactly. The local get helper builds that expected request and adds the advertiser id itself, so
 * each case lists only its own keys. Music get cases check how filtering flags are gathered into
 * one JSON-encoded filtering key, while paging and scene flags stay plain query keys. Name check
 * cases cover single and batch queries, refusals made before sending, and the human layout of
 * both.
 */
#include <gtest/gtest.h>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// A GET to `path` with these query keys besides the advertiser, and no others.
Sent get(const std::string& path, std::map<std::string, std::string> query) {
  // Taken by value, so only this copy gains the key, and any advertiser_id a caller passed is
  // overwritten.
  query["advertiser_id"] = kTestAdvertiser;
  return {.method = "GET", .path = path, .query = query};
}

// ---- file music get ----------------------------------------------------------------------

constexpr const char* kGetPath = "/file/music/get/";

TEST(FileMusicGet, QueryFilteringAndPlatformError) {
  // The shared reply {"musics":[]} as printed by default.
  const std::string none = "{\n  \"musics\": []\n}\n";
  runCommandCases(
      {
          {.args = {}, .sent = get(kGetPath, {}), .out = none},
          {.args = {"--carousel-image-index=0"},
           .sent = get(kGetPath, {{"filtering", R"({"carousel_image_index":0})"}}),
           .out = none},
          {.args = {"--sources=USER", "--keyword=sum&mer", "--music-ids=1,2", "--sku-ids=s1,s2", "--carousel-image-index=3",
                    "--catalog-id=c", "--catalog-authorized-bc-id=bc", "--product-set-id=ps", "--item-group-ids=g",
                    "--image-urls=https://i/1", "--material-ids=m", "--styles=pop"},
           .sent = get(
               kGetPath,
               {{"filtering",
                 R"({"keyword":"sum\u0026mer","image_urls":["https://i/1"],"music_ids":["1","2"],"catalog_id":"c","catalog_authorized_bc_id":"bc","item_group_ids":["g"],"product_set_id":"ps","sku_ids":["s1","s2"],"carousel_image_index":3,"material_ids":["m"],"styles":["pop"],"sources":["USER"]})"}}),
           .out = none},
          {.args = {"--music-scene=CAROUSEL_ADS", "--search-type=SEARCH_BY_LIKED", "--page=2", "--page-size=200"},
           .sent = get(kGetPath,
                       {{"music_scene", "CAROUSEL_ADS"}, {"search_type", "SEARCH_BY_LIKED"}, {"page", "2"}, {"page_size", "200"}}),
           .out = none},
          {.args = {"--music-scene=CAROUSEL_ADS"},
           .sent = get(kGetPath, {{"music_scene", "CAROUSEL_ADS"}}),
           .status = 1,
           .err = "Error: quazel api error: code=40001 message=\"search_type required\" request_id=rid-1\n",
           .reply = Reply::apiError(40001, "search_type required")},
      },
      {.prefix = {"file", "music", "get"}, .reply = Reply::ok(R"({"musics":[]})"), .reply_path = kGetPath});
}

TEST(FileMusicGet, HumanLayout) {
  runCommandCases(
      {
          {.sent = get(kGetPath, {}),
           .out = "m1  Short Name" + std::string(20, ' ') + "  sources=[SYSTEM]  duration=30.0s  copyright=cc\n" + "m2  " +
                  std::string(29, 'f') + "…  sources=[USER SYSTEM]  duration=12.4s  copyright=\n",
           .err = "page 1/1 (total=2, page_size=1000)\n",
           .reply = Reply::ok(R"({"musics":[)"
                              R"({"music_id":"m1","name":"Short Name","sources":["SYSTEM"],"duration":30,"copyright":"cc"},)"
                              R"({"music_id":"m2","name":"ignored","file_name":")" +
                              std::string(31, 'f') + R"(","sources":["USER","SYSTEM"],"duration":12.36}],)"
                              R"("page_info":{"page":1,"page_size":1000,"total_number":2,"total_page":1}})")},
          {.sent = get(kGetPath, {}),
           .out = "",
           .err = "no music found\n",
           .reply = Reply::ok(R"({"musics":[],"page_info":{"page":1}})")},
      },
      {.prefix = {"file", "music", "get", "--human"}, .reply_path = kGetPath});
}

// ---- file name check ---------------------------------------------------------------------

constexpr const char* kCheckPath = "/file/name/check/";

TEST(FileNameCheck, SingleAndBatchQueries) {
  // The shared reply {"duplicate":false} as printed by default.
  const std::string notDuplicate = "{\n  \"duplicate\": false\n}\n";
  runCommandCases(
      {
          {.args = {"--file-name=demo.mp4", "--file-type=IMAGE"},
           .sent = get(kCheckPath, {{"file_name", "demo.mp4"}, {"file_type", "IMAGE"}}),
           .out = notDuplicate},
          {.args = {"--file-name=demo.mp4"}, .sent = get(kCheckPath, {{"file_name", "demo.mp4"}}), .out = notDuplicate},
          // a batch sends only `files`, each with its known keys
          {.args = {"--file-type=bogus-ignored",
                    R"(--files=[{"FILE_NAME":"a&b.mp4","file_type":"VIDEO","extra":1},{"file_name":"b.jpg"}])"},
           .sent = get(kCheckPath,
                       {{"files", R"([{"file_name":"a\u0026b.mp4","file_type":"VIDEO"},{"file_name":"b.jpg"}])"}}),
           .out = notDuplicate},
      },
      {.prefix = {"file", "name", "check"}, .reply = Reply::ok(R"({"duplicate":false})"), .reply_path = kCheckPath});
}

// An empty list and null both count as no --files at all. Entries are reported by zero-based
// index, so a missing name in the second entry is files[1]. file_type is matched case-sensitively
// in both modes.
TEST(FileNameCheck, LocalChecks) {
  std::string many = "[";
  // Commas go only between entries, giving 21 objects f0 to f20, one more than the limit of 20.
  for (int i = 0; i < 21; ++i) many += std::string(i ? "," : "") + R"({"file_name":"f)" + std::to_string(i) + R"("})";
  many += "]";
  runCommandCases(
      {
          refused({}, "either --files or --file-name is required"),
          refused({"--files=[]"}, "either --files or --file-name is required"),
          refused({"--files=null"}, "either --files or --file-name is required"),
          refused({"--file-name=a", R"(--files=[{"file_name":"b"}])"},
                  "--files and --file-name are mutually exclusive"),
          refused({"--files=" + many}, "files max 20, got 21"),
          refused({R"(--files=[{"file_name":"a"},{"file_type":"VIDEO"}])"}, "files[1].file_name is required"),
          refused({R"(--files=[{"file_name":"a","file_type":"video"}])"},
                  "files[0].file_type \"video\" invalid; want VIDEO / IMAGE"),
          refused({"--file-name=a", "--file-type=Image"}, "file_type \"Image\" invalid; want VIDEO / IMAGE"),
          refused({"--files=[{"}, "--files is not valid JSON: unexpected end of JSON input"),
          // An object instead of a list: the decoder's message names the list by its records.
          refused({"--files={}"},
                  "--files is not valid JSON: json: cannot unmarshal object into Go value of type []NameCheckFile"),
      },
      {.prefix = {"file", "name", "check"}});
}

// A single check prints one line. A batch prints one line per result, led by its file name. A
// result without duplicate prints false, and one without a material id prints it empty.
TEST(FileNameCheck, Human) {
  runCommandCases(
      {
          {.args = {"--file-name=a"},
           .sent = get(kCheckPath, {{"file_name", "a"}}),
           .out = "duplicate=true  material_id=mat-1\n",
           .reply = Reply::ok(R"({"duplicate":true,"duplicate_material_id":"mat-1"})")},
          {.args = {R"(--files=[{"file_name":"a"},{"file_name":"b"}])"},
           .sent = get(kCheckPath, {{"files", R"([{"file_name":"a"},{"file_name":"b"}])"}}),
           .out = "a  duplicate=true  material_id=m\nb  duplicate=false  material_id=\n",
           .reply = Reply::ok(
               R"({"batch_results":[{"file_name":"a","duplicate":true,"duplicate_material_id":"m"},{"file_name":"b"}]})")},
      },
      {.prefix = {"file", "name", "check"}, .suffix = {"--human"}, .reply_path = kCheckPath});
}

}  // namespace QZ_TU
