/*
 * Validates the request and posts it as a multipart form to /bc/oa/create/, with optional text
 * fields and at most one profile image. The image comes from in-memory bytes, otherwise from a
 * local path, otherwise it is left out.
 */
#include "api/bc/bc.hpp"
#include "core/upload.hpp"

namespace qz::api::bc {

Status OACreateRequest::Validate() const {
  if (BcID.empty()) return fail("bc_id is required");
  if (DisplayName.empty()) return fail("display_name is required");
  if (OperatingRegionCode.empty()) return fail("operating_region_code is required");
  return {};
}

Result<core::Answer<OACreateResponse>> CreateOA(const core::Client& c, const OACreateRequest& req) {
  QZ_TRY(req.Validate());
  constexpr std::string_view kPath = "/bc/oa/create/";
  core::FormFields fields{{"bc_id", req.BcID}, {"display_name", req.DisplayName},
                          {"operating_region_code", req.OperatingRegionCode}};
  // Optional fields are added only when non-empty, so an empty handle or qualification_info is
  // never sent.
  if (!req.Handle.empty()) fields.emplace_back("handle", req.Handle);
  if (!req.QualificationInfo.empty()) fields.emplace_back("qualification_info", req.QualificationInfo);
  Result<core::Data> sent;
  // Bytes take priority over a path when both are set; an empty ProfileImageName falls back to
  // "profile_image" as the part's file name.
  if (req.ProfileImageBytes) {
    const std::string name = req.ProfileImageName.empty() ? std::string("profile_image") : req.ProfileImageName;
    sent = c.PostMultipart(kPath, fields, {core::MultipartFile{"profile_image", name, {}, *req.ProfileImageBytes}});
  } else if (!req.ProfileImagePath.empty()) {
    sent = core::uploadLocalFile(c, kPath, std::move(fields), "profile_image", req.ProfileImagePath, std::nullopt,
                                 "profile_image");
  } else {
    sent = c.PostMultipart(kPath, fields, {});
  }
  return core::decodeAnswer<OACreateResponse>(std::move(sent));
}

}  // namespace qz::api::bc
