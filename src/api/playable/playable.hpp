// Playable creatives: upload, validation status, save, list, delete.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::playable {

// Validate requires AdvertiserID and then, depending on the effective upload type, either
// PlayablePackage or FileID; Upload ignores the other of the two.
struct UploadRequest {
  std::string AdvertiserID;
  std::string UploadType;  // empty: UPLOAD_BY_FILE
  // Local ZIP file path; Upload sends its contents as the playable_package form part.
  std::string PlayablePackage;
  std::string FileID;
  Status Validate() const;
};

// Both fields are checked inside the Validate endpoint itself and sent as query parameters, so
// this struct has no Validate method and no JSON form.
struct ValidateRequest {
  std::string AdvertiserID;
  std::string PlayableID;
};

struct SaveRequest {
  std::string advertiser_id;
  std::string playable_id;
  std::string playable_name;
  Status Validate() const;
};
QZ_JSON(SaveRequest, advertiser_id, playable_id, playable_name)

struct GetRequest {
  // Only AdvertiserID is required by BuildGetQuery; every other field is an optional filter.
  std::string AdvertiserID;
  std::string PlayableID;
  std::string PlayableName;
  std::string PlayableURL;
  std::string Status;
  std::string OperationStatus;
  // Page and PageSize stay 0 unless set and go through QueryBuilder::positive.
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct DeleteRequest {
  std::string advertiser_id;
  std::string playable_id;
  Status Validate() const;
};
QZ_JSON(DeleteRequest, advertiser_id, playable_id)

struct UploadResponse {
  std::string playable_id;
};
QZ_JSON(UploadResponse, playable_id)

struct ValidateResponse {
  std::string playable_id, playable_url, playable_orientation, status, fail_message;
};
QZ_JSON(ValidateResponse, playable_id, playable_url, playable_orientation, status, fail_message)

struct SaveResponse {
  std::string playable_id, playable_name, playable_orientation, playable_url, status;
};
QZ_JSON(SaveResponse, playable_id, playable_name, playable_orientation, playable_url, status)

struct PlayableInfo {
  std::string advertiser_id, playable_id, playable_name, playable_orientation, status, playable_url, operation_status;
};
QZ_JSON(PlayableInfo, advertiser_id, playable_id, playable_name, playable_orientation, status, playable_url,
        operation_status)

// Totals arrive as total_number / total_page or as total / total_pages.
struct PageInfo {
  int64_t page = 0, page_size = 0, total_number = 0, total_page = 0, total = 0, total_pages = 0;
  // Example: total_number 0 with total 42 gives 42, and total_number 5 with total 42 gives 5, so a
  // positive total_number always wins.
  int64_t TotalCount() const { return total_number > 0 ? total_number : total; }
  int64_t TotalPagesCount() const { return total_page > 0 ? total_page : total_pages; }
};
QZ_JSON(PageInfo, page, page_size, total_number, total_page, total, total_pages)

struct GetResponse {
  std::vector<PlayableInfo> list;
  // Optional, so check that it holds a value before reading totals.
  std::optional<PageInfo> page_info;
};
QZ_JSON(GetResponse, list, page_info)

struct DeleteResponse {
  std::string playable_id;
};
QZ_JSON(DeleteResponse, playable_id)

Result<core::Answer<UploadResponse>> Upload(const core::Client& c, const UploadRequest& req);
// This endpoint shares its name with the request types' Validate methods; it fetches the
// validation status of an uploaded playable with a GET.
Result<core::Answer<ValidateResponse>> Validate(const core::Client& c, const ValidateRequest& req);
Result<core::Answer<SaveResponse>> Save(const core::Client& c, const SaveRequest& req);
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);
Result<core::Answer<DeleteResponse>> Delete(const core::Client& c, const DeleteRequest& req);

}  // namespace qz::api::playable
