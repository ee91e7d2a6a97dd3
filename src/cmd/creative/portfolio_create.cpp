/*
 * Creates a creative portfolio from a JSON body given whole, rather than through per-field flags.
 * run hands the shared body flags' context, the required-field rules and the CreatePortfolio call
 * to cli::runBody. It also passes a callback that reports the created id.
 */
#include "api/creative/creative.hpp"
#include "cli/body_command.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::creative {

namespace portfolio_create {

constexpr const cli::Flag* kFlags[] = {&cli::kBody, &cli::kBodyFromFile, &cli::kDryRun};

constexpr std::string_view kLong = R"(Create a creative portfolio (an interactive add-on of an ad).

The body has 50+ fields with deep nesting (a portfolio_content array whose entries may hold
sticker_param, badge_position, slide_dimension and showcase_products), so it is given whole
as JSON. The global advertiser id is merged into it.

Body sources (pick one):
  --body='{...}'          Inline JSON
  --body=-                Read JSON from stdin
  --body-from-file=PATH   Read JSON from a file

  --dry-run               Print the merged body and exit without calling the API

Supported creative_portfolio_type values:
  CTA, CARD, WEB_INFO_CARD, DOWNLOAD_CARD, INVENTORY_CARD, PRODUCT_CARD, PRODUCT_TILE,
  STICKER, PREMIUM_BADGE, GESTURE, SUPER_LIKE
Default: CTA.

Example (display card):
  cat > card.json <<'JSON'
  {
    "creative_portfolio_type": "CARD",
    "portfolio_content": [{"card_type": "IMAGE", "image_id": "ad-site-i18n-sg/202501015d0d"}]
  }
  JSON
  qzcli creative portfolio create --body-from-file=card.json --dry-run)";

// The required field names come from the API layer's portfolioCreateRequiredFields, so that list
// lives beside the request type rather than in this command.
constexpr cli::BodyRules kRules{.required = api::creative::portfolioCreateRequiredFields};

Status run(cli::Ctx& ctx) {
  // The callback announces the id on stderr, prints the bare id on stdout, and returns an empty
  // Status as success.
  return cli::runBody(ctx, kRules, {}, api::creative::CreatePortfolio, [](const auto& r) {
    gofmt::errf("creative_portfolio created: %s\n", r.creative_portfolio_id);
    io::outln(r.creative_portfolio_id);
    return Status{};
  });
}

}  // namespace portfolio_create

QZ_COMMAND(portfolioCreateCmd, {
    .use = "create",
    .short_help = "Create a creative portfolio (POST /creative/portfolio/create/)",
    .long_help = portfolio_create::kLong,
    .flags = portfolio_create::kFlags,
    .run = portfolio_create::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
