// Zupas: the mini games and short drama series registered under an advertiser.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::zupas {

// One entry of the list answer. Every field is kept as text except region_codes, which is a list
// of codes.
struct Zupas {
  std::string zupas_id, zupas_name, zupas_icon_url, zupas_status, zupas_type;
  std::vector<std::string> region_codes;
};
QZ_JSON(Zupas, zupas_id, zupas_name, zupas_icon_url, zupas_status, zupas_type, region_codes)

using PageInfo = core::PageInfo;

struct ListResponse {
  std::vector<Zupas> list;
  // Left empty when the answer has no page information.
  std::optional<PageInfo> page_info;
};
QZ_JSON(ListResponse, list, page_info)

Result<core::Query> BuildListQuery(std::string_view advertiserID, int64_t page, int64_t pageSize);
// Fails before any request is sent when the query cannot be built, for example when the advertiser
// ID is empty.
Result<core::Answer<ListResponse>> List(const core::Client& c, std::string_view advertiserID, int64_t page,
                                        int64_t pageSize);

}  // namespace qz::api::zupas
