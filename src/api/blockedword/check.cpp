/*
 * Checks a list of words for one advertiser. Both the advertiser_id and at least one word are
 * required before the query is built, and the answer's data is decoded only when present.
 */
#include "api/blockedword/blockedword.hpp"

namespace qz::api::blockedword {

Result<core::Query> BuildCheckQuery(const std::string& advertiserID, const std::vector<std::string>& words) {
  if (advertiserID.empty()) return fail("advertiser_id is required");
  if (words.empty()) return fail("blocked_words is required");
  core::QueryBuilder q;
  q.set("advertiser_id", advertiserID).list("blocked_words", words);
  return q.take();
}

Result<core::Answer<CheckResponse>> Check(const core::Client& c, const std::string& advertiserID,
                                          const std::vector<std::string>& words) {
  QZ_TRY_ASSIGN(auto query, BuildCheckQuery(advertiserID, words));
  return core::decodeAnswer<CheckResponse>(c.Get("/blockedword/check/", query), core::DataPolicy::WhenPresent);
}

}  // namespace qz::api::blockedword
