// What the two `lead` commands share: their flags and whose leads they read.
#pragma once

#include <string>

#include "cli/runtime.hpp"
#include "core/require.hpp"

namespace qz::cmd::lead {

inline constexpr cli::Flag kLeadSource{.name = "lead-source", .usage = "REQUIRED. INSTANT_FORM | DIRECT_MESSAGE",
                                       .required = true};
inline constexpr cli::Flag kLibraryID{.name = "library-id", .usage = "BC form library ID (alternative to --advertiser-id)"};
inline constexpr cli::Flag kPageID{.name = "page-id",
                                   .usage = "Instant Form page ID (required when --lead-source=INSTANT_FORM)"};
inline constexpr const cli::Flag* kFlags[] = {&kLeadSource, &kLibraryID, &kPageID};

// Leads live under an ad account or, once migrated, under a BC form library. A given library
// replaces the advertiser (none is sent then, even when one resolves); otherwise the resolved
// advertiser is sent and must not be empty.
inline Result<std::string> advertiserUnlessLibrary(const cli::Ctx& ctx, const cli::Session& s) {
  const std::string& library = ctx.str(kLibraryID);
  QZ_TRY(core::requireAny(
      {{"--advertiser-id (or QUAZEL_ADVERTISER_ID / config)", s.settings.AdvertiserID}, {"--library-id", library}}));
  return library.empty() ? s.settings.AdvertiserID : std::string();
}

}  // namespace qz::cmd::lead
