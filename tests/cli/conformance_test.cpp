// Every API command, found by walking the command tree itself, against what the core decides
// for all of them: the missing-token guidance, the advertiser guard, a platform error passed
// through, an answer that is not JSON. A command is covered here the moment it is registered;
// its own tests cover only what it decides itself.
//
// Each command runs with its required flags and nothing else, each flag given a placeholder of
// its kind (kDepartures may add arguments). Commands that depart from the common road are
// listed in kDepartures with the reason; everything else is expected to
//   - need the marketing token (NewClient),
//   - act on one ad account (RequireAdvertiserID right after NewClient),
//   - send one request whose answer goes through the envelope rules.
// What those runs find, the descriptors say too: each command's access (its own or its
// group's) agrees with its entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.hpp"
#include "cli/runtime.hpp"
#include "cli/tree.hpp"
#include "cmd/root.hpp"
#include "support/fake_quazel.hpp"
#include "support/runner.hpp"

namespace qz::test {
namespace QZ_TU {

// Which token a command sends.
enum class Token {
  Marketing,  // the ordinary chain (NewClient): without one, the missing-token guidance
  User,       // the platform user token of its own required --qz-access-token flag
  None,       // token-less (app credentials, user OAuth): no Access-Token header at all
};

// Whether a command acts on one ad account, and how it says that none was given.
enum class Advertiser {
  Guard,     // RequireAdvertiserID right after NewClient: its text, nothing sent
  OwnCheck,  // on one ad account, but the command reports the missing id itself (an error
             // naming advertiser_id), nothing sent
  None,      // keyed by something else: goes on without an advertiser
};

// How a command's request travels.
enum class Road {
  Envelope,        // one request whose answer goes through the envelope rules
  Download,        // a raw download: an undecodable JSON answer is "decode JSON envelope: ..."
  RefusedLocally,  // refuses its placeholders before sending (for commands whose input cannot
                   // be given in `args`): only "Error: ", status 1 and nothing sent are checked
  SendsNothing,    // a local command: no client, no request (not checked here at all)
};

struct Departure {
  std::string_view path;    // a command's words after "qzcli", or a group's: then it applies to
                            // every command below it that has no entry of its own
  std::string_view reason;  // why it departs (shown when a check fails)
  Token token = Token::Marketing;
  Advertiser advertiser = Advertiser::Guard;
  Road road = Road::Envelope;
  // Arguments after the placeholders, split at blanks; "{file}" stands for a small
  // temporary file.
  std::string_view args = {};
};

// Bodies with every key the create commands require (locally they only test presence).
constexpr std::string_view kRFAdgroupArgs =
    R"(--campaign-id=1 --body={"adgroup_name":"1","promotion_type":"1","location_ids":"1",)"
    R"("rf_purchased_type":"1","budget":"1","purchased_impression":"1","purchased_reach":"1",)"
    R"("schedule_start_time":"1","schedule_end_time":"1","frequency":"1","frequency_schedule":"1",)"
    R"("optimization_goal":"1"})";
constexpr std::string_view kAuvanaAdgroupArgs =
    R"(--campaign-id=1 --body={"adgroup_name":"1","promotion_type":"1","optimization_goal":"1",)"
    R"("bid_type":"1","billing_event":"1","schedule_type":"1","schedule_start_time":"1","targeting_spec":"1"})";
constexpr std::string_view kNvoCampaignArgs =
    R"(--body={"objective_type":"1","campaign_name":"1","promotion_type":"1","optimization_goal":"1",)"
    R"("billing_event":"1","location_ids":"1","media_info_list":"1","budget":"1","schedule_type":"1",)"
    R"("schedule_start_time":"1"})";

// The commands that depart from the common road, one line each; an entry for a group applies to
// every command below it that has no entry of its own. A command missing here that should be
// listed makes a check fail with a hint to add it; an entry that covers no command fails
// TableNamesRegisteredCommands.
// Automated-rule bodies with every key the validators require.
constexpr std::string_view kRuleCreateArgs =
    R"(--body={"rules":[{"apply_objects":[1],"conditions":[1],"actions":[1],"notification":{"x":1},"rule_exec_info":{"x":1},"name":"n"}]})";
constexpr std::string_view kRuleUpdateArgs =
    R"(--body={"rules":[{"apply_objects":[1],"conditions":[1],"actions":[1],"notification":{"x":1},"rule_exec_info":{"x":1},"name":"n","rule_id":"1"}]})";

// clang-format off
constexpr Departure kDepartures[] = {
    // Local commands.
    {.path = "auth clear", .reason = "local credentials file", .road = Road::SendsNothing},
    {.path = "auth set", .reason = "local credentials file", .road = Road::SendsNothing},
    {.path = "auth show", .reason = "local credentials file", .road = Road::SendsNothing},
    {.path = "schema", .reason = "prints the command tree", .road = Road::SendsNothing},

    // Keyed by something else than one ad account.
    {.path = "advertiser balance", .reason = "keyed by --bc-id", .advertiser = Advertiser::None},
    {.path = "advertiser transaction list", .reason = "keyed by --bc-id", .advertiser = Advertiser::None},
    {.path = "advertiser info", .reason = "keyed by --advertiser-ids", .advertiser = Advertiser::None},
    {.path = "advertiser update", .reason = "advertiser or --bc-id, checked by the command", .advertiser = Advertiser::None},

    // Business Center administration.
    {.path = "bc", .reason = "keyed by --bc-id", .advertiser = Advertiser::None},
    {.path = "bc changelog-task", .reason = "the ad account's change log export", .advertiser = Advertiser::Guard},
    {.path = "bc account-budget-changelog-get", .reason = "own --advertiser-id, checked by the query", .advertiser = Advertiser::OwnCheck},
    {.path = "bc invoice download", .reason = "raw download", .advertiser = Advertiser::None, .road = Road::Download},
    {.path = "bc advertiser create", .reason = "body needs advertiser_info and customer_info", .advertiser = Advertiser::None, .args = R"(--bc-id=1 --body={"advertiser_info":{"x":1},"customer_info":{"x":1}})"},
    {.path = "bc asset-group create", .reason = "body needs a name, assets and members", .advertiser = Advertiser::None, .args = R"(--body={"bc_id":"1","asset_group_name":"1","assets":[{"asset_id":"1"}],"members":[{"member_id":"1"}]})"},
    {.path = "bc member delete", .reason = "user id or e-mail", .advertiser = Advertiser::None, .args = "--user-id=1"},

    // Product catalogs: keyed by --bc-id and --catalog-id (capitalize takes the advertiser guard).
    {.path = "catalog", .reason = "keyed by --bc-id and --catalog-id", .advertiser = Advertiser::None},
    {.path = "catalog capitalize", .reason = "own --advertiser-id over the settings, then the guard"},
    {.path = "catalog create", .reason = "body needs name, type and catalog_conf", .advertiser = Advertiser::None, .args = R"(--bc-id=1 --body={"name":"1","catalog_type":"1","catalog_conf":{"region_code":"1","currency":"1"}})"},
    {.path = "catalog product file", .reason = "body needs the keys and file_url", .advertiser = Advertiser::None, .args = "--bc-id=1 --catalog-id=1 --file-url=u"},
    {.path = "catalog product upload", .reason = "body needs the keys and products", .advertiser = Advertiser::None, .args = R"(--bc-id=1 --catalog-id=1 --body={"products":[{"x":1}]})"},
    {.path = "catalog product update", .reason = "body needs the keys", .advertiser = Advertiser::None, .args = "--bc-id=1 --catalog-id=1"},
    {.path = "catalog set create", .reason = "body needs the keys, a name and conditions", .advertiser = Advertiser::None, .args = R"(--bc-id=1 --catalog-id=1 --product-set-name=n --body={"conditions":{"x":1}})"},
    {.path = "catalog set update", .reason = "body needs the keys and product_set_id", .advertiser = Advertiser::None, .args = "--bc-id=1 --catalog-id=1 --product-set-id=1"},
    {.path = "catalog set upload", .reason = "a given signature (a computed one is announced)", .advertiser = Advertiser::None, .args = "--file-signature=abc"},
    {.path = "catalog video file", .reason = "body needs the keys and file_url", .advertiser = Advertiser::None, .args = "--bc-id=1 --catalog-id=1 --file-url=u"},
    {.path = "diagnostic", .reason = "keyed by --bc-id and --catalog-id", .advertiser = Advertiser::None},
    {.path = "subscription", .reason = "keyed by the developer app", .advertiser = Advertiser::None},

    // The organic account API and the platform user OAuth.
    {.path = "business", .reason = "user token of --qz-access-token", .token = Token::User, .advertiser = Advertiser::None},
    {.path = "business property", .reason = "app credentials, token-less", .token = Token::None, .advertiser = Advertiser::None},
    {.path = "business webhook", .reason = "app credentials, token-less", .token = Token::None, .advertiser = Advertiser::None},
    {.path = "qz-user", .reason = "user OAuth, token-less", .token = Token::None, .advertiser = Advertiser::None},
    {.path = "business comment create", .reason = "text or image", .token = Token::User, .advertiser = Advertiser::None, .args = "--text=t"},
    {.path = "business comment reply create", .reason = "text, image or image URL", .token = Token::User, .advertiser = Advertiser::None, .args = "--text=t"},
    {.path = "business video publish", .reason = "body needs business_id and video_url", .token = Token::User, .advertiser = Advertiser::None, .args = "--business-id=1 --video-url=u"},
    {.path = "business message auto-message create", .reason = "user token through the ordinary chain", .advertiser = Advertiser::None},
    {.path = "business message auto-message get", .reason = "user token through the ordinary chain", .advertiser = Advertiser::None},
    {.path = "business message auto-message status update", .reason = "user token through the ordinary chain", .advertiser = Advertiser::None},
    {.path = "business message auto-message update", .reason = "user token through the ordinary chain", .advertiser = Advertiser::None},
    {.path = "business message direct-reply get", .reason = "user token through the ordinary chain", .advertiser = Advertiser::None},
    {.path = "business message send", .reason = "body needs business_id and message_type", .token = Token::User, .advertiser = Advertiser::None, .args = R"(--business-id=1 --body={"message_type":"TEXT"})"},
    {.path = "business flarix-ad create", .reason = "marketing token on one ad account"},
    {.path = "qz-video info", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "user", .reason = "the token's own user", .advertiser = Advertiser::None},

    // On one ad account, with the short "advertiser_id is required" of their own.
    {.path = "zupas list", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "file image search", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "file video search", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "auvana adgroup list", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "auvana ad list", .reason = "checks the advertiser itself", .advertiser = Advertiser::OwnCheck},
    {.path = "creative report get", .reason = "advertiser or --advertiser-ids, checked by the command", .advertiser = Advertiser::OwnCheck},

    // Need local input beyond the placeholders of their required flags: given here, so that
    // their requests are checked like all others.
    {.path = "ad aco create", .reason = "body needs media_info_list", .args = R"(--adgroup-id=1 --body={"media_info_list":[{"x":1}]})"},
    {.path = "ad aco update", .reason = "body needs adgroup_id", .args = "--adgroup-id=1"},
    {.path = "adgroup rf create", .reason = "body needs the R&F fields", .args = kRFAdgroupArgs},
    {.path = "adgroup rf update", .reason = "body needs adgroup_id", .args = "--adgroup-id=1"},
    {.path = "auvana ad create", .reason = "body needs creative_list", .args = R"(--adgroup-id=1 --body={"creative_list":[{"x":1}]})"},
    {.path = "auvana ad preview", .reason = "body needs preview_type", .args = "--preview-type=AD --auvana-ad-id=1"},
    {.path = "auvana ad update", .reason = "body needs auvana_ad_id", .args = "--auvana-ad-id=1"},
    {.path = "auvana adgroup budget update", .reason = "budget pairs", .args = "--adgroup-id=1 --budget=1"},
    {.path = "auvana adgroup create", .reason = "body needs the ad group fields", .args = kAuvanaAdgroupArgs},
    {.path = "auvana adgroup update", .reason = "body needs adgroup_id", .args = "--adgroup-id=1"},
    {.path = "auvana campaign copy-task create", .reason = "body needs campaign_id", .args = "--campaign-id=1"},
    {.path = "auvana campaign create", .reason = "objective and name", .args = "--objective-type=LEAD_GENERATION --campaign-name=c"},
    {.path = "campaign copy task create", .reason = "body needs campaign_id", .args = "--campaign-id=1"},
    {.path = "campaign nvo create", .reason = "body needs the campaign fields", .args = kNvoCampaignArgs},
    {.path = "campaign nvo update", .reason = "body needs campaign_id", .args = "--campaign-id=1"},
    {.path = "campaign ordala create", .reason = "body needs the campaign fields", .args = R"(--body={"store_id":"1","store_authorized_bc_id":"1","shopping_ads_type":"1","optimization_goal":"1","deep_bid_type":"1","budget":1,"schedule_type":"1","schedule_start_time":"1","campaign_name":"1"})"},
    {.path = "campaign ordala update", .reason = "body needs campaign_id", .args = "--campaign-id=1"},
    {.path = "campaign ordala session create", .reason = "body needs campaign, store and session", .args = R"(--campaign-id=1 --store-id=1 --body={"session":{"x":1}})"},
    {.path = "campaign ordala session update", .reason = "body needs campaign, store, session id and session", .args = R"(--campaign-id=1 --store-id=1 --session-id=1 --body={"session":{"x":1}})"},
    {.path = "campaign ordala creative update", .reason = "an item list", .args = "--item-id=1"},
    {.path = "ordala custom-anchor-video-list create", .reason = "index-paired items", .args = R"(--item-id=1 --identity-info={"identity_id":"1"} --spu-id=1)"},
    {.path = "ordala custom-anchor-video-list delete", .reason = "index-paired items", .args = "--item-id=1 --spu-id=1"},
    {.path = "ordala custom-anchor-video-list-get-legacy", .reason = "a JSON array of posts", .args = R"(--custom-anchor-video-list=[{"item_id":"1"}])"},
    {.path = "store product get", .reason = "keyed by --bc-id and --store-id; the advertiser only narrows", .advertiser = Advertiser::None},
    {.path = "creative ads-preview create", .reason = "body needs preview_type", .args = "--preview-type=AD"},
    {.path = "creative asset delete", .reason = "video or image ids", .args = "--video-id=1"},
    {.path = "creative portfolio create", .reason = "body needs portfolio_content", .args = R"(--body={"portfolio_content":[{"x":1}]})"},
    {.path = "creative smart-video create", .reason = "body needs layout and style", .args = R"(--body={"layout":"1","style":"1"})"},
    {.path = "dynamic-scene submit", .reason = "body needs slots", .args = R"(--body={"slots":[{"x":1}]})"},
    {.path = "dmp create", .reason = "body needs name and locations", .args = R"(--body={"saved_audience_name":"1","location_ids":["1"]})"},
    {.path = "dmp custom-audience lookalike create", .reason = "body needs name and lookalike_spec", .args = R"(--body={"custom_audience_name":"1","lookalike_spec":{"x":1}})"},
    {.path = "dmp custom-audience rule create", .reason = "body needs name, type and rule_spec", .args = R"(--body={"custom_audience_name":"1","audience_type":"1","rule_spec":{"x":1}})"},
    {.path = "file image upload", .reason = "a local image", .args = "--image-file={file}"},
    {.path = "file music upload", .reason = "a local music file", .args = "--music-file={file}"},
    {.path = "file name check", .reason = "a file name", .args = "--file-name=a.mp4"},
    {.path = "file temporarily upload", .reason = "a local file", .args = "--file={file}"},
    {.path = "file video upload", .reason = "a local video", .args = "--video-file={file}"},
    {.path = "playable upload", .reason = "a local ZIP package", .args = "--playable-package={file}"},

    // Reporting, planning and optimisation.
    {.path = "report task create", .reason = "advertiser or --advertiser-ids, checked by the command", .advertiser = Advertiser::OwnCheck, .args = "--query-lifetime"},
    {.path = "report task check", .reason = "short advertiser check of its own", .advertiser = Advertiser::OwnCheck},
    {.path = "report task download", .reason = "raw download; short advertiser check of its own", .advertiser = Advertiser::OwnCheck, .road = Road::Download},
    {.path = "report ad-benchmark get", .reason = "an id filter", .args = "--ad-ids=1"},
    {.path = "report video-performance get", .reason = "a filter", .args = "--ad-ids=1"},
    {.path = "rf inventory estimate", .reason = "audience needs location_ids", .args = "--location-ids=1"},
    {.path = "audience insight info", .reason = "body needs dimensions", .args = R"(--body={"dimensions":["age"]})"},
    {.path = "optimizer rule create", .reason = "body needs a complete rule", .args = kRuleCreateArgs},
    {.path = "optimizer rule update", .reason = "body needs a complete rule with rule_id", .args = kRuleUpdateArgs},
    {.path = "optimizer rule status update", .reason = "operate type from its set", .args = "--operate-type=TURN_ON"},
    {.path = "optimizer rule batch-bind", .reason = "one binding", .args = "--rule-id=1 --dimension=AD --dimension-ids=1 --bind-type=BIND"},
    {.path = "mmm", .reason = "keyed by the request id or the dates", .advertiser = Advertiser::None},
    {.path = "mmm api create", .reason = "accounts named in the body", .advertiser = Advertiser::None, .args = R"(--body={"advertiser_ids":["1"],"request_info":{"x":1}})"},

    {.path = "discovery cml", .reason = "keyed by the business account", .advertiser = Advertiser::None},
    {.path = "discovery trending", .reason = "keyed by the business account", .advertiser = Advertiser::None},

    // Audiences.
    {.path = "segment mapping", .reason = "accounts named in the body", .advertiser = Advertiser::None, .args = R"(--body={"advertiser_ids":["1"],"id_schema":["A"],"batch_data":[[{"id":"x"}]]})"},

    // Raw downloads.
    {.path = "search-ad negative-keyword download", .reason = "raw download", .road = Road::Download},

    // The creator marketplace: keyed by the creator or the marketplace account.
    {.path = "qzo", .reason = "keyed by the creator or the marketplace account", .advertiser = Advertiser::None},
    {.path = "qzo qcm-anchor create", .reason = "body needs the anchor fields", .advertiser = Advertiser::None, .args = R"(--body={"qzo_qcm_account_id":"1","anchor_type":"1","country_code":"1","call_to_action":{"x":1},"anchor_title":"1","anchor_name":"1","upload_type":"1"})"},
    {.path = "qcm", .reason = "keyed by the marketplace account", .advertiser = Advertiser::None},
    {.path = "targeting search", .reason = "short advertiser message from its own check", .advertiser = Advertiser::OwnCheck},
    {.path = "tool vbo-status", .reason = "objective tested against its set", .args = "--objective-type=WEB_CONVERSIONS"},
    {.path = "tool search-keyword recommend", .reason = "needs one of its three inputs", .args = "--search-queries=x"},
    {.path = "tool interest-keyword recommend", .reason = "needs a seed keyword", .args = "--keyword=x"},
    {.path = "tool contextual-tag list", .reason = "objective tested against its set", .args = "--objective-type=REACH"},
    {.path = "tool content-exclusion list", .reason = "objective tested against its set", .args = "--objective-type=REACH"},

    // Measurement: event bodies keyed by their event source, token only.
    {.path = "pixel track", .reason = "event body keyed by pixel_code", .advertiser = Advertiser::None, .args = R"(--pixel-code=1 --event=1 --body={"context":{"x":1}})"},
    {.path = "pixel batch", .reason = "event body keyed by pixel_code", .advertiser = Advertiser::None, .args = R"(--pixel-code=1 --body={"batch":[{"x":1}]})"},
    {.path = "event track", .reason = "event body keyed by event_source_id", .advertiser = Advertiser::None, .args = R"(--event-source=web --event-source-id=1 --body={"data":[{"x":1}]})"},
    {.path = "custom-conversion create", .reason = "a rule list", .args = R"(--rules=[{"parameter":"p"}])"},
    {.path = "app track", .reason = "body needs quazel_app_id and context", .advertiser = Advertiser::None, .args = R"(--quazel-app-id=1 --body={"context":{"x":1}})"},
    {.path = "app batch", .reason = "body needs quazel_app_id and batch", .advertiser = Advertiser::None, .args = R"(--quazel-app-id=1 --body={"batch":[1]})"},
    {.path = "offline track", .reason = "body needs the event fields", .advertiser = Advertiser::None, .args = R"(--body={"event":"1","event_set_id":"1","context":{"x":1},"properties":{"x":1},"timestamp":1})"},
    {.path = "offline batch", .reason = "body needs event_set_id and batch", .advertiser = Advertiser::None, .args = R"(--body={"event_set_id":"1","batch":[1]})"},
    {.path = "pixel update", .reason = "body needs pixel_name", .args = "--pixel-name=n"},
    {.path = "pixel event create", .reason = "body needs pixel_events", .args = R"(--body={"pixel_events":[{"x":1}]})"},
    {.path = "tool targeting search", .reason = "short advertiser message; search type and objective checked", .advertiser = Advertiser::OwnCheck, .args = "--objective-type=REACH --search-type=FUZZY_SEARCH"},
    {.path = "tool targeting info", .reason = "short advertiser message; GEO needs objective and placements", .advertiser = Advertiser::OwnCheck, .args = "--objective-type=REACH --placements=P"},
    {.path = "tool language", .reason = "short advertiser message from its own check", .advertiser = Advertiser::OwnCheck},
    {.path = "tool bid recommend", .reason = "objective tested against its set", .args = "--objective-type=TRAFFIC"},
    {.path = "tool open-url", .reason = "url type tested against its set", .args = "--url-type=VIDEO"},
    {.path = "tool os-version list", .reason = "OS type tested against its set", .args = "--os-type=IOS"},
    {.path = "tool diagnosis search-health", .reason = "needs an ad group or ad ids", .args = "--adgroup-id=1"},

    // Identities, comments and blocked words.
    {.path = "identity list", .reason = "short advertiser check of its own", .advertiser = Advertiser::OwnCheck},
    {.path = "identity info", .reason = "short advertiser check of its own", .advertiser = Advertiser::OwnCheck},
    {.path = "identity video list", .reason = "short advertiser check of its own", .advertiser = Advertiser::OwnCheck},
    {.path = "identity video info", .reason = "one of --item-id / --item-ids", .args = "--item-id=1"},
    {.path = "identity native-series list", .reason = "identity type from its set", .args = "--identity-type=QZ_USER"},
    {.path = "flarix-ad recommend", .reason = "keyed by the marketplace account", .advertiser = Advertiser::None},
    {.path = "blockedword task download", .reason = "raw download", .road = Road::Download},

    // Instant pages, mock leads, form libraries and leads: an ad account or a BC form library.
    {.path = "page get", .reason = "advertiser or --library-id, checked by the query", .advertiser = Advertiser::OwnCheck},
    {.path = "page lead-mock", .reason = "advertiser, library or page, checked by the request", .advertiser = Advertiser::OwnCheck},
    {.path = "page library get", .reason = "the token's form libraries", .advertiser = Advertiser::None},
    {.path = "page library transfer", .reason = "advertiser checked with the body's required keys", .advertiser = Advertiser::OwnCheck, .args = "--request-id=1"},
    {.path = "lead", .reason = "advertiser or --library-id, checked by the command in flag terms", .advertiser = Advertiser::None},
};
// clang-format on

// The entry of a command: its own, else the one of its closest listed group.
const Departure* departureOf(std::string_view path) {
  const Departure* best = nullptr;
  for (const Departure& d : kDepartures) {
    bool covers = path == d.path || (path.starts_with(d.path) && path[d.path.size()] == ' ');
    if (covers && (best == nullptr || d.path.size() > best->path.size())) best = &d;
  }
  return best;
}

constexpr std::string_view kTableHint =
    "\n  (a command that departs from the common road belongs in kDepartures of tests/cli/conformance_test.cpp, "
    "with the reason)";

// ---- The commands --------------------------------------------------------------------------

struct ApiCommand {
  std::string path;  // "ad get"
  const cli::Command* cmd = nullptr;
  Departure how;     // the departure, or the common road
};

void collect(const cli::Command& c, const std::string& path, std::vector<ApiCommand>& out) {
  if (c.run != nullptr && !path.empty()) {
    const Departure* d = departureOf(path);
    out.push_back({path, &c, d ? *d : Departure{.path = {}, .reason = "common road"}});
  }
  for (const cli::Command* child : c.children) {
    // `help` and `completion` come with the runtime and send nothing.
    if (cli::tree::generated(*child)) continue;
    std::string_view use = child->use;
    std::string name(use.substr(0, use.find(' ')));
    collect(*child, path.empty() ? name : path + " " + name, out);
  }
}

// Every runnable command of the tree, in tree order.
const std::vector<ApiCommand>& allCommands() {
  static const std::vector<ApiCommand> all = [] {
    std::vector<ApiCommand> v;
    collect(qz::cmd::Root(), "", v);
    return v;
  }();
  return all;
}

// The commands each check applies to.
std::vector<ApiCommand> sending() {
  std::vector<ApiCommand> v;
  for (const ApiCommand& c : allCommands())
    if (c.how.road != Road::SendsNothing) v.push_back(c);
  return v;
}

// ---- Placeholders --------------------------------------------------------------------------

bool hasRequiredTextFlag(const cli::Command& c, std::string_view name) {
  return std::any_of(c.flags.begin(), c.flags.end(), [&](const cli::Flag* f) {
    return f->name == name && f->required && f->kind == cli::FlagKind::String;
  });
}

bool namesInputFile(std::string_view name) {
  return name == "file" || name.ends_with("-file") || name.ends_with("file-path");
}
bool namesOutputFile(std::string_view name) { return name == "out" || name.ends_with("-out"); }

std::vector<std::string> words(std::string_view text) {
  std::vector<std::string> out;
  for (size_t start = 0; start < text.size();) {
    size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) out.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The command line of one command: its words, each required flag with a placeholder of its
// kind, then the departure's own arguments. Files named by flags live in `dir`.
std::vector<std::string> commandLine(const ApiCommand& c, const TempDir& dir) {
  std::vector<std::string> line = words(c.path);
  const std::string input = (dir.path() / "input.bin").string();
  const std::string output = (dir.path() / "output.bin").string();
  for (const cli::Flag* f : c.cmd->flags) {
    if (!f->required) continue;
    std::string value = "1";
    if (f->kind == cli::FlagKind::Bool) value = "true";
    else if (f->kind == cli::FlagKind::String && namesInputFile(f->name)) value = input;
    else if (f->kind == cli::FlagKind::String && namesOutputFile(f->name)) value = output;
    line.push_back("--" + std::string(f->name) + "=" + value);
  }
  for (std::string word : words(c.how.args)) {
    if (size_t at = word.find("{file}"); at != std::string::npos) word.replace(at, 6, input);
    line.push_back(std::move(word));
  }
  return line;
}

std::string joined(const std::vector<std::string>& words) {
  std::string s = "qzcli";
  for (const auto& w : words) s += " " + w;
  return s;
}

// ---- One fake platform for every command ---------------------------------------------------

class Conformance : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    env_ = new ApiEnv();
    env_->dir().file("input.bin", "placeholder\n");  // the small file of input file flags
  }
  static void TearDownTestSuite() {
    delete env_;
    env_ = nullptr;
  }

  ApiEnv& env() { return *env_; }

  // Runs one command with the environment changed by `edit` (variables set to "" are
  // removed); returns its command line, the result, the requests it sent and whether it wrote
  // the file its output flag names.
  struct Outcome {
    std::string line;
    RunResult r;
    std::vector<Request> sent;
    bool wrote = false;
  };
  Outcome runCommand(const ApiCommand& c, const std::function<void(std::map<std::string, std::string>&)>& edit = {},
                     const std::vector<std::string>& extra = {}) {
    RunOptions opts;
    opts.env = env().env();
    if (edit) edit(opts.env);
    std::erase_if(opts.env, [](const auto& kv) { return kv.second.empty(); });
    const size_t before = env().server().requests().size();
    std::vector<std::string> args = commandLine(c, env().dir());
    args.insert(args.end(), extra.begin(), extra.end());
    Outcome o;
    o.line = joined(args);
    o.r = run(args, opts);
    auto all = env().server().requests();
    o.sent.assign(all.begin() + static_cast<long>(before), all.end());
    o.wrote = std::filesystem::remove(env().dir().path() / "output.bin");
    return o;
  }

 private:
  static ApiEnv* env_;
};

ApiEnv* Conformance::env_ = nullptr;

// Stderr without the notes a command may write before sending: the announcement of a
// generated request id and the DISABLE default of the create commands.
std::string withoutNotes(std::string_view err) {
  static const std::string kDisable =
      "operation_status defaulted to DISABLE for safety (use --operation-status=ENABLE to launch)\n";
  for (;;) {
    if (err.starts_with("auto-generated request_id: ")) err.remove_prefix(std::min(err.find('\n') + 1, err.size()));
    else if (err.starts_with(kDisable)) err.remove_prefix(kDisable.size());
    else return std::string(err);
  }
}

// "Get ads (GET /ad/get/)" -> GET and /ad/get/; empty when the short help names no endpoint.
std::pair<std::string, std::string> endpointOf(std::string_view shortHelp) {
  static const std::regex re(R"(\((GET|POST) (/[^ ,)]*))");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_search(shortHelp.begin(), shortHelp.end(), m, re)) return {};
  return {m[1].str(), m[2].str()};
}

TEST_F(Conformance, TableNamesRegisteredCommands) {
  const auto& all = allCommands();
  for (const Departure& d : kDepartures) {
    bool found = std::any_of(all.begin(), all.end(), [&](const ApiCommand& c) { return departureOf(c.path) == &d; });
    EXPECT_TRUE(found) << "kDepartures lists \"" << d.path << "\", which covers no runnable command: remove it";
    EXPECT_EQ(departureOf(d.path), &d) << "kDepartures lists \"" << d.path << "\" twice";
    EXPECT_FALSE(d.reason.empty()) << d.path << ": give the reason";
  }
  // The walk reaches the whole tree, nested groups included.
  EXPECT_GT(sending().size(), 90u);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                          [](const ApiCommand& c) { return c.path == "auvana material material-report breakdown"; }));
}

// Every runnable command names whom it acts for, itself or through a group above it (the
// runtime's own `help` and `completion` included): nothing is taken by default. A user token is
// read from a text flag the command declares.
void eachRunnable(const cli::Node& n, const std::string& path,
                  const std::function<void(const cli::Node&, const std::string&)>& fn) {
  if (n.run != nullptr) fn(n, path);
  for (const cli::Node* child : n.children())
    eachRunnable(*child, path + " " + std::string(cli::tree::name(*child)), fn);
}

TEST_F(Conformance, EveryCommandNamesWhomItActsFor) {
  const cli::Node& root = qz::cmd::Tree();
  size_t seen = 0;
  eachRunnable(root, std::string(cli::tree::name(root)), [&](const cli::Node& n, const std::string& path) {
    ++seen;
    const cli::Acting acting = cli::actingAs(root, path);
    EXPECT_TRUE(acting.access != cli::Access::Unset)
        << path << " names no access: give it one (.access), or its group (QZ_GROUP_ACTING)";
    if (acting.access != cli::Access::UserToken) return;
    bool declared = false;
    for (size_t i = 0; i < n.flagCount(); ++i)
      declared = declared || (n.flagName(i) == acting.userToken.name() && n.flag(i).kind == cli::FlagKind::String);
    EXPECT_TRUE(declared) << path << " acts with a user token, but declares no text flag --"
                          << acting.userToken.name() << " (the flag .userToken names, on it or its group)";
  });
  EXPECT_GT(seen, allCommands().size());  // the runtime's commands too
}

// The access a command's entry in the table stands for, by name.
std::string_view accessOf(const Departure& how) {
  if (how.road == Road::SendsNothing) return "Local";
  switch (how.token) {
    case Token::Marketing: return how.advertiser == Advertiser::Guard ? "Advertiser" : "Client";
    case Token::User: return "UserToken";
    case Token::None: return "App";
  }
  return "?";
}
std::string_view nameOf(cli::Access a) {
  switch (a) {
    case cli::Access::Unset: return "Unset";
    case cli::Access::Local: return "Local";
    case cli::Access::Advertiser: return "Advertiser";
    case cli::Access::Client: return "Client";
    case cli::Access::UserToken: return "UserToken";
    case cli::Access::App: return "App";
  }
  return "?";
}

// What the checks below find by running each command, its descriptor says: the accesses and
// the table agree.
TEST_F(Conformance, AccessAgreesWithTheTable) {
  for (const ApiCommand& c : allCommands())
    EXPECT_EQ(nameOf(cli::actingAs(qz::cmd::Tree(), "qzcli " + c.path).access), accessOf(c.how))
        << c.path << " (" << c.how.reason << ")" << kTableHint;
}

TEST_F(Conformance, MissingTokenGivesTheGuidance) {
  env().server().onAny(Reply::apiError(40001, "bad thing", "rid-1"));
  TempDir emptyConfig;
  for (const ApiCommand& c : sending()) {
    auto [line, r, sent, wrote] = runCommand(c, [&](auto& e) {
      e["QUAZEL_ACCESS_TOKEN"] = "";
      e["QUAZEL_ADVERTISER_ID"] = "";
      e["XDG_CONFIG_HOME"] = emptyConfig.path().string();
    });
    SCOPED_TRACE(line);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    if (c.how.token != Token::Marketing) {
      EXPECT_EQ(r.err.find("QZCLI_TOKEN_MISSING"), std::string::npos)
          << r.err << "listed as not needing the marketing token" << kTableHint;
      continue;
    }
    // A command's own text flag --advertiser-id stands in for the global one.
    const std::string advertiser = hasRequiredTextFlag(*c.cmd, "advertiser-id") ? "1" : "";
    EXPECT_EQ(r.err, "Error: " + cli::missingTokenGuidance(advertiser) + "\n")
        << "expected the missing-token guidance (NewClient first)" << kTableHint;
    EXPECT_TRUE(sent.empty()) << sent.size() << " request(s) sent without a token";
  }
}

TEST_F(Conformance, AdvertiserGuardOnOneAdAccount) {
  const std::string guard =
      "Error: advertiser_id is required: pass --advertiser-id, set QUAZEL_ADVERTISER_ID, or run `qzcli auth set "
      "--advertiser-id=...`\n";
  env().server().onAny(Reply::apiError(40001, "bad thing", "rid-1"));
  for (const ApiCommand& c : sending()) {
    auto [line, r, sent, wrote] = runCommand(c, [](auto& e) { e["QUAZEL_ADVERTISER_ID"] = ""; });
    SCOPED_TRACE(line);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    switch (c.how.advertiser) {
      case Advertiser::Guard:
        EXPECT_EQ(r.err, guard) << "expected the advertiser guard (RequireAdvertiserID right after NewClient); "
                                   "a command that checks the advertiser itself is listed as OwnCheck, one keyed "
                                   "by something else as None"
                                << kTableHint;
        EXPECT_TRUE(sent.empty()) << sent.size() << " request(s) sent without an advertiser";
        break;
      case Advertiser::OwnCheck:
        EXPECT_TRUE(r.err.starts_with("Error: ") && r.err.find("advertiser_id") != std::string::npos && r.err != guard)
            << r.err << "listed as checking the advertiser itself" << kTableHint;
        EXPECT_TRUE(sent.empty()) << sent.size() << " request(s) sent without an advertiser";
        break;
      case Advertiser::None:
        EXPECT_FALSE(r.err.starts_with("Error: advertiser_id is required"))
            << r.err << "listed as not acting on one ad account" << kTableHint;
        break;
    }
  }
}

TEST_F(Conformance, PlatformErrorPassesThrough) {
  env().server().onAny(Reply::apiError(40001, "bad thing", "rid-1"));
  for (const ApiCommand& c : sending()) {
    auto [line, r, sent, wrote] = runCommand(c);
    SCOPED_TRACE(line);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    if (c.how.road == Road::RefusedLocally) {
      EXPECT_TRUE(r.err.starts_with("Error: ")) << r.err;
      EXPECT_TRUE(sent.empty()) << "listed as refusing the placeholders, yet it sent a request: "
                                   "remove it from kDepartures (or correct its road)";
      continue;
    }
    EXPECT_EQ(withoutNotes(r.err), "Error: quazel api error: code=40001 message=\"bad thing\" request_id=rid-1\n")
        << "the placeholders were refused locally (give the command its input in `args`, or list it as "
           "RefusedLocally) or the error was rewritten"
        << kTableHint;
    EXPECT_EQ(sent.size(), 1u) << "one request expected" << kTableHint;
    EXPECT_FALSE(wrote) << "a failed command wrote its output file";
    if (sent.empty()) continue;
    // The request carries its token and goes where the short help says.
    switch (c.how.token) {
      case Token::Marketing: EXPECT_EQ(sent[0].header("Access-Token"), kTestToken); break;
      case Token::User: EXPECT_EQ(sent[0].header("Access-Token"), "1") << "the --qz-access-token placeholder"; break;
      case Token::None: EXPECT_FALSE(sent[0].hasHeader("Access-Token")) << sent[0].header("Access-Token"); break;
    }
    auto [method, path] = endpointOf(c.cmd->short_help);
    if (!method.empty()) {
      EXPECT_EQ(sent[0].method, method) << c.cmd->short_help;
      EXPECT_EQ(sent[0].path, path) << c.cmd->short_help;
    }
  }
}

TEST_F(Conformance, AnswerThatIsNotJSON) {
  env().server().onAny(Reply::raw(200, "application/json", "not json"));
  const std::string parseError = "invalid character 'o' in literal null (expecting 'u')";
  for (const ApiCommand& c : sending()) {
    if (c.how.road == Road::RefusedLocally) continue;  // PlatformErrorPassesThrough covers it
    auto [line, r, sent, wrote] = runCommand(c);
    SCOPED_TRACE(line);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    const std::string want = c.how.road == Road::Download
                                 ? "Error: decode JSON envelope: " + parseError + " body=not json\n"
                                 : "Error: decode response (status=200): " + parseError + " body=not json\n";
    EXPECT_EQ(withoutNotes(r.err), want) << kTableHint;
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_FALSE(wrote) << "a failed command wrote its output file";
  }
}

// Every command that writes a file names it once when the disk is full, in both output modes,
// whether the file comes as the answer itself or inside the envelope.
TEST_F(Conformance, EveryFileWriteNamesAFullDiskOnce) {
  const std::string want = "Error: write /dev/full: no space left on device\n";
  const Reply answers[] = {Reply::raw(200, "text/csv", "a,b\n"), Reply::ok(R"({"csv":"a,b\n"})")};
  size_t writers = 0;
  for (const ApiCommand& c : sending()) {
    const auto out = std::find_if(c.cmd->flags.begin(), c.cmd->flags.end(),
                                  [](const cli::Flag* f) { return namesOutputFile(f->name); });
    if (out == c.cmd->flags.end()) continue;
    ++writers;
    for (const bool human : {false, true}) {
      std::vector<std::string> extra = {"--" + std::string((*out)->name) + "=/dev/full"};
      if (human) extra.push_back("--human");
      bool reached = false;
      for (const Reply& answer : answers) {
        env().server().onAny(answer);
        auto [line, r, sent, wrote] = runCommand(c, {}, extra);
        SCOPED_TRACE(line);
        if (r.err.find("/dev/full") == std::string::npos) continue;
        reached = true;
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, want);
      }
      EXPECT_TRUE(reached) << c.path << (human ? " --human" : "") << ": no answer reached the file";
    }
  }
  EXPECT_GE(writers, 5u);  // the downloads and the exports
}

// Every record an answer decodes into has a name of its own: data of another kind fails
// naming the record, its list's element or its map's value, never a nameless "record".
TEST_F(Conformance, DecodeErrorsNameTheirRecords) {
  env().server().onAny(Reply::ok("[true]"));
  size_t failed = 0;
  for (const ApiCommand& c : sending()) {
    if (c.how.road != Road::Envelope) continue;
    auto [line, r, sent, wrote] = runCommand(c);
    SCOPED_TRACE(line);
    if (r.err.find("json: cannot unmarshal") != std::string::npos) ++failed;
    for (std::string_view nameless : {"type record", "]record", "field record."})
      EXPECT_EQ(r.err.find(nameless), std::string::npos) << r.err;
  }
  EXPECT_GT(failed, 90u);  // most commands decode what they are answered
}

}  // namespace
}  // namespace qz::test
