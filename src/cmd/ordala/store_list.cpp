/*
 * Lists every shop the session's advertiser can reach, with its availability, ownership,
 * authorized BC and target regions. call takes no flags and sends only the advertiser ID. human
 * passes store_list to output::PrintList with an empty-list message and a printer that formats
 * each store.
 */
#include "api/ordala/ordala.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/listing.hpp"
#include "core/output.hpp"

namespace qz::cmd::ordala {

namespace store_list {

constexpr std::string_view kLong = R"(List all Quazel Shops accessible by the advertiser, marking which can be used
for Ordala Campaigns (is_ordala_available=true).

Required:
  --advertiser-id   Advertiser ID (global flag, also resolves from env/config)

Example:
  qzcli ordala store list)";

// The Ctx parameter is unnamed because this command declares no flags of its own.
Result<core::Answer<api::ordala::StoreListResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::ordala::ListStore(s.client, s.settings.AdvertiserID);
}

Status human(const api::ordala::StoreListResponse& resp) {
  // output::NoFooter is used here, where the paged listings in this program pass
  // output::Page(resp.page_info).
  return output::PrintList(resp.store_list, "no Quazel Shops accessible by this advertiser", output::NoFooter{},
                           [](const api::ordala::OrdalaStore& st) {
                             // The two booleans are printed with %t and the region code list whole
                             // with %v. The store name is cut to 30 characters.
                             gofmt::outf("%s  %s  status=%s  ordala=%t  owner_bc=%t  bc=%s  regions=%v\n",
                                         st.store_id, output::Truncate(st.store_name, 30), st.store_status,
                                         st.is_ordala_available, st.is_owner_bc, st.store_authorized_bc_id,
                                         st.targeting_region_codes);
                           });
}

}  // namespace store_list

QZ_COMMAND(storeListCmd, {
    .use = "list",
    .short_help = "List Quazel Shops the advertiser can access (GET /ordala/store/list/)",
    .long_help = store_list::kLong,
    .run = cli::Answered<store_list::call, store_list::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::ordala
