/*
 * Sends a name-check query in one of two forms, and exactly one must be given. The first is a
 * batch of up to 20 entries, JSON-encoded into a single files parameter. The second is one
 * file_name with an optional file_type. Every check runs before the query is returned.
 */
#include "api/file/file.hpp"
#include "core/gofmt.hpp"

namespace qz::api::file {

Result<core::Query> BuildNameCheckQuery(const NameCheckRequest& req) {
  if (req.AdvertiserID.empty()) return fail("advertiser_id is required");
  if (req.Files.empty() && req.FileName.empty()) return fail("either --files or --file-name is required");
  if (!req.Files.empty() && !req.FileName.empty()) return fail("--files and --file-name are mutually exclusive");
  // 20 entries pass and 21 fail; the count is checked before any entry is looked at.
  if (req.Files.size() > 20) return fail(gofmt::sprintf("files max 20, got %d", req.Files.size()));
  core::QueryBuilder q;
  q.set("advertiser_id", req.AdvertiserID);
  if (!req.Files.empty()) {
    for (size_t i = 0; i < req.Files.size(); ++i) {
      const auto& f = req.Files[i];
      // The index in the message points at the bad entry. An entry with an empty file_type passes,
      // while a set one must be VIDEO or IMAGE.
      if (f.file_name.empty()) return fail(gofmt::sprintf("files[%d].file_name is required", i));
      if (!f.file_type.empty() && !isNameCheckFileType(f.file_type))
        return fail(gofmt::sprintf("files[%d].file_type %q invalid; want VIDEO / IMAGE", i, f.file_type));
    }
    q.set("files", json::marshal(req.Files));
    return q.take();
  }
  q.set("file_name", req.FileName);
  if (!req.FileType.empty()) {
    if (!isNameCheckFileType(req.FileType))
      return fail(gofmt::sprintf("file_type %q invalid; want VIDEO / IMAGE", req.FileType));
    q.set("file_type", req.FileType);
  }
  return q.take();
}

Result<core::Answer<NameCheckResponse>> CheckName(const core::Client& c, const NameCheckRequest& req) {
  QZ_TRY_ASSIGN(auto query, BuildNameCheckQuery(req));
  return core::decodeAnswer<NameCheckResponse>(c.Get("/file/name/check/", query));
}

}  // namespace qz::api::file
