// Feature terms (/term/...): an agreement an advertiser signs before using a feature such as
// Lead Generation Ads. Answers are decoded only when they carry `data`.
#pragma once

#include <string>
#include <vector>

#include "core/api.hpp"

namespace qz::api::term {

struct CheckRequest {
  std::string AdvertiserID, TermType;
};

struct CheckResponse {
  bool confirmed = false;
};
QZ_JSON(CheckResponse, confirmed)

struct ConfirmRequest {
  std::string advertiser_id, term_type;
  Status Validate() const;
};
QZ_JSON(ConfirmRequest, advertiser_id, term_type)

struct ConfirmResponse {};
QZ_JSON(ConfirmResponse)

struct GetRequest {
  std::string AdvertiserID, TermType, Lang;
};

struct GetResponse {
  std::vector<std::string> terms;
};
QZ_JSON(GetResponse, terms)

Result<core::Query> BuildCheckQuery(const CheckRequest& req);
Result<core::Answer<CheckResponse>> Check(const core::Client& c, const CheckRequest& req);
Result<core::Answer<ConfirmResponse>> Confirm(const core::Client& c, const ConfirmRequest& req);
Result<core::Query> BuildGetQuery(const GetRequest& req);
Result<core::Answer<GetResponse>> Get(const core::Client& c, const GetRequest& req);

}  // namespace qz::api::term
