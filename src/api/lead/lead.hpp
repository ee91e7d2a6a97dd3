// Leads collected by Instant Forms and direct-message conversations, under an ad account or a
// Business Center form library (/lead/...).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::lead {

// The parameters of both endpoints.
struct FieldGetRequest {
  std::string LeadSource, AdvertiserID, LibraryID, PageID;
};
struct GetRequest {
  std::string LeadSource, AdvertiserID, LibraryID, PageID;
};

struct FieldMetaData {
  std::string create_time, page_id, page_name, page_url;
};
QZ_JSON_OMITEMPTY(FieldMetaData, create_time, page_id, page_name, page_url)

// The question keys of a form: what to look up in a lead's lead_data.
struct FieldGetResponse {
  std::vector<std::string> fields;
  std::optional<FieldMetaData> meta_data;
};
QZ_JSON_FIELDS(FieldGetResponse, QZ_JSON_KEY("fields", fields), QZ_JSON_KEY("meta_data", meta_data, json::kOmitEmpty))

struct LeadMetaData {
  std::string lead_source, lead_id, page_id, campaign_id, campaign_name, adgroup_id, adgroup_name, ad_id, ad_name,
      create_time;
};
QZ_JSON_OMITEMPTY(LeadMetaData, lead_source, lead_id, page_id, campaign_id, campaign_name, adgroup_id, adgroup_name,
                  ad_id, ad_name, create_time)

// A lead's answers by question key, each value as the platform wrote it.
struct GetResponse {
  json::OrderedMap<json::Raw> lead_data;
  std::optional<LeadMetaData> meta_data;
};
QZ_JSON_OMITEMPTY(GetResponse, lead_data, meta_data)

// "lead_source is required", then lead_source and the other keys that are not empty.
Result<core::Query> BuildFieldGetQuery(const FieldGetRequest& req);
Result<core::Answer<FieldGetResponse>> GetFields(const core::Client& c, const FieldGetRequest& req);
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);

}  // namespace qz::api::lead
