// CRM event sets (/crm/...).
#pragma once

#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::crm {

// Sent as the JSON body, so the member names are the wire keys; Validate requires both to be
// non-empty.
struct CreateRequest {
  std::string advertiser_id, name;
  Status Validate() const;
};
QZ_JSON(CreateRequest, advertiser_id, name)

struct CreateResponse {
  std::string event_set_id, name, create_time;
};
QZ_JSON(CreateResponse, event_set_id, name, create_time)

struct CRMEventSet {
  // Has the same fields as CreateResponse but is a separate type, used for list entries.
  std::string event_set_id, name, create_time;
};
QZ_JSON(CRMEventSet, event_set_id, name, create_time)

struct ListResponse {
  std::vector<CRMEventSet> crm_event_sets;
};
QZ_JSON(ListResponse, crm_event_sets)

struct ListRequest {
  // These fields have no JSON mapping; BuildListQuery turns them into query parameters and checks
  // only AdvertiserID.
  std::string AdvertiserID, Name;
  std::vector<std::string> EventSetIDs;
};

Result<core::Answer<CreateResponse>> Create(const core::Client& c, const CreateRequest& req);
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req);

}  // namespace qz::api::crm
