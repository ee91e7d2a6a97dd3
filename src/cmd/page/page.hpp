// What the `page` commands share (declared once for the group's single unit).
#pragma once

#include <string>

#include "api/page/page.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::page {

inline constexpr cli::Flag kPage{.name = "page", .kind = cli::FlagKind::Int, .usage = "Page number (default 1)"};
inline constexpr cli::Flag kLibraryID{.name = "library-id", .usage = "BC form library ID"};
inline constexpr cli::Flag kLeadSource{.name = "lead-source", .usage = "INSTANT_FORM (default) or DIRECT_MESSAGE"};
inline constexpr cli::Flag kAdAccountIDOneOf{
    .name = "ad-account-id",
    .usage = "Advertiser ID (one of advertiser/library/page is required); falls back to global --advertiser-id"};
inline constexpr cli::Flag kDryRun{.name = "dry-run", .kind = cli::FlagKind::Bool,
                                   .usage = "Print the JSON body that would be sent and exit, without calling the API"};
// Its dry run: the body that would be sent.
inline constexpr cli::DryRunForm kDry{.flag = kDryRun};

// The ad account of a page command: its own --ad-account-id, else the resolved advertiser
// (which may be empty). It applies whatever the command's other identity flags hold; the
// endpoint's own test decides whether enough was given.
inline std::string adAccount(const cli::Ctx& ctx, cli::FlagKey own, const cli::Session& s) {
  const std::string& given = ctx.str(own);
  return given.empty() ? s.settings.AdvertiserID : given;
}

// The line of a mock lead's references (create and get).
inline void printLeadMockMeta(const std::optional<api::page::LeadMockMetaData>& m) {
  if (m)
    gofmt::outf("lead_id=%s page_id=%s campaign=%s adgroup=%s ad=%s\n", m->lead_id, m->page_id, m->campaign_id,
                m->adgroup_id, m->ad_id);
}

}  // namespace qz::cmd::page
