/*
 * Implements store list. Call forwards the advertiser ID and the optional store-ID and store-type
 * filters to api::store::List. Human prints one line per store, or a note when the account has
 * none. Empty filter flags are passed on as empty strings.
 */
#include "api/store/store.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::store {

namespace list {

constexpr cli::Flag kStoreID{.name = "store-id", .usage = "Filter by Quazel Shop ID"};
constexpr cli::Flag kStoreType{.name = "store-type", .usage = "Filter by store type (QUAZEL_SHOP)"};
constexpr const cli::Flag* kFlags[] = {&kStoreID, &kStoreType};

constexpr std::string_view kLong = R"(List available first-party stores (Quazel Shops) under an ad account.

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)

Optional:
  --store-id     Filter by one Quazel Shop. Store IDs are found with /bc/asset/get/:
                 asset type QUAZEL_SHOP gives the store ID as the asset ID.
  --store-type   Enum: QUAZEL_SHOP. If unset, returns all store types.

Note: one store may be authorized by several Business Centers; the answer names one of
them in store_authorized_bc_id.

Examples:
  qzcli store list
  qzcli store list --store-id=7000000000000000001
  qzcli store list --store-type=QUAZEL_SHOP)";

Result<core::Answer<api::store::ListResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  // Both filters may be empty; kLong says an unset store type returns every store type.
  return api::store::List(s.client, s.settings.AdvertiserID, ctx.str(kStoreID), ctx.str(kStoreType));
}

Status human(const api::store::ListResponse& resp) {
  // Having no stores is not an error: the note goes to the error stream and the command still
  // succeeds.
  if (resp.stores.empty()) {
    io::errln("no stores under this advertiser");
    return {};
  }
  for (const auto& st : resp.stores) {
    // Truncate cuts the name to 30, and %-30s pads shorter names to 30 columns, so the type and
    // later fields line up across rows.
    gofmt::outf("%s  %-30s  %s  bc=%s  regions=%v  code=%s\n", st.store_id, output::Truncate(st.store_name, 30),
                st.store_type, st.store_authorized_bc_id, st.targeting_region_codes, st.store_code);
  }
  return {};
}

}  // namespace list

QZ_COMMAND(listCmd, {
    .use = "list",
    .short_help = "List available first-party stores under an ad account (GET /store/list/)",
    .long_help = list::kLong,
    .flags = list::kFlags,
    .run = cli::Answered<list::call, list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::store
