// Pages of an ad account or a Business Center form library (Instant Forms, storefronts, app
// profile pages, instant pages, shop listing and product pages, pop-up forms), the field schema
// of an Instant Form, mock test leads and the form libraries themselves (/page/...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::page {

using PageInfo = core::PageInfo;

// ---- pages and form fields ----------------------------------------------------------------

struct Page {
  std::string page_id, status, title, preview_url, template_id, template_name;
  std::vector<std::string> supported_objectives;
  std::string thumbnail, create_time, update_time, publish_time, app_id;
  std::optional<bool> has_cpp;
  std::vector<std::string> destination_urls;
  std::string messaging_app_type, messaging_app_account_id, transfer_status, user_id;
  std::optional<bool> is_associated;
  std::string duplicate_id;
};
QZ_JSON_OMITEMPTY(Page, page_id, status, title, preview_url, template_id, template_name, supported_objectives,
                  thumbnail, create_time, update_time, publish_time, app_id, has_cpp, destination_urls,
                  messaging_app_type, messaging_app_account_id, transfer_status, user_id, is_associated, duplicate_id)

struct GetResponse {
  std::vector<Page> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON_FIELDS(GetResponse, QZ_JSON_KEY("list", list), QZ_JSON_KEY("page_info", page_info, json::kOmitEmpty))

// "YYYY-MM-DD HH:MM:SS" (UTC) texts, passed as given.
struct UpdateTimeRange {
  std::string start, end;
};
QZ_JSON_OMITEMPTY(UpdateTimeRange, start, end)

struct GetRequest {
  std::string AdvertiserID, LibraryID;
  int64_t Page = 0, PageSize = 0;
  std::string Status, Title;
  std::optional<UpdateTimeRange> UpdateRange;  // sent as update_time_range
  std::string BusinessType;
  std::vector<std::string> BusinessTypes;
};

struct FieldMetaData {
  std::string page_id, create_time, page_name, page_url;
};
QZ_JSON_OMITEMPTY(FieldMetaData, page_id, create_time, page_name, page_url)

// The fields come as the platform wrote them and are never examined.
struct FieldGetResponse {
  json::Raw fields;
  std::optional<FieldMetaData> meta_data;
};
QZ_JSON_OMITEMPTY(FieldGetResponse, fields, meta_data)

struct FieldGetRequest {
  std::string AdvertiserID, PageID;
};

// "either advertiser_id or library_id is required" before anything else.
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> GetPages(const core::Client& c, const GetRequest& req);
Result<core::Query> BuildFieldGetQuery(const FieldGetRequest& req);
Result<core::Answer<FieldGetResponse>> GetField(const core::Client& c, const FieldGetRequest& req);

// ---- mock leads -----------------------------------------------------------------------------

struct LeadMockCreateRequest {
  std::string lead_source, advertiser_id, library_id, page_id;
  // One of the advertiser, the library and the page; the lead source is the platform's to test.
  Status Validate() const;
};
QZ_JSON_OMITEMPTY(LeadMockCreateRequest, lead_source, advertiser_id, library_id, page_id)

struct LeadMockGetRequest {
  std::string LeadSource, AdvertiserID, LibraryID, PageID;
};

// create_time arrives as a text or a number.
struct LeadMockMetaData {
  std::string lead_source, lead_id, page_id, campaign_id, campaign_name, adgroup_id, adgroup_name, ad_id, ad_name;
  json::Any create_time;
};
QZ_JSON_OMITEMPTY(LeadMockMetaData, lead_source, lead_id, page_id, campaign_id, campaign_name, adgroup_id,
                  adgroup_name, ad_id, ad_name, create_time)

// The test lead: its references and its answers by question key (as received).
struct LeadMockFields {
  std::optional<LeadMockMetaData> meta_data;
  json::OrderedMap<json::Any> lead_data;
};
QZ_JSON_OMITEMPTY(LeadMockFields, meta_data, lead_data)
struct LeadMockCreateResponse : LeadMockFields {};
QZ_JSON_LIKE(LeadMockCreateResponse, LeadMockFields)
struct LeadMockGetResponse : LeadMockFields {};
QZ_JSON_LIKE(LeadMockGetResponse, LeadMockFields)

struct LeadMockDeleteRequest {
  std::string advertiser_id, library_id, lead_id;
  // "lead_id is required", then one of the advertiser and the library.
  Status Validate() const;
};
QZ_JSON_FIELDS(LeadMockDeleteRequest, QZ_JSON_KEY("advertiser_id", advertiser_id, json::kOmitEmpty),
               QZ_JSON_KEY("library_id", library_id, json::kOmitEmpty), QZ_JSON_KEY("lead_id", lead_id))

struct LeadMockDeleteResponse {};
QZ_JSON_FIELDS(LeadMockDeleteResponse)

Result<core::Answer<LeadMockCreateResponse>> CreateLeadMock(const core::Client& c, const LeadMockCreateRequest& req);
// The test of LeadMockCreateRequest::Validate, then the keys that are not empty.
Result<core::Query> BuildLeadMockGetQuery(const LeadMockGetRequest& req);
Result<core::Answer<LeadMockGetResponse>> GetLeadMock(const core::Client& c, const LeadMockGetRequest& req);
Result<core::Answer<LeadMockDeleteResponse>> DeleteLeadMock(const core::Client& c, const LeadMockDeleteRequest& req);

// ---- form libraries ---------------------------------------------------------------------------

struct Library {
  std::string library_id, library_name, advertiser_id, create_time, update_time;
};
QZ_JSON(Library, library_id, library_name, advertiser_id, create_time, update_time)

struct LibraryGetRequest {
  int64_t Page = 0, PageSize = 0;
};

struct LibraryGetResponse {
  std::vector<Library> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON_FIELDS(LibraryGetResponse, QZ_JSON_KEY("list", list), QZ_JSON_KEY("page_info", page_info, json::kOmitEmpty))

struct LibraryTransferRequest {
  std::string advertiser_id, bc_id, request_id;
  // "missing required fields: [advertiser_id bc_id]" naming the empty ones.
  Status Validate() const;
};
QZ_JSON_FIELDS(LibraryTransferRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("request_id", request_id, json::kOmitEmpty))

struct LibraryTransferResponse {
  std::string library_id;
};
QZ_JSON(LibraryTransferResponse, library_id)

Result<core::Query> BuildLibraryGetQuery(const LibraryGetRequest& req);
Result<core::Answer<LibraryGetResponse>> GetLibrary(const core::Client& c, const LibraryGetRequest& req);
Result<core::Answer<LibraryTransferResponse>> TransferLibrary(const core::Client& c, const LibraryTransferRequest& req);

}  // namespace qz::api::page
