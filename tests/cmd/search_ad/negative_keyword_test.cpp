#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::vector<std::string> nk(const std::string& cmd, const std::vector<std::string>& extra) {
  std::vector<std::string> a = {"search-ad", "negative-keyword", cmd};
  a.insert(a.end(), extra.begin(), extra.end());
  return a;
}

const std::string kBanner = "DRY RUN: not calling Quazel. Body that would be sent:\n";
const std::vector<std::string> kObject = {"--object-type=CAMPAIGN", "--object-id=C1"};

std::vector<std::string> withObject(std::vector<std::string> extra) {
  extra.insert(extra.begin(), kObject.begin(), kObject.end());
  return extra;
}

// ---- get ----------------------------------------------------------------------------------------

TEST(NegativeKeywordGet, QueryAndJsonOutput) {
  ApiEnv env;
  env.server().on("/search_ad/negative_keyword/get/", Reply::ok(R"({"keywords":[],"page_info":{"page":1}})"));
  auto r = env.run(nk("get", withObject({"--page=-1", "--page-size=20"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"keywords\": [],\n  \"page_info\": {\n    \"page\": 1\n  }\n}\n");
  auto req = env.server().only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.q("advertiser_id"), kTestAdvertiser);
  EXPECT_EQ(req.q("object_type"), "CAMPAIGN");
  EXPECT_EQ(req.q("object_id"), "C1");
  EXPECT_FALSE(req.hasQuery("page"));
  EXPECT_EQ(req.q("page_size"), "20");
}

TEST(NegativeKeywordGet, HumanLayout) {
  ApiEnv env;
  env.server().on("/search_ad/negative_keyword/get/", Reply::ok(R"({"keywords":[
    {"keyword_id":"K1","name":"free","match_type":"BROAD_WORD"},
    {"keyword_id":"K2","name":"abcdefghijabcdefghijabcdefghijK","match_type":"PHRASE_WORD"}],
    "page_info":{"page":1,"page_size":10,"total_number":2,"total_page":1}})"));
  auto r = env.run(nk("get", withObject({"--human"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "K1  free                            BROAD_WORD\n"
            "K2  abcdefghijabcdefghijabcdefghi…  PHRASE_WORD\n");
  EXPECT_EQ(r.err, "page 1/1 (total=2, page_size=10)\n");

  env.server().on("/search_ad/negative_keyword/get/", Reply::ok(R"({"keywords":[],"page_info":{"page":1}})"));
  r = env.run(nk("get", withObject({"--human"})));
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "no negative keywords\n");
}

TEST(NegativeKeywordGet, LocalAndPlatformErrors) {
  ApiEnv env;
  auto r = env.run(nk("get", {"--object-type=", "--object-id=C1"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: object_type is required\n");
  r = env.run(nk("get", {"--object-type=CAMPAIGN"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("object-id"), std::string::npos) << r.err;
  EXPECT_TRUE(env.server().requests().empty());

  env.server().on("/search_ad/negative_keyword/get/", Reply::apiError(40002, "object not found"));
  r = env.run(nk("get", kObject));
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"object not found\" request_id=rid-1\n");
}

// ---- add ------------------------------------------------------------------------------------------

TEST(NegativeKeywordAdd, RecordFromFlags) {
  struct Case {
    std::vector<std::string> flags;
    std::string body;
  };
  const std::vector<Case> cases = {
      {{"--object-id=C1,C2", "--name=a,b,c"},
       R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_ids":["C1","C2"],"keywords":[{"name":"a"},{"name":"b"},{"name":"c"}]})"},
      {{"--object-id=C1", "--name=a", "--name=b", "--match-type=PRECISE_WORD,BROAD_WORD", "--replace=false"},
       R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_ids":["C1"],"replace":false,"keywords":[{"name":"a","match_type":"PRECISE_WORD"},{"name":"b","match_type":"BROAD_WORD"}]})"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on("/search_ad/negative_keyword/add/", Reply::ok(R"({"ok":true})"));
    std::vector<std::string> flags = {"--object-type=CAMPAIGN"};
    flags.insert(flags.end(), c.flags.begin(), c.flags.end());
    auto r = env.run(nk("add", flags));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "{\n  \"ok\": true\n}\n");
    auto req = env.server().only();
    EXPECT_EQ(req.method, "POST");
    EXPECT_EQ(req.path, "/search_ad/negative_keyword/add/");
    EXPECT_EQ(req.body, c.body);
  }
}

TEST(NegativeKeywordAdd, PairingAndEmptyNames) {
  ApiEnv env;
  auto r = env.run(nk("add", withObject({"--name=a,b,c", "--match-type=PRECISE_WORD,BROAD_WORD"})));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: --match-type must be empty or equal in length to --name (got 2 vs 3)\n");

  r = env.run(nk("add", withObject({"--name=a,", "--dry-run"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_ids\": [\n"
                   "    \"C1\"\n  ],\n  \"keywords\": [\n    {\n      \"name\": \"a\"\n    },\n    {\n"
                   "      \"name\": \"\"\n    }\n  ]\n}\n");

  r = env.run(nk("add", withObject({"--name=a,"})));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: keywords[1].name is required\n");

  r = env.run(nk("add", {"--object-type=CAMPAIGN", "--object-id=", "--name=a"}));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: object_ids is required (non-empty)\n");
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(NegativeKeywordAdd, DryRunLeavesHtmlCharactersAlone) {
  ApiEnv env;
  auto r = env.run(nk("add", withObject({"--name=a&b", "--replace", "--dry-run"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\"name\": \"a&b\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"replace\": true"), std::string::npos) << r.out;
  EXPECT_TRUE(env.server().requests().empty());
}

TEST(NegativeKeywordAdd, HumanConfirmationAndPlatformError) {
  ApiEnv env;
  env.server().on("/search_ad/negative_keyword/add/", Reply::ok("{}"));
  auto r = env.run(nk("add", {"--human", "--object-type=ADGROUP", "--object-id=G1,G2", "--name=x,y"}));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "added 2 negative keyword(s) for ADGROUP [G1 G2]\n");

  env.server().on("/search_ad/negative_keyword/add/", Reply::apiError(40002, "placement off"));
  r = env.run(nk("add", withObject({"--name=x"})));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"placement off\" request_id=rid-1\n");
}

// ---- update ---------------------------------------------------------------------------------------

TEST(NegativeKeywordUpdate, BothModes) {
  ApiEnv env;
  env.server().on("/search_ad/negative_keyword/update/", Reply::ok(R"({"new_keyword_id":"K1"})"));
  auto r = env.run(nk("update", withObject({"--old-keyword-id=K1", "--name=free"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"new_keyword_id\": \"K1\"\n}\n");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","old_keyword_id":"K1","keyword":{"name":"free"}})");

  r = env.run(nk("update", withObject({"--old-keyword-id=K1", "--name=free", "--match-type=PRECISE_WORD", "--human"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "new_keyword_id=K1 (old=K1)\n");
  EXPECT_EQ(env.server().requests().back().body,
            R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","old_keyword_id":"K1","keyword":{"name":"free","match_type":"PRECISE_WORD"}})");
}

TEST(NegativeKeywordUpdate, DryRunUncheckedAndChecksWhenSending) {
  ApiEnv env;
  auto r = env.run(nk("update", withObject({"--old-keyword-id=", "--name=n", "--dry-run"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_EQ(r.out, "{\n  \"advertiser_id\": \"1234567890\",\n  \"object_type\": \"CAMPAIGN\",\n  \"object_id\": \"C1\",\n"
                   "  \"old_keyword_id\": \"\",\n  \"keyword\": {\n    \"name\": \"n\"\n  }\n}\n");
  r = env.run(nk("update", withObject({"--old-keyword-id=", "--name=n"})));
  EXPECT_EQ(r.err, "Error: old_keyword_id is required\n");
  r = env.run(nk("update", withObject({"--old-keyword-id=K", "--name="})));
  EXPECT_EQ(r.err, "Error: keyword.name is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

// ---- delete ---------------------------------------------------------------------------------------

TEST(NegativeKeywordDelete, BothModesAndChecks) {
  ApiEnv env;
  env.server().on("/search_ad/negative_keyword/delete/", Reply::ok("{}"));
  auto r = env.run(nk("delete", withObject({"--keyword-id=K1,K2"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{}\n");
  EXPECT_EQ(env.server().only().body,
            R"({"advertiser_id":"1234567890","object_type":"CAMPAIGN","object_id":"C1","keyword_ids":["K1","K2"]})");

  r = env.run(nk("delete", withObject({"--keyword-id=K1,K2", "--human"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "deleted 2 keyword(s) from CAMPAIGN C1\n");

  r = env.run(nk("delete", withObject({"--keyword-id=", "--dry-run"})));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, kBanner);
  EXPECT_NE(r.out.find("\"keyword_ids\": []"), std::string::npos) << r.out;

  r = env.run(nk("delete", withObject({"--keyword-id="})));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: keyword_ids is required (non-empty)\n");
  EXPECT_EQ(env.server().requests().size(), 2u);

  env.server().on("/search_ad/negative_keyword/delete/", Reply::apiError(40002, "keyword_id not exist"));
  r = env.run(nk("delete", withObject({"--keyword-id=K9"})));
  EXPECT_EQ(r.err, "Error: quazel api error: code=40002 message=\"keyword_id not exist\" request_id=rid-1\n");
}

// ---- download -------------------------------------------------------------------------------------

const std::string kXlsxType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";

TEST(NegativeKeywordDownload, WritesTheFileOrOnlyItsBytes) {
  const std::string xlsx("PK\x03\x04xl", 6);
  const Sent sent{.method = "GET",
                  .path = "/search_ad/negative_keyword/download/",
                  .keys = {{"advertiser_id", kTestAdvertiser}, {"object_type", "CAMPAIGN"}, {"object_id", "C1"}}};
  const Reply file = Reply::raw(200, kXlsxType, xlsx);
  runCommandCases(
      {
          {.args = {"--out", "{out}"},
           .sent = sent,
           .out = "{\n  \"bytes\": 6,\n  \"content_type\": \"" + kXlsxType + "\",\n  \"path\": \"{out}\"\n}\n",
           .reply = file,
           .file = OutFile{.name = "nk.xlsx", .bytes = xlsx}},
          {.args = {"--out", "{out}", "--human"},
           .sent = sent,
           .err = "saved negative keywords for CAMPAIGN C1 -> {out} (6 bytes)\n",
           .reply = file,
           .file = OutFile{.name = "nk.xlsx", .before = xlsx, .bytes = xlsx}},
          // "-": the bytes alone, in either mode, and no file.
          {.args = {"--out=-"},
           .sent = sent,
           .out = "XLSXDATA",
           .reply = Reply::raw(200, kXlsxType, "XLSXDATA"),
           .file = OutFile{}},
          {.args = {"--out=-", "--human"},
           .sent = sent,
           .out = "XLSXDATA",
           .reply = Reply::raw(200, kXlsxType, "XLSXDATA"),
           .file = OutFile{}},
      },
      {.prefix = nk("download", kObject)});
}

TEST(NegativeKeywordDownload, JsonAnswersAreErrorsAndWriteNoFile) {
  const Sent sent{.method = "GET", .path = "/search_ad/negative_keyword/download/"};
  const OutFile kept{.name = "nk.xlsx", .before = "old keywords", .bytes = "old keywords"};
  auto failure = [&](const Reply& reply, const std::string& err) {
    return CommandCase{
        .args = withObject({"--out", "{out}"}), .sent = sent, .status = 1, .err = err, .reply = reply, .file = kept};
  };
  runCommandCases(
      {
          failure(Reply::ok(R"({"x":1})"),
                  "Error: unexpected JSON success envelope from /search_ad/negative_keyword/download/\n"),
          failure(Reply::apiError(40002, "no keywords"),
                  "Error: quazel api error: code=40002 message=\"no keywords\" request_id=rid-1\n"),
          // Not a success: the page is not the file.
          failure(Reply::raw(404, "text/html", "<h1>gone</h1>"), "Error: download: http 404: <h1>gone</h1>\n"),
          failure(Reply::raw(302, "text/plain", ""), "Error: download: http 302: \n"),
          {.args = {"--object-type=CAMPAIGN", "--object-id=", "--out=-"},
           .status = 1,
           .err = "Error: object_id is required\n"},
      },
      {.prefix = {"search-ad", "negative-keyword", "download"}});
}

}  // namespace QZ_TU
