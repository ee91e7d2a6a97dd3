/*
 * Fetches the language list with a GET to /tool/language/ whose only parameter is the advertiser.
 * advertiserQuery, which the other advertiser-only lookups share, rejects an empty ID before any
 * request.
 */
#include "api/tool/tool.hpp"

namespace qz::api::tool {

Result<core::Query> advertiserQuery(std::string_view advertiserID) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID);
  return q.take();
}

Result<core::Answer<ListLanguagesResponse>> ListLanguages(const core::Client& c, std::string_view advertiserID) {
  QZ_TRY_ASSIGN(auto query, advertiserQuery(advertiserID));
  return core::decodeAnswer<ListLanguagesResponse>(c.Get("/tool/language/", query));
}

}  // namespace qz::api::tool
