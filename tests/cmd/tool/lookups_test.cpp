#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "cmd/tool/text_case.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

std::string pad(int n) { return std::string(n, ' '); }

TEST(ToolTextCase, SimpleUnicodeCaseMapping) {
  struct Case {
    std::string in, lower, upper;
  };
  const Case cases[] = {
      {"Réunion", "réunion", "RÉUNION"},
      {"ÅLAND", "åland", "ÅLAND"},
      {"gmt+08:00", "gmt+08:00", "GMT+08:00"},
      {"ΣΊΣΥΦΟΣ", "σίσυφοσ", "ΣΊΣΥΦΟΣ"},  // simple mapping: no final sigma
      {"straße", "straße", "STRAßE"},      // ß has no simple upper case
      {"\xff" "A", "\xEF\xBF\xBD" "a", "\xEF\xBF\xBD" "A"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(qz::cmd::tool::toLower(c.in), c.lower) << c.in;
    EXPECT_EQ(qz::cmd::tool::toUpper(c.in), c.upper) << c.in;
  }
}

TEST(ToolLookups, OnlyTheAdvertiserReachesThePlatform) {
  struct Case {
    std::vector<std::string> args;
    std::string path, extra;
  };
  const Case cases[] = {
      {{"tool", "carrier", "list", "--country-code=US", "--show-inactive"}, "/tool/carrier/", ""},
      {{"tool", "device-model", "list", "--level=BRAND", "--os-type=IOS", "--active-only", "--show-inactive"},
       "/tool/device_model/", ""},
      {{"tool", "phone-region-code", "--filter=de"}, "/tool/phone_region_code/", ""},
      {{"tool", "timezone", "--filter=asia"}, "/tool/timezone/", ""},
      {{"tool", "language"}, "/tool/language/", ""},
      {{"tool", "os-version", "list", "--os-type=IOS"}, "/tool/os_version/", "&os_type=IOS"},
  };
  for (const auto& c : cases) {
    ApiEnv env;
    env.server().on(c.path, Reply::ok(R"({"x":[1]})"));
    auto r = env.run(c.args);
    ASSERT_EQ(r.status, 0) << c.path << ": " << r.err;
    EXPECT_EQ(r.out, "{\n  \"x\": [\n    1\n  ]\n}\n") << c.path;  // filters never touch JSON output
    auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, std::string("advertiser_id=") + kTestAdvertiser + c.extra) << c.path;
  }
}

TEST(ToolOSVersion, Checks) {
  runQueryCases({"tool", "os-version", "list"}, "/tool/os_version/",
                {
                    {{"--os-type=ANDROID"}, "", {{"os_type", "ANDROID"}}},
                    {{"--os-type=ios"}, "os_type \"ios\" invalid; want ANDROID or IOS"},
                    {{"--os-type="}, "os_type is required (ANDROID or IOS)"},
                });
}

TEST(ToolLanguage, ShortAdvertiserMessage) {
  ApiEnv env;
  auto r = env.run({"tool", "language"}, "", {{"QUAZEL_ADVERTISER_ID", ""}});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Error: advertiser_id is required\n");
  EXPECT_TRUE(env.server().requests().empty());
}

constexpr const char* kCarriers = R"({"countries":[
    {"country_code":"US","carriers":[
      {"carrier_id":"1","name":"Verizon","in_use":true,"value":[{"hni_id":"310004","in_use":false},{"hni_id":"310005"}]},
      {"carrier_id":"2","name":"Old","in_use":false,"value":[{"hni_id":"310999"}]}]},
    {"country_code":"FR","carriers":[{"carrier_id":"3","name":"Gone","value":[]}]},
    {"country_code":"ÅX","carriers":[{"carrier_id":"9","name":"Ålands Telekom","in_use":true}]}]})";

TEST(ToolCarrierList, HumanLayoutAndFilters) {
  struct Case {
    std::vector<std::string> flags;
    std::string out, err;
  };
  const std::string us = "=== US (2 carriers) ===\n"
                         "  id=1" + pad(8) + "  Verizon" + pad(23) + "  hni=[310004 310005]\n";
  const std::string usOld = "  id=2" + pad(8) + "  Old" + pad(27) + "  hni=[310999] [INACTIVE]\n";
  const std::string ax = "=== ÅX (1 carriers) ===\n"
                         "  id=9" + pad(8) + "  Ålands Telekom" + pad(16) + "  hni=[]\n";
  const Case cases[] = {
      {{}, us + "=== FR (1 carriers) ===\n" + ax, "countries_shown=3  carriers_shown=4  active=2 (only in_use can target)\n"},
      {{"--show-inactive"}, us + usOld + "=== FR (1 carriers) ===\n" + "  id=3" + pad(8) + "  Gone" + pad(26) +
                                "  hni=[] [INACTIVE]\n" + ax,
       "countries_shown=3  carriers_shown=4  active=2 (only in_use can target)\n"},
      {{"--country-code=us"}, us, "countries_shown=1  carriers_shown=2  active=1 (only in_use can target)\n"},
      {{"--country-code=åx"}, ax, "countries_shown=1  carriers_shown=1  active=1 (only in_use can target)\n"},
      {{"--country-code=fr"}, "=== FR (1 carriers) ===\n",
       "countries_shown=1  carriers_shown=1  active=0 (only in_use can target)\n"},
      {{"--country-code=ZZ"}, "", "countries_shown=0  carriers_shown=0  active=0 (only in_use can target)\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"tool", "carrier", "list"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    auto r = runHuman(args, "/tool/carrier/", kCarriers);
    const std::string label = c.flags.empty() ? "(none)" : c.flags[0];
    ASSERT_EQ(r.status, 0) << label << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << label;
    EXPECT_EQ(r.err, c.err) << label;
  }
}

TEST(ToolDeviceModelList, HumanLayoutAndFilters) {
  constexpr const char* data = R"({"device_models":[
      {"device_meta_id":"100","device_meta_name":"Apple","level":"BRAND","os_type":"IOS","is_active":true,
       "child_device_ids":["101","102"]},
      {"device_model_id":"101","device_model_name":"iPhone 5","device_meta_id":"x","level":"MODEL","os_type":"IOS"},
      {"device_model_id":"200","device_model_name":"Pixel","level":"SERIES","os_type":"ANDROID","is_active":true}]})";
  const std::string apple = "id=100" + pad(7) + "  BRAND" + pad(2) + "  IOS" + pad(4) + "  Apple  children=2\n";
  const std::string iphone = "id=101" + pad(7) + "  MODEL" + pad(2) + "  IOS" + pad(4) + "  iPhone 5 [INACTIVE]\n";
  const std::string pixel = "id=200" + pad(7) + "  SERIES" + pad(1) + "  ANDROID  Pixel\n";
  struct Case {
    std::vector<std::string> flags;
    std::string out;
  };
  const Case cases[] = {
      {{}, apple + pixel},
      {{"--show-inactive"}, apple + iphone + pixel},
      {{"--show-inactive", "--active-only"}, apple + pixel},
      {{"--os-type=IOS", "--show-inactive"}, apple + iphone},
      {{"--level=SERIES"}, pixel},
      {{"--level=brand"}, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"tool", "device-model", "list"};
    args.insert(args.end(), c.flags.begin(), c.flags.end());
    auto r = runHuman(args, "/tool/device_model/", data);
    const std::string label = c.flags.empty() ? "(none)" : c.flags[0];
    ASSERT_EQ(r.status, 0) << label << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << label;
    EXPECT_EQ(r.err, "total=3  active=2 (only active can target)\n") << label;
  }
}

TEST(ToolOSVersionList, HumanLayout) {
  auto r = runHuman({"tool", "os-version", "list", "--os-type=IOS"}, "/tool/os_version/",
                    R"({"os_versions":[{"os_id":"17.0","os_type":"IOS","version":"17.0","name":"iOS 17"}]})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "os_id=17.0" + pad(8) + "  IOS" + pad(7) + "  17.0" + pad(6) + "  iOS 17\ntotal 1\n");
  EXPECT_EQ(r.err, "");
}

TEST(ToolPhoneRegionCode, HumanLayoutAndFilter) {
  constexpr const char* data = R"({"phone_region_code_infos":[
      {"phone_region_name":"Germany","phone_region_code":"DE","phone_region_calling_code":"+49"},
      {"phone_region_name":"Bangladesh","phone_region_code":"BD","phone_region_calling_code":"+880"},
      {"phone_region_name":"Réunion","phone_region_code":"RE","phone_region_calling_code":"+262"},
      {"phone_region_name":"United Kingdom","phone_region_code":"GB","phone_region_calling_code":"+44"}]})";
  const std::string de = "DE   +49     Germany\n", bd = "BD   +880    Bangladesh\n", re = "RE   +262    Réunion\n",
                    gb = "GB   +44     United Kingdom\n";
  struct Case {
    std::string filter, out;
    int shown;
  };
  const Case cases[] = {
      {"", de + bd + re + gb, 4}, {"+4", de + gb, 2}, {"de", de + bd, 2}, {"RÉU", re, 1}, {"xyz", "", 0},
  };
  for (const auto& c : cases) {
    auto r = runHuman({"tool", "phone-region-code", "--filter=" + c.filter}, "/tool/phone_region_code/", data);
    ASSERT_EQ(r.status, 0) << c.filter << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.filter;
    EXPECT_EQ(r.err, "total=4  shown=" + std::to_string(c.shown) + "\n") << c.filter;
  }
}

TEST(ToolTimezone, HumanLayoutAndFilter) {
  constexpr const char* data = R"({"timezones":[
      {"timezone":"Asia/Shanghai","gmt_offset":"GMT+08:00"},
      {"timezone":"America/New_York","gmt_offset":"GMT-05:00"},
      {"timezone":"Pacific/Éfaté","gmt_offset":"GMT+11:00"}]})";
  const std::string sh = "GMT+08:00" + pad(3) + "  Asia/Shanghai\n", ny = "GMT-05:00" + pad(3) + "  America/New_York\n",
                    ef = "GMT+11:00" + pad(3) + "  Pacific/Éfaté\n";
  struct Case {
    std::string filter, out;
    int shown;
  };
  const Case cases[] = {
      {"", sh + ny + ef, 3}, {"gmt+08", sh, 1}, {"NEW_YORK", ny, 1}, {"ÉFATÉ", ef, 1}, {"mars", "", 0},
  };
  for (const auto& c : cases) {
    auto r = runHuman({"tool", "timezone", "--filter=" + c.filter}, "/tool/timezone/", data);
    ASSERT_EQ(r.status, 0) << c.filter << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.filter;
    EXPECT_EQ(r.err, "total=3  shown=" + std::to_string(c.shown) +
                         "  (gmt_offset is FIXED standard-time, ignores DST)\n")
        << c.filter;
  }
}

TEST(ToolLanguage, HumanLayout) {
  auto r = runHuman({"tool", "language"}, "/tool/language/",
                    R"({"languages":[{"code":"en","name":"English"},{"code":"zh-Hant","name":"中文"}]})");
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "languages (2):\n  en" + pad(6) + "  English\n  zh-Hant" + pad(1) + "  中文\n");
  auto none = runHuman({"tool", "language"}, "/tool/language/", R"({"languages":[]})");
  EXPECT_EQ(none.out, "languages (0):\n");
}

// A word that names no child lists the children it may mean in the order the group registers
// them; the empty word starts every name, so it lists every child.
TEST(ToolGroup, DidYouMeanListsEveryChildInRegistrationOrder) {
  runCommandCases({
      {.args = {"tool", ""},
       .status = 1,
       .err = "Error: unknown command \"\" for \"qzcli tool\"\n\nDid you mean this?\n"
              "\tregion\n\ttargeting\n\tlanguage\n\tinterest-category\n\tinterest-keyword\n"
              "\taction-category\n\thashtag\n\ttargeting-category\n\tsearch-keyword\n\tdiagnosis\n"
              "\tos-version\n\tdevice-model\n\tcarrier\n\tcontextual-tag\n\tcontent-exclusion\n\tbid\n"
              "\tvbo-status\n\tbrand-safety\n\turl-validate\n\tphone-region-code\n\ttimezone\n"
              "\topen-url\n\nRun 'qzcli tool --help' for usage.\n"},
  });
}

}  // namespace QZ_TU
