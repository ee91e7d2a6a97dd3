/*
 * Tests the Unicode case helpers toLower and toUpper directly, then the tool lookup commands
 * through runCommandCases, and finally the suggestion list for an unknown tool subcommand. The
 * lookup cases show that filter flags shape only the --human listing. Each request carries
 * advertiser_id, plus os_type for os-version, and JSON output prints the reply unchanged. The
 * human cases compare padded columns built with pad and stderr summaries. Case-insensitive filters
 * match accented text too, e.g. --filter=RÉU finds Réunion.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/cases.hpp"
#include "cmd/tool/text_case.hpp"
#include "support/runner.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;

// Expected cells are the value plus pad(width - length), with length counted in characters, not
// bytes. For example, Ålands Telekom (14 characters) takes pad(16) to fill the same 30 as Verizon
// with pad(23).
std::string pad(int n) { return std::string(n, ' '); }

TEST(ToolTextCase, SimpleUnicodeCaseMapping) {
  struct Case {
    std::string in, lower, upper;
  };
  // The invalid-byte case expects the same three bytes in both outputs while the A after them is
  // still mapped, so a bad byte does not stop the mapping; the empty string maps to itself.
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
    // Streaming the input into each failure names the case that broke.
    EXPECT_EQ(qz::cmd::tool::toLower(c.in), c.lower) << c.in;
    EXPECT_EQ(qz::cmd::tool::toUpper(c.in), c.upper) << c.in;
  }
}

// A lookup sends only the advertiser (and the OS type it must have); its filters apply to the
// human listing only.
Sent lookup(const std::string& path, const std::string& extra = "") {
  // extra is appended verbatim after the advertiser value, so it must begin with &, e.g.
  // "&os_type=IOS".
  return Sent{.method = "GET", .path = path, .raw_query = std::string("advertiser_id=") + kTestAdvertiser + extra};
}

TEST(ToolLookups, OnlyTheAdvertiserReachesThePlatform) {
  // The shared reply {"x":[1]} comes back pretty-printed with a two-space indent.
  const std::string json = "{\n  \"x\": [\n    1\n  ]\n}\n";  // filters never touch JSON output
  // Only os-version list adds a key (os_type). The carrier, device-model, phone-region-code and
  // timezone filters stay out of the query. The last case clears the advertiser environment, so
  // the command fails with status 1 and the short message.
  runCommandCases(
      {
          {.args = {"carrier", "list", "--country-code=US", "--show-inactive"},
           .sent = lookup("/tool/carrier/"),
           .out = json},
          {.args = {"device-model", "list", "--level=BRAND", "--os-type=IOS", "--active-only", "--show-inactive"},
           .sent = lookup("/tool/device_model/"),
           .out = json},
          {.args = {"phone-region-code", "--filter=de"}, .sent = lookup("/tool/phone_region_code/"), .out = json},
          {.args = {"timezone", "--filter=asia"}, .sent = lookup("/tool/timezone/"), .out = json},
          {.args = {"language"}, .sent = lookup("/tool/language/"), .out = json},
          {.args = {"os-version", "list", "--os-type=IOS"},
           .sent = lookup("/tool/os_version/", "&os_type=IOS"),
           .out = json},
          // The short advertiser message.
          {.args = {"language"},
           .status = 1,
           .err = "Error: advertiser_id is required\n",
           .env = {{"QUAZEL_ADVERTISER_ID", ""}}},
      },
      {.prefix = {"tool"}, .reply = Reply::ok(R"({"x":[1]})")});
}

TEST(ToolOSVersion, Checks) {
  // os_type is case-sensitive: ios is refused with the allowed pair named, and an empty value gets
  // the required message.
  runCommandCases(
      {
          {.args = {"--os-type=ANDROID"},
           .sent = Sent{.method = "GET",
                        .path = "/tool/os_version/",
                        .keys = {{"advertiser_id", kTestAdvertiser}, {"os_type", "ANDROID"}}},
           .out = "{}\n"},
          refused({"--os-type=ios"}, "os_type \"ios\" invalid; want ANDROID or IOS"),
          refused({"--os-type="}, "os_type is required (ANDROID or IOS)"),
      },
      {.prefix = {"tool", "os-version", "list"}, .reply_path = "/tool/os_version/"});
}

// Carrier reply that mixes active, inactive and in_use-less carriers. It includes an hni entry
// marked not in use, a carrier with an empty value list and one with none, and a country code
// starting with a non-ASCII letter.
constexpr const char* kCarriers = R"({"countries":[
    {"country_code":"US","carriers":[
      {"carrier_id":"1","name":"Verizon","in_use":true,"value":[{"hni_id":"310004","in_use":false},{"hni_id":"310005"}]},
      {"carrier_id":"2","name":"Old","in_use":false,"value":[{"hni_id":"310999"}]}]},
    {"country_code":"FR","carriers":[{"carrier_id":"3","name":"Gone","value":[]}]},
    {"country_code":"ÅX","carriers":[{"carrier_id":"9","name":"Ålands Telekom","in_use":true}]}]})";

TEST(ToolCarrierList, HumanLayoutAndFilters) {
  const std::string us = "=== US (2 carriers) ===\n"
                         "  id=1" + pad(8) + "  Verizon" + pad(23) + "  hni=[310004 310005]\n";
  const std::string usOld = "  id=2" + pad(8) + "  Old" + pad(27) + "  hni=[310999] [INACTIVE]\n";
  const std::string ax = "=== ÅX (1 carriers) ===\n"
                         "  id=9" + pad(8) + "  Ålands Telekom" + pad(16) + "  hni=[]\n";
  const Sent sent = lookup("/tool/carrier/");
  // Inactive carriers (in_use false or missing) are hidden unless --show-inactive, but headers and
  // totals still count them. FR shows (1 carriers) with no row, and carriers_shown=4, active=2
  // appear in both runs. Every hni_id prints regardless of its own in_use, and a carrier without
  // value prints hni=[]. --country-code matches case-insensitively, åx included, and counts only
  // that country; an unknown code prints nothing and zero totals.
  runCommandCases(
      {
          {.args = {},
           .sent = sent,
           .out = us + "=== FR (1 carriers) ===\n" + ax,
           .err = "countries_shown=3  carriers_shown=4  active=2 (only in_use can target)\n"},
          {.args = {"--show-inactive"},
           .sent = sent,
           .out = us + usOld + "=== FR (1 carriers) ===\n" + "  id=3" + pad(8) + "  Gone" + pad(26) + "  hni=[] [INACTIVE]\n" + ax,
           .err = "countries_shown=3  carriers_shown=4  active=2 (only in_use can target)\n"},
          {.args = {"--country-code=us"},
           .sent = sent,
           .out = us,
           .err = "countries_shown=1  carriers_shown=2  active=1 (only in_use can target)\n"},
          {.args = {"--country-code=åx"},
           .sent = sent,
           .out = ax,
           .err = "countries_shown=1  carriers_shown=1  active=1 (only in_use can target)\n"},
          {.args = {"--country-code=fr"},
           .sent = sent,
           .out = "=== FR (1 carriers) ===\n",
           .err = "countries_shown=1  carriers_shown=1  active=0 (only in_use can target)\n"},
          {.args = {"--country-code=ZZ"},
           .sent = sent,
           .err = "countries_shown=0  carriers_shown=0  active=0 (only in_use can target)\n"},
      },
      {.prefix = {"tool", "carrier", "list"}, .suffix = {"--human"}, .reply = Reply::ok(kCarriers)});
}

TEST(ToolDeviceModelList, HumanLayoutAndFilters) {
  // A missing is_active counts as inactive, and children is the length of child_device_ids.
  // --active-only hides inactive rows even with --show-inactive. --os-type and --level match
  // exactly, so brand finds nothing, and the stderr totals stay at 3 and 2 under every filter.
  constexpr const char* data = R"({"device_models":[
      {"device_meta_id":"100","device_meta_name":"Apple","level":"BRAND","os_type":"IOS","is_active":true,
       "child_device_ids":["101","102"]},
      {"device_model_id":"101","device_model_name":"iPhone 5","device_meta_id":"x","level":"MODEL","os_type":"IOS"},
      {"device_model_id":"200","device_model_name":"Pixel","level":"SERIES","os_type":"ANDROID","is_active":true}]})";
  // id=100 plus pad(7) fills 10 characters; BRAND plus 2, SERIES plus 1 and ANDROID with none each
  // fill 7.
  const std::string apple = "id=100" + pad(7) + "  BRAND" + pad(2) + "  IOS" + pad(4) + "  Apple  children=2\n";
  const std::string iphone = "id=101" + pad(7) + "  MODEL" + pad(2) + "  IOS" + pad(4) + "  iPhone 5 [INACTIVE]\n";
  const std::string pixel = "id=200" + pad(7) + "  SERIES" + pad(1) + "  ANDROID  Pixel\n";
  const std::string err = "total=3  active=2 (only active can target)\n";
  const Sent sent = lookup("/tool/device_model/");
  runCommandCases(
      {
          {.args = {}, .sent = sent, .out = apple + pixel, .err = err},
          {.args = {"--show-inactive"}, .sent = sent, .out = apple + iphone + pixel, .err = err},
          {.args = {"--show-inactive", "--active-only"}, .sent = sent, .out = apple + pixel, .err = err},
          {.args = {"--os-type=IOS", "--show-inactive"}, .sent = sent, .out = apple + iphone, .err = err},
          {.args = {"--level=SERIES"}, .sent = sent, .out = pixel, .err = err},
          {.args = {"--level=brand"}, .sent = sent, .err = err},
      },
      {.prefix = {"tool", "device-model", "list"}, .suffix = {"--human"}, .reply = Reply::ok(data)});
}

TEST(ToolOSVersionAndLanguage, HumanLayouts) {
  // os-version rows pad os_id to 12, and os_type and version to 10, before the name, then add a
  // total line. language lists each code padded to 8 under a count header, e.g. zh-Hant plus
  // pad(1), and an empty list prints just languages (0):.
  runCommandCases(
      {
          {.args = {"os-version", "list", "--os-type=IOS"},
           .sent = lookup("/tool/os_version/", "&os_type=IOS"),
           .out = "os_id=17.0" + pad(8) + "  IOS" + pad(7) + "  17.0" + pad(6) + "  iOS 17\ntotal 1\n",
           .reply = Reply::ok(R"({"os_versions":[{"os_id":"17.0","os_type":"IOS","version":"17.0","name":"iOS 17"}]})")},
          {.args = {"language"},
           .sent = lookup("/tool/language/"),
           .out = "languages (2):\n  en" + pad(6) + "  English\n  zh-Hant" + pad(1) + "  中文\n",
           .reply = Reply::ok(R"({"languages":[{"code":"en","name":"English"},{"code":"zh-Hant","name":"中文"}]})")},
          {.args = {"language"},
           .sent = lookup("/tool/language/"),
           .out = "languages (0):\n",
           .reply = Reply::ok(R"({"languages":[]})")},
      },
      {.prefix = {"tool"}, .suffix = {"--human"}});
}

TEST(ToolPhoneRegionCode, HumanLayoutAndFilter) {
  constexpr const char* data = R"({"phone_region_code_infos":[
      {"phone_region_name":"Germany","phone_region_code":"DE","phone_region_calling_code":"+49"},
      {"phone_region_name":"Bangladesh","phone_region_code":"BD","phone_region_calling_code":"+880"},
      {"phone_region_name":"Réunion","phone_region_code":"RE","phone_region_calling_code":"+262"},
      {"phone_region_name":"United Kingdom","phone_region_code":"GB","phone_region_calling_code":"+44"}]})";
  const std::string de = "DE   +49     Germany\n", bd = "BD   +880    Bangladesh\n", re = "RE   +262    Réunion\n",
                    gb = "GB   +44     United Kingdom\n";
  const Sent sent = lookup("/tool/phone_region_code/");
  // --filter matches the calling code, and matches the region code or name case-insensitively. For
  // example, +4 finds +49 and +44, de finds DE and Bangladesh, and an empty filter shows every
  // row. stderr reports the reply total against the rows shown.
  runCommandCases(
      {
          {.args = {"--filter="}, .sent = sent, .out = de + bd + re + gb, .err = "total=4  shown=4\n"},
          {.args = {"--filter=+4"}, .sent = sent, .out = de + gb, .err = "total=4  shown=2\n"},
          {.args = {"--filter=de"}, .sent = sent, .out = de + bd, .err = "total=4  shown=2\n"},
          {.args = {"--filter=RÉU"}, .sent = sent, .out = re, .err = "total=4  shown=1\n"},
          {.args = {"--filter=xyz"}, .sent = sent, .err = "total=4  shown=0\n"},
      },
      {.prefix = {"tool", "phone-region-code"}, .suffix = {"--human"}, .reply = Reply::ok(data)});
}

TEST(ToolTimezone, HumanLayoutAndFilter) {
  constexpr const char* data = R"({"timezones":[
      {"timezone":"Asia/Shanghai","gmt_offset":"GMT+08:00"},
      {"timezone":"America/New_York","gmt_offset":"GMT-05:00"},
      {"timezone":"Pacific/Éfaté","gmt_offset":"GMT+11:00"}]})";
  const std::string sh = "GMT+08:00" + pad(3) + "  Asia/Shanghai\n", ny = "GMT-05:00" + pad(3) + "  America/New_York\n",
                    ef = "GMT+11:00" + pad(3) + "  Pacific/Éfaté\n";
  const auto shown = [](int n) {
    return "total=3  shown=" + std::to_string(n) + "  (gmt_offset is FIXED standard-time, ignores DST)\n";
  };
  const Sent sent = lookup("/tool/timezone/");
  // --filter matches offsets and zone names case-insensitively, including accented letters, e.g.
  // NEW_YORK finds America/New_York. Each row pads the offset to 12 characters, and stderr always
  // adds the fixed-offset note.
  runCommandCases(
      {
          {.args = {"--filter="}, .sent = sent, .out = sh + ny + ef, .err = shown(3)},
          {.args = {"--filter=gmt+08"}, .sent = sent, .out = sh, .err = shown(1)},
          {.args = {"--filter=NEW_YORK"}, .sent = sent, .out = ny, .err = shown(1)},
          {.args = {"--filter=ÉFATÉ"}, .sent = sent, .out = ef, .err = shown(1)},
          {.args = {"--filter=mars"}, .sent = sent, .err = shown(0)},
      },
      {.prefix = {"tool", "timezone"}, .suffix = {"--human"}, .reply = Reply::ok(data)});
}

// A word that names no child lists the children it may mean in the order the group registers
// them; the empty word starts every name, so it lists every child.
TEST(ToolGroup, DidYouMeanListsEveryChildInRegistrationOrder) {
  // No shared prefix is set, so the args include tool itself; the error lists twenty-two children
  // and ends by pointing to --help.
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
