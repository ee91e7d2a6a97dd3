// Catalogs: create, list, rename, delete, migrate, and the catalog-level lookups.
#include "api/catalog/catalog.hpp"

#include "core/body.hpp"
#include "core/gofmt.hpp"
#include "core/require.hpp"

namespace qz::api::catalog {

// Each of the three keys must be filled; the names passed here are the ones an error reports, and
// they match the JSON keys of the body CapitalizeCatalog posts.
Status CapitalizeCatalogRequest::Validate() const {
  return core::requireAll({{"bc_id", bc_id}, {"advertiser_id", advertiser_id}, {"catalog_id", catalog_id}});
}
Status DeleteCatalogRequest::Validate() const {
  return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}});
}
// name is required as well as the two ids, so an update with no name is refused before any
// request.
Status UpdateCatalogRequest::Validate() const {
  return core::requireAll({{"bc_id", bc_id}, {"catalog_id", catalog_id}, {"name", name}});
}

Status ValidateCatalogCreateBody(std::string_view body) {
  // Top-level keys are checked first; only after they pass is the body parsed to look inside
  // catalog_conf.
  QZ_TRY(body::validateBodyHasFields(body, catalogCreateRequiredFields));
  QZ_TRY_ASSIGN(auto root, body::parseObject(body));
  const json::Node* conf = root.find("catalog_conf");
  if (conf == nullptr || !conf->isObject()) return {};
  // Missing conf keys are gathered, not returned one by one, so a catalog_conf lacking both
  // region_code and currency yields one error naming catalog_conf.region_code and
  // catalog_conf.currency.
  std::vector<std::string> missing;
  for (std::string_view key : catalogConfRequiredFields)
    if (json::isEmptyMember(*conf, key)) missing.push_back("catalog_conf." + std::string(key));
  if (!missing.empty()) return fail(gofmt::sprintf("missing required fields: %v", missing));
  return {};
}

Result<core::Answer<GetAvailableCountryResponse>> GetAvailableCountry(const core::Client& c, std::string_view bcID) {
  // bc_id is the only input and is required; the query holds nothing else.
  QZ_TRY(core::requireAll({{"bc_id", bcID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID);
  return core::decodeAnswer<GetAvailableCountryResponse>(c.Get("/catalog/available_country/get/", q.take()));
}

Result<core::Data> CapitalizeCatalog(const core::Client& c, const CapitalizeCatalogRequest& req) {
  QZ_TRY(req.Validate());
  // The request struct itself is marshalled as the body, so its three fields are the keys sent.
  return c.Post("/catalog/capitalize/", json::tryMarshal(req));
}

Result<core::Answer<CatalogCreateSummary>> CreateCatalog(const core::Client& c, std::string_view body) {
  // The body is posted as the caller gave it, not rebuilt, so keys beyond the checked ones reach
  // the platform unchanged.
  QZ_TRY(ValidateCatalogCreateBody(body));
  return core::decodeAnswer<CatalogCreateSummary>(c.Post("/catalog/create/", body));
}

Result<core::Answer<DeleteCatalogResponse>> DeleteCatalog(const core::Client& c, const DeleteCatalogRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<DeleteCatalogResponse>(c.Post("/catalog/delete/", json::tryMarshal(req)));
}

// bc_id and catalog_id, both required: the query of the catalog-level lookups.
Result<core::Query> catalogQuery(std::string_view bcID, std::string_view catalogID) {
  QZ_TRY(core::requireAll({{"bc_id", bcID}, {"catalog_id", catalogID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).set("catalog_id", catalogID);
  return q.take();
}

// Same query as GetLexicon and GetOverview, built by catalogQuery; the three differ only in path
// and answer type.
Result<core::Answer<EventSourceBindGetResponse>> GetEventSourceBind(const core::Client& c, std::string_view bcID,
                                                                    std::string_view catalogID) {
  QZ_TRY_ASSIGN(auto query, catalogQuery(bcID, catalogID));
  return core::decodeAnswer<EventSourceBindGetResponse>(c.Get("/catalog/eventsource_bind/get/", query));
}

Result<core::Query> BuildGetCatalogQuery(std::string_view bcID, std::string_view catalogID, int64_t page,
                                         int64_t pageSize) {
  // Unlike catalogQuery, only bc_id is required here: catalog_id, page and page_size go to the
  // query through text and positive rather than set.
  QZ_TRY(core::requireAll({{"bc_id", bcID}}));
  core::QueryBuilder q;
  q.set("bc_id", bcID).text("catalog_id", catalogID).positive("page", page).positive("page_size", pageSize);
  return q.take();
}

Result<core::Answer<GetCatalogResponse>> GetCatalog(const core::Client& c, std::string_view bcID,
                                                    std::string_view catalogID, int64_t page, int64_t pageSize) {
  QZ_TRY_ASSIGN(auto query, BuildGetCatalogQuery(bcID, catalogID, page, pageSize));
  return core::decodeAnswer<GetCatalogResponse>(c.Get("/catalog/get/", query));
}

Result<core::Answer<GetLexiconResponse>> GetLexicon(const core::Client& c, std::string_view bcID,
                                                    std::string_view catalogID) {
  QZ_TRY_ASSIGN(auto query, catalogQuery(bcID, catalogID));
  return core::decodeAnswer<GetLexiconResponse>(c.Get("/catalog/lexicon/get/", query));
}

Result<core::Answer<GetLocationCurrencyResponse>> GetLocationCurrency(const core::Client& c) {
  // Takes no identifiers and sends an empty query, so no check runs before the request.
  return core::decodeAnswer<GetLocationCurrencyResponse>(c.Get("/catalog/location_currency/get/", {}));
}

Result<core::Answer<OverviewResponse>> GetOverview(const core::Client& c, std::string_view bcID,
                                                   std::string_view catalogID) {
  QZ_TRY_ASSIGN(auto query, catalogQuery(bcID, catalogID));
  return core::decodeAnswer<OverviewResponse>(c.Get("/catalog/overview/", query));
}

Result<core::Answer<UpdateCatalogResponse>> UpdateCatalog(const core::Client& c, const UpdateCatalogRequest& req) {
  QZ_TRY(req.Validate());
  return core::decodeAnswer<UpdateCatalogResponse>(c.Post("/catalog/update/", json::tryMarshal(req)));
}

}  // namespace qz::api::catalog
