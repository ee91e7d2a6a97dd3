// Search-ad negative keywords (/search_ad/negative_keyword/...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"
#include "core/download.hpp"

namespace qz::api::search_ad {

// A shared path constant: DownloadNegativeKeywords passes it to download::Get, while the other
// calls spell their paths inline.
inline constexpr std::string_view kNegativeKeywordDownloadPath = "/search_ad/negative_keyword/download/";

// One keyword to add. Validate rejects an empty name, while match_type is optional and dropped
// from the JSON when empty.
struct NegativeKeywordCreate {
  std::string name;
  std::string match_type;
};
QZ_JSON_FIELDS(NegativeKeywordCreate, QZ_JSON_KEY("name", name),
               QZ_JSON_KEY("match_type", match_type, json::kOmitEmpty))

struct NegativeKeywordAddRequest {
  std::string advertiser_id;
  std::string object_type;
  // Add takes several object ids, whereas delete, update, get and download each address a single
  // object_id.
  std::vector<std::string> object_ids;
  // Optional, so leaving it unset stays distinct from an explicit false.
  std::optional<bool> replace;
  std::vector<NegativeKeywordCreate> keywords;

  Status Validate() const;
};
// Only replace is marked kOmitEmpty; the other keys are always written, and Validate requires each
// of them to be non-empty.
QZ_JSON_FIELDS(NegativeKeywordAddRequest, QZ_JSON_KEY("advertiser_id", advertiser_id),
               QZ_JSON_KEY("object_type", object_type), QZ_JSON_KEY("object_ids", object_ids),
               QZ_JSON_KEY("replace", replace, json::kOmitEmpty), QZ_JSON_KEY("keywords", keywords))

struct NegativeKeywordDeleteRequest {
  std::string advertiser_id;
  std::string object_type;
  std::string object_id;
  std::vector<std::string> keyword_ids;

  Status Validate() const;
};
QZ_JSON(NegativeKeywordDeleteRequest, advertiser_id, object_type, object_id, keyword_ids)

struct NegativeKeywordUpdateBody {
  // Same shape and JSON keys as NegativeKeywordCreate; NegativeKeywordUpdateRequest::Validate
  // requires the name.
  std::string name;
  std::string match_type;
};
QZ_JSON_FIELDS(NegativeKeywordUpdateBody, QZ_JSON_KEY("name", name),
               QZ_JSON_KEY("match_type", match_type, json::kOmitEmpty))

struct NegativeKeywordUpdateRequest {
  std::string advertiser_id;
  std::string object_type;
  std::string object_id;
  // The keyword being replaced; the answer reports the replacement's id in new_keyword_id.
  std::string old_keyword_id;
  NegativeKeywordUpdateBody keyword;

  Status Validate() const;
};
// Plain QZ_JSON writes every key, and the nested keyword object goes through its own
// QZ_JSON_FIELDS mapping.
QZ_JSON(NegativeKeywordUpdateRequest, advertiser_id, object_type, object_id, old_keyword_id, keyword)

struct NegativeKeyword {
  // One stored keyword; keyword_id is the value that delete's keyword_ids and update's
  // old_keyword_id take.
  std::string keyword_id, name, match_type;
};
QZ_JSON(NegativeKeyword, keyword_id, name, match_type)

using NegativeKeywordPageInfo = core::NamedPageInfo<"NegativeKeywordPageInfo">;

// One page of keywords, with page_info typed by the named NegativeKeywordPageInfo alias of
// core::NamedPageInfo.
struct NegativeKeywordGetResponse {
  std::vector<NegativeKeyword> keywords;
  std::optional<NegativeKeywordPageInfo> page_info;
};
QZ_JSON(NegativeKeywordGetResponse, keywords, page_info)

struct NegativeKeywordUpdateResponse {
  std::string new_keyword_id;
};
QZ_JSON(NegativeKeywordUpdateResponse, new_keyword_id)

Result<core::Query> BuildNegativeKeywordGetQuery(std::string_view advertiserID, std::string_view objectType,
                                                 std::string_view objectID, int64_t page, int64_t pageSize);
// Requires the three ids; page and pageSize reach the query through BuildNegativeKeywordGetQuery's
// positive() calls.
Result<core::Answer<NegativeKeywordGetResponse>> GetNegativeKeywords(const core::Client& c,
                                                                     std::string_view advertiserID,
                                                                     std::string_view objectType,
                                                                     std::string_view objectID, int64_t page,
                                                                     int64_t pageSize);
// Add and delete answers carry no typed result: the raw `data`.
Result<core::Data> AddNegativeKeywords(const core::Client& c, const NegativeKeywordAddRequest& req);
// Returns a typed answer, unlike add and delete.
Result<core::Answer<NegativeKeywordUpdateResponse>> UpdateNegativeKeyword(const core::Client& c,
                                                                          const NegativeKeywordUpdateRequest& req);
Result<core::Data> DeleteNegativeKeywords(const core::Client& c, const NegativeKeywordDeleteRequest& req);

// Requires the same three parameters as the get query, without paging.
Result<core::Query> BuildNegativeKeywordDownloadQuery(std::string_view advertiserID, std::string_view objectType,
                                                      std::string_view objectID);
// The spreadsheet, or the platform's error; a code-0 JSON answer is refused.
// A file answer streams into `out` when that names a file (download::Get); a failed write
// names the file once ("write PATH: no space left on device", "write PATH: open DIR: ...").
Result<download::Downloaded> DownloadNegativeKeywords(const core::Client& c, std::string_view advertiserID,
                                                      std::string_view objectType, std::string_view objectID, const std::string& out = "");

}  // namespace qz::api::search_ad
