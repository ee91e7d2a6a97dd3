/*
 * Fetches one creative portfolio by id. call builds the request from the advertiser id and
 * --creative-portfolio-id. human prints a header line with the id, type and content count, then
 * one indented line per content entry.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace portfolio_get {

constexpr cli::Flag kPortfolioID{.name = "creative-portfolio-id", .usage = "Creative portfolio ID (required)", .required = true};
constexpr const cli::Flag* kFlags[] = {&kPortfolioID};

constexpr std::string_view kLong = R"(Get one creative portfolio by ID.

Required:
  --advertiser-id           Advertiser ID (global flag)
  --creative-portfolio-id   Portfolio ID (from 'creative portfolio create' or 'creative portfolio list')

The response shape varies by portfolio type; JSON output passes it through unchanged.

Example:
  qzcli creative portfolio get --creative-portfolio-id=7000000000000000001)";

Result<core::Answer<api::creative::PortfolioGetResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::creative::PortfolioGetRequest req{
      .AdvertiserID = s.settings.AdvertiserID,
      .CreativePortfolioID = ctx.str(kPortfolioID),
  };
  return api::creative::GetPortfolio(s.client, req);
}

// Only card type, gesture type, image id and title are shown for each entry. The full,
// type-dependent shape is left to the JSON output.
Status human(const api::creative::PortfolioGetResponse& resp) {
  gofmt::outf("id=%s  type=%s  contents=%d\n", resp.creative_portfolio_id, resp.creative_portfolio_type,
              resp.portfolio_content.size());
  // Entries are numbered from 0 in response order, e.g. "[0] card_type=IMAGE ...".
  for (size_t i = 0; i < resp.portfolio_content.size(); ++i) {
    const auto& c = resp.portfolio_content[i];
    gofmt::outf("  [%d] card_type=%s gesture_type=%s image_id=%s title=%s\n", i, c.card_type, c.gesture_type,
                c.image_id, c.title);
  }
  return {};
}

}  // namespace portfolio_get

QZ_COMMAND(portfolioGetCmd, {
    .use = "get",
    .short_help = "Get a creative portfolio by ID (GET /creative/portfolio/get/)",
    .long_help = portfolio_get::kLong,
    .flags = portfolio_get::kFlags,
    .run = cli::Answered<portfolio_get::call, portfolio_get::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
