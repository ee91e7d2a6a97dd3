/*
 * Checks that a raw mapping body has the required top-level keys, posts the body unchanged, and
 * decodes its data with ObjectOrNull into an empty MappingSummary.
 */
#include "api/segment/segment.hpp"
#include "core/body.hpp"

namespace qz::api::segment {

Status ValidateMappingBody(std::string_view body) { return body::validateBodyHasFields(body, mappingRequiredFields); }

Result<core::Answer<MappingSummary>> Mapping(const core::Client& c, std::string_view body) {
  QZ_TRY(ValidateMappingBody(body));
  return core::decodeAnswer<MappingSummary>(c.Post("/segment/mapping/", body), core::DataPolicy::ObjectOrNull);
}

}  // namespace qz::api::segment
