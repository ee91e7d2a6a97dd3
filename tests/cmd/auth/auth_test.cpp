#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// A clean environment with its own configuration folder.
struct AuthEnv {
  TempDir dir;
  std::map<std::string, std::string> env{{"XDG_CONFIG_HOME", (dir.path() / "cfg").string()},
                                         {"HOME", (dir.path() / "home").string()}};
  std::string credPath() const { return (dir.path() / "cfg" / "qzcli" / "credentials.json").string(); }
  std::string read() const {
    std::ifstream in(credPath());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  RunResult run(std::vector<std::string> args, std::map<std::string, std::string> extra = {}) {
    RunOptions o;
    o.env = env;
    for (auto& [k, v] : extra) o.env[k] = v;
    return qz::test::run(args, o);
  }
};

TEST(Auth, SetWritesOnlyGivenKeysAndKeepsTheRest) {
  AuthEnv a;
  auto r = a.run({"auth", "set", "--token", "tok-123456789"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "saved credentials to " + a.credPath() + "\n");
  EXPECT_EQ(a.read(), "{\n  \"access_token\": \"tok-123456789\"\n}");

  r = a.run({"auth", "set", "--advertiser-id=42"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(a.read(), "{\n  \"access_token\": \"tok-123456789\",\n  \"advertiser_id\": \"42\"\n}");

  struct stat st{};
  ASSERT_EQ(::stat(a.credPath().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((a.dir.path() / "cfg" / "qzcli").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Auth, SetNeedsAFlagAndEmptyValuesCountAsNotGiven) {
  AuthEnv a;
  for (auto args : {std::vector<std::string>{"auth", "set"}, std::vector<std::string>{"auth", "set", "--token="}}) {
    auto r = a.run(args, {{"QUAZEL_ACCESS_TOKEN", "from-env"}});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Error: at least one of --token / --advertiser-id / --base-url is required\n");
  }
  EXPECT_FALSE(std::filesystem::exists(a.credPath()));
}

TEST(Auth, ShowReportsSourcesAndMasks) {
  AuthEnv a;
  ASSERT_EQ(a.run({"auth", "set", "--token", "file-token-xyz"}).status, 0);
  auto r = a.run({"auth", "show"}, {{"QUAZEL_ACCESS_TOKEN", "abcdefghi"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "{\n  \"access_token\": \"abcd…fghi\",\n  \"advertiser_id\": \"\",\n  \"base_url\": "
                   "\"https://api.quazel.com/open_api/v1.3\",\n  \"config_file\": \"" +
                       a.credPath() +
                       "\",\n  \"source\": {\n    \"access_token\": \"env:QUAZEL_ACCESS_TOKEN\",\n    "
                       "\"advertiser_id\": \"unset\",\n    \"base_url\": \"default\"\n  }\n}\n");

  r = a.run({"auth", "show", "--human", "--token", "12345678", "--base-url", "http://x/"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "config_file:    " + a.credPath() +
                       "\naccess_token:   ***  (flag)\nadvertiser_id:  <unset>  (unset)\nbase_url:       http://x/  (flag)\n");

  r = a.run({"auth", "show", "--human"}, {{"QUAZEL_ADVERTISER_ID", "7"}});
  EXPECT_NE(r.out.find("access_token:   file…-xyz  (file)\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("advertiser_id:  7  (env:QUAZEL_ADVERTISER_ID)\n"), std::string::npos) << r.out;
}

TEST(Auth, ShowMasksAPasswordInTheBaseURL) {
  AuthEnv a;
  const std::string url = "http://ann:s3cr%3At@127.0.0.1:8080/open_api/v1.3?x=1";
  const std::string shown = "http://ann:***@127.0.0.1:8080/open_api/v1.3?x=1";
  struct Case {
    std::vector<std::string> args;
    std::map<std::string, std::string> env;
    std::string out;
  };
  const std::vector<Case> cases = {
      {{"auth", "show", "--human", "--base-url", url}, {},
       "config_file:    " + a.credPath() + "\naccess_token:   <unset>  (unset)\nadvertiser_id:  <unset>  (unset)\n" +
           "base_url:       " + shown + "  (flag)\n"},
      {{"auth", "show"}, {{"QUAZEL_BASE_URL", url}},
       "{\n  \"access_token\": \"<unset>\",\n  \"advertiser_id\": \"\",\n  \"base_url\": \"" + shown +
           "\",\n  \"config_file\": \"" + a.credPath() +
           "\",\n  \"source\": {\n    \"access_token\": \"unset\",\n    \"advertiser_id\": \"unset\",\n    "
           "\"base_url\": \"env:QUAZEL_BASE_URL\"\n  }\n}\n"},
  };
  for (const auto& c : cases) {
    auto r = a.run(c.args, c.env);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "");
  }
}

TEST(Auth, DamagedFileStopsSetAndShowButClearRemovesIt) {
  AuthEnv a;
  std::filesystem::create_directories(a.dir.path() / "cfg" / "qzcli");
  std::ofstream(a.credPath()) << "{not json";
  for (auto args : {std::vector<std::string>{"auth", "show"}, std::vector<std::string>{"auth", "set", "--token=x"},
                    std::vector<std::string>{"ad", "get"}}) {
    auto r = a.run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("Error: parse " + a.credPath() + ": invalid character", 0), 0u) << r.err;
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(a.read(), "{not json");  // a failed set leaves the file alone

  std::ofstream(a.credPath()) << R"({"access_token": 5})";
  auto r = a.run({"auth", "show"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err.rfind("Error: parse " + a.credPath() + ": json: cannot unmarshal number", 0), 0u) << r.err;

  r = a.run({"auth", "clear"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "removed " + a.credPath() + "\n");
  r = a.run({"auth", "clear"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "no credentials file at " + a.credPath() + "\n");
}

TEST(Auth, ConfigFolderFallsBackToHome) {
  AuthEnv a;
  a.env["XDG_CONFIG_HOME"] = "";
  auto r = a.run({"auth", "show", "--human"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("config_file:    " + (a.dir.path() / "home" / ".config" / "qzcli" / "credentials.json").string() + "\n", 0), 0u)
      << r.out;
}

TEST(Auth, FileSettingsReachRequestsAndFlagsWin) {
  ApiEnv env;
  env.server().on("/ad/get/", Reply::ok(R"({"list":[]})"));
  // Settings only from the file.
  std::map<std::string, std::string> noEnv{{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}, {"QUAZEL_BASE_URL", ""}};
  ASSERT_EQ(env.run({"auth", "set", "--token=file-tok", "--advertiser-id=55", "--base-url=" + env.server().baseURL() + "//"}, "", noEnv).status, 0);
  auto r = env.run({"ad", "get"}, "", noEnv);
  ASSERT_EQ(r.status, 0) << r.err;
  auto req = env.server().requests().back();
  EXPECT_EQ(req.header("Access-Token"), "file-tok");
  EXPECT_EQ(req.q("advertiser_id"), "55");
  EXPECT_EQ(req.path, "/ad/get/");
  // The flag beats the environment and the file.
  r = env.run({"ad", "get", "--advertiser-id", "66", "--token", "flag-tok"});
  ASSERT_EQ(r.status, 0) << r.err;
  req = env.server().requests().back();
  EXPECT_EQ(req.q("advertiser_id"), "66");
  EXPECT_EQ(req.header("Access-Token"), "flag-tok");
}

}  // namespace QZ_TU
