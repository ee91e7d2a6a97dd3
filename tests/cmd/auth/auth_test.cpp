#include <gtest/gtest.h>

#include <map>
#include <string>
#include <sys/stat.h>

#include "support/cases.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// The credentials file under the test's XDG_CONFIG_HOME, and its path as the program prints it.
const std::string kCred = "config/qzcli/credentials.json";
const std::string kCredPath = "{dir}/" + kCred;

// Settings come from the flags and the credentials file only.
void withoutSettingsInTheEnvironment(ApiEnv& env) {
  for (const char* name : {"QUAZEL_ACCESS_TOKEN", "QUAZEL_ADVERTISER_ID", "QUAZEL_BASE_URL"}) env.env().erase(name);
}

// A credentials file there before the run, that the run leaves as it was.
OutFile kept(const std::string& bytes) {
  return {.name = kCred, .before = bytes, .before_mode = 0600, .bytes = bytes, .mode = 0600};
}

TEST(Auth, SetWritesOnlyGivenKeysAndKeepsTheRest) {
  const std::string saved = "saved credentials to " + kCredPath + "\n";
  const std::string token = "{\n  \"access_token\": \"tok-123456789\"\n}";
  const std::string refused = "Error: at least one of --token / --advertiser-id / --base-url is required\n";
  runCommandCases(
      {
          {.args = {"--token", "tok-123456789"},
           .err = saved,
           .file = OutFile{.name = kCred, .bytes = token, .mode = 0600}},
          {.args = {"--advertiser-id=42"},
           .err = saved,
           .file = OutFile{.name = kCred,
                           .before = token,
                           .before_mode = 0600,
                           .bytes = "{\n  \"access_token\": \"tok-123456789\",\n  \"advertiser_id\": \"42\"\n}",
                           .mode = 0600}},
          {.args = {"--token=t", "--advertiser-id=55", "--base-url=http://x//"},
           .err = saved,
           .file = OutFile{.name = kCred,
                           .bytes = "{\n  \"access_token\": \"t\",\n  \"advertiser_id\": \"55\",\n  \"base_url\": "
                                    "\"http://x//\"\n}",
                           .mode = 0600}},
          // A flag is needed, and an empty value counts as not given.
          {.args = {},
           .status = 1,
           .err = refused,
           .env = {{"QUAZEL_ACCESS_TOKEN", "from-env"}},
           .file = OutFile{.name = kCred}},
          {.args = {"--token="},
           .status = 1,
           .err = refused,
           .env = {{"QUAZEL_ACCESS_TOKEN", "from-env"}},
           .file = OutFile{.name = kCred}},
      },
      {.prefix = {"auth", "set"}, .setup = withoutSettingsInTheEnvironment});
}

TEST(Auth, TheConfigFolderIsPrivate) {
  ApiEnv env;
  ASSERT_EQ(env.run({"auth", "set", "--token", "tok-123456789"}).status, 0);
  struct stat st{};
  ASSERT_EQ(::stat((env.dir().path() / "config" / "qzcli").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Auth, ShowReportsSourcesAndMasks) {
  const OutFile file = kept("{\n  \"access_token\": \"file-token-xyz\"\n}");
  const std::string url = "http://ann:s3cr%3At@127.0.0.1:8080/open_api/v1.3?x=1";
  const std::string shown = "http://ann:***@127.0.0.1:8080/open_api/v1.3?x=1";
  runCommandCases(
      {
          {.args = {},
           .out = "{\n  \"access_token\": \"abcd…fghi\",\n  \"advertiser_id\": \"\",\n  \"base_url\": "
                  "\"https://api.quazel.com/open_api/v1.3\",\n  \"config_file\": \"" + kCredPath +
                  "\",\n  \"source\": {\n    \"access_token\": \"env:QUAZEL_ACCESS_TOKEN\",\n    "
                  "\"advertiser_id\": \"unset\",\n    \"base_url\": \"default\"\n  }\n}\n",
           .env = {{"QUAZEL_ACCESS_TOKEN", "abcdefghi"}},
           .file = file},
          {.args = {"--human", "--token", "12345678", "--base-url", "http://x/"},
           .out = "config_file:    " + kCredPath +
                  "\naccess_token:   ***  (flag)\nadvertiser_id:  <unset>  (unset)\n"
                  "base_url:       http://x/  (flag)\n",
           .file = file},
          {.args = {"--human"},
           .out = "config_file:    " + kCredPath +
                  "\naccess_token:   file…-xyz  (file)\nadvertiser_id:  7  (env:QUAZEL_ADVERTISER_ID)\n"
                  "base_url:       https://api.quazel.com/open_api/v1.3  (default)\n",
           .env = {{"QUAZEL_ADVERTISER_ID", "7"}},
           .file = file},
          // A password in the base URL is masked.
          {.args = {"--human", "--base-url", url},
           .out = "config_file:    " + kCredPath +
                  "\naccess_token:   <unset>  (unset)\nadvertiser_id:  <unset>  (unset)\nbase_url:       " + shown +
                  "  (flag)\n"},
          {.args = {},
           .out = "{\n  \"access_token\": \"<unset>\",\n  \"advertiser_id\": \"\",\n  \"base_url\": \"" + shown +
                  "\",\n  \"config_file\": \"" + kCredPath +
                  "\",\n  \"source\": {\n    \"access_token\": \"unset\",\n    \"advertiser_id\": \"unset\",\n    "
                  "\"base_url\": \"env:QUAZEL_BASE_URL\"\n  }\n}\n",
           .env = {{"QUAZEL_BASE_URL", url}}},
          // Without XDG_CONFIG_HOME the folder is under HOME.
          {.args = {"--human"},
           .out = "config_file:    {dir}/home/.config/qzcli/credentials.json\naccess_token:   <unset>  (unset)\n"
                  "advertiser_id:  <unset>  (unset)\nbase_url:       https://api.quazel.com/open_api/v1.3  (default)\n",
           .env = {{"XDG_CONFIG_HOME", ""}}},
      },
      {.prefix = {"auth", "show"}, .setup = withoutSettingsInTheEnvironment});
}

TEST(Auth, DamagedFileStopsSetAndShowButClearRemovesIt) {
  const std::string damaged =
      "Error: parse " + kCredPath + ": invalid character 'n' looking for beginning of object key string\n";
  runCommandCases(
      {
          // A failed set leaves the file alone.
          {.args = {"auth", "show"}, .status = 1, .err = damaged, .file = kept("{not json")},
          {.args = {"auth", "set", "--token=x"}, .status = 1, .err = damaged, .file = kept("{not json")},
          {.args = {"ad", "get"}, .status = 1, .err = damaged, .file = kept("{not json")},
          {.args = {"auth", "show"},
           .status = 1,
           .err = "Error: parse " + kCredPath +
                  ": json: cannot unmarshal number into Go struct field File.access_token of type string\n",
           .file = kept(R"({"access_token": 5})")},
          {.args = {"auth", "clear"},
           .err = "removed " + kCredPath + "\n",
           .file = OutFile{.name = kCred, .before = R"({"access_token": 5})", .before_mode = 0600}},
          {.args = {"auth", "clear"},
           .err = "no credentials file at " + kCredPath + "\n",
           .file = OutFile{.name = kCred}},
      },
      {.setup = withoutSettingsInTheEnvironment});
}

TEST(Auth, FileSettingsReachRequestsAndFlagsWin) {
  // The file names the fake platform, with a trailing slash too many.
  auto file = [](ApiEnv& env) {
    env.dir().file(kCred, "{\n  \"access_token\": \"file-tok\",\n  \"advertiser_id\": \"55\",\n  \"base_url\": \"" +
                              env.server().baseURL() + "//\"\n}");
  };
  runCommandCases(
      {
          // Settings only from the file.
          {.args = {"ad", "get"},
           .sent = Sent{.method = "GET", .path = "/ad/get/", .keys = {{"advertiser_id", "55"}}, .token = "file-tok"},
           .out = "{\n  \"list\": []\n}\n",
           .env = {{"QUAZEL_ACCESS_TOKEN", ""}, {"QUAZEL_ADVERTISER_ID", ""}, {"QUAZEL_BASE_URL", ""}},
           .setup = file},
          // The flag beats the environment and the file.
          {.args = {"ad", "get", "--advertiser-id", "66", "--token", "flag-tok"},
           .sent = Sent{.method = "GET", .path = "/ad/get/", .keys = {{"advertiser_id", "66"}}, .token = "flag-tok"},
           .out = "{\n  \"list\": []\n}\n",
           .setup = file},
      },
      {.reply = Reply::ok(R"({"list":[]})")});
}

}  // namespace QZ_TU
