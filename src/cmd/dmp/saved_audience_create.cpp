/*
 * Implements `dmp create`, which makes a saved audience from a JSON body. run hands cli::runBody
 * the required-field rules, one override built from --saved-audience-name,
 * api::dmp::CreateSavedAudience and a printer for the SavedAudienceSummary. Per the help text, the
 * advertiser ID and the name flag are merged into the body with flags taking precedence, and a dry
 * run prints the merged body.
 */
#include "api/dmp/dmp.hpp"
#include "cli/body_command.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::dmp {

namespace saved_audience_create {

// This flag is read with ctx.str and becomes the saved_audience_name field through body::text. It
// is the only flag of the body-based dmp commands that maps to a body key.
constexpr cli::Flag kName{.name = "saved-audience-name", .usage = "Overrides the body's saved_audience_name"};
constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &kName, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a Saved Audience: a stored set of targeting settings.

A saved audience has more than 17 fields, including a nested actions list
(action_category_ids, action_scene, action_period, video_user_actions), so it is given
as a whole JSON body; --advertiser-id and --saved-audience-name are merged into it,
and flags win over the body. An ad account holds at most 400 saved audiences.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

Optional:
  --saved-audience-name   Overrides the body's saved_audience_name
  --dry-run               Print the merged body and exit

Required top-level keys:
  advertiser_id, saved_audience_name, location_ids

Example body (look up the ids with 'tool targeting search', 'tool interest-category'
and 'tool device-model'):
  cat > saved.json <<'JSON'
  {
    "saved_audience_name": "US women 25-44",
    "location_ids": ["6252001"],
    "languages": ["en"],
    "gender": "GENDER_FEMALE",
    "age_groups": ["AGE_25_34", "AGE_35_44"],
    "interest_category_ids": ["15"],
    "operating_systems": ["ANDROID"],
    "min_android_version": "9.0",
    "device_price_ranges": [200, 600],
    "actions": [{
      "action_scene": "CREATOR_RELATED",
      "action_period": 15,
      "video_user_actions": ["FOLLOWING"],
      "action_category_ids": ["1"]
    }]
  }
  JSON
  qzcli dmp create --body-from-file=saved.json --saved-audience-name="US women 25-44 v2" --dry-run)";

// savedAudienceRequiredFields supplies the required keys. The help text names them as
// advertiser_id, saved_audience_name and location_ids.
constexpr cli::BodyRules kRules{.required = api::dmp::savedAudienceRequiredFields};

Status run(cli::Ctx& ctx) {
  // body::text pairs the saved_audience_name key with the flag value. In the help example,
  // --saved-audience-name="US women 25-44 v2" replaces the body's "US women 25-44".
  return cli::runBody(ctx, kRules, {body::text("saved_audience_name", ctx.str(kName))},
                      api::dmp::CreateSavedAudience, [](const api::dmp::SavedAudienceSummary& r) {
                        gofmt::errf("saved audience created: %s\n", r.saved_audience_id);
                        // Unlike the other create commands, stdout gets the bare saved_audience_id
                        // through io::outln, with no key= prefix.
                        io::outln(r.saved_audience_id);
                        return Status{};
                      });
}

}  // namespace saved_audience_create

QZ_COMMAND(savedAudienceCreateCmd, {
    .use = "create",
    .short_help = "Create a Saved Audience (POST /dmp/saved_audience/create/)",
    .long_help = saved_audience_create::kLong,
    .flags = saved_audience_create::kFlags,
    .run = saved_audience_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::dmp
