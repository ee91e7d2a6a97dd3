/*
 * Keeps the accepted upload types and name-check file types as fixed arrays, with predicates that
 * test a string against each one through core::oneOf. The video set holds the three image upload
 * types plus UPLOAD_BY_VIDEO_ID.
 */
#include <array>
#include <string_view>

#include "api/file/file.hpp"

namespace qz::api::file {

namespace values {
constexpr std::array<std::string_view, 3> kImageUploadTypes{"UPLOAD_BY_FILE", "UPLOAD_BY_URL", "UPLOAD_BY_FILE_ID"};
constexpr std::array<std::string_view, 4> kValidUploadTypes{"UPLOAD_BY_FILE", "UPLOAD_BY_URL", "UPLOAD_BY_FILE_ID",
                                                            "UPLOAD_BY_VIDEO_ID"};
constexpr std::array<std::string_view, 2> kNameCheckFileTypes{"VIDEO", "IMAGE"};

}  // namespace values

bool isImageUploadType(std::string_view t) { return core::oneOf(values::kImageUploadTypes, t); }
bool isVideoUploadType(std::string_view t) { return core::oneOf(values::kValidUploadTypes, t); }
bool isNameCheckFileType(std::string_view t) { return core::oneOf(values::kNameCheckFileTypes, t); }

}  // namespace qz::api::file
