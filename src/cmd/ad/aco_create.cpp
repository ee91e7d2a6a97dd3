/*
 * Defines `ad aco create`, which takes the ACO request body whole as JSON from inline text, stdin
 * or a file. The --adgroup-id flag is handed to cli::runBody as an override of the body's
 * adgroup_id, along with the required-field rules, the create endpoint and a note. runBody handles
 * the dry run, the sending and the printing of the answer.
 */
#include "cli/command.hpp"
#include "cmd/ad/aco.hpp"

namespace qz::cmd::ad {

namespace aco_create {

constexpr std::string_view kLong = R"(Create Smart Creative (ACO) ads.

The body has many nested object lists (media_info_list, title_list, call_to_action_list,
deeplink_list, display_name_list, page_list, card_list, landing_page_urls, common_material),
so it is given whole as JSON.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Flag overrides (priority: flag > body):
  --advertiser-id   Global flag, always overrides
  --adgroup-id      Override body's adgroup_id

Use --dry-run to print the merged body and exit without calling the API.

Notes:
  - The response is a MOCK (an echo of the request): call 'qzcli ad aco get' with the
    ad group ids 2-3 seconds later for the real materials.
  - Max 450 ACO ads per call; max 5000 ads per advertiser per day.
  - Supported objectives: APP_PROMOTION, WEB_CONVERSIONS, TRAFFIC, LEAD_GENERATION.

Example:
  cat > aco.json <<'JSON'
  {
    "media_info_list": [{"media_info": {"video_info": {"video_id": "v10033g50000"},
                                        "image_info": [{"web_uri": "ad-site-i18n-sg/202401015d0d"}]}}],
    "title_list": [{"title": "Try it today"}],
    "landing_page_urls": [{"landing_page_url": "https://example.com"}],
    "common_material": {"identity_type": "CUSTOMIZED_USER", "identity_id": "7000000000000000000",
                        "is_smart_creative": true}
  }
  JSON
  qzcli ad aco create --body-from-file=aco.json --adgroup-id=123 --dry-run)";

// The fields the body must carry come from the API layer's list for this endpoint.
constexpr cli::BodyRules kRules{.required = api::ad::acoCreateRequiredFields};

Status run(cli::Ctx& ctx) {
  // The override is built from the flag on every run; the final text is the note for the echoed
  // answer, which is a mock of the request rather than the stored ads.
  return cli::runBody(ctx, kRules, {body::text("adgroup_id", ctx.str(kACOAdgroupID))}, api::ad::CreateACO,
                      "ACO ad create call accepted (response is a MOCK; call 'qzcli ad aco get' in 2-3s for real data)");
}

}  // namespace aco_create

// Advertiser access is the opening that requires both a token and an advertiser id.
QZ_COMMAND(acoCreateCmd, {
    .use = "create",
    .short_help = "Create Smart Creative ads (POST /ad/aco/create/)",
    .long_help = aco_create::kLong,
    .flags = kACOWriteFlags,
    .run = aco_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ad
