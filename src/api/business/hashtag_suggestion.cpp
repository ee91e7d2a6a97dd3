/*
 * Asks for hashtag suggestions for a keyword. The builder requires business_id and then keyword
 * and adds language when given, and the call sends the query by GET and decodes the reply.
 */
#include "api/business/business.hpp"

namespace qz::api::business {

Result<core::Query> BuildHashtagSuggestionQuery(const HashtagSuggestionRequest& req) {
  if (req.BusinessID.empty()) return fail("business_id is required");
  if (req.Keyword.empty()) return fail("keyword is required");
  core::QueryBuilder q;
  // Language goes through text rather than set, which makes it the only optional key here.
  q.set("business_id", req.BusinessID).set("keyword", req.Keyword).text("language", req.Language);
  return q.take();
}

Result<core::Answer<HashtagSuggestionResponse>> GetHashtagSuggestions(const core::Client& c,
                                                                      const HashtagSuggestionRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildHashtagSuggestionQuery(req));
  return core::decodeAnswer<HashtagSuggestionResponse>(c.Get("/business/hashtag/suggestion/", query));
}

}  // namespace qz::api::business
