/*
 * Fetches the output of a report task. The endpoint answers either with the report file or with a
 * JSON answer, and DownloadTask sorts the two into one DownloadResult.
 */
#include "api/report/report.hpp"
#include "core/download.hpp"

namespace qz::api::report {

inline constexpr std::string_view kDownloadPath = "/report/task/download/";

// The download's own reading of a JSON answer, so that decode errors name it.
struct downloadEnvelope {
  json::Int code;
  std::string message;
  std::string request_id;
  DownloadJSONData data;
};
QZ_JSON(downloadEnvelope, code, message, request_id, data)

Result<DownloadResult> DownloadTask(const core::Client& c, const DownloadTaskRequest& req, const std::string& out) {
  QZ_TRY_ASSIGN(auto query, BuildDownloadTaskQuery(req));
  QZ_TRY_ASSIGN(auto d, download::Get(c, kDownloadPath, query, download::OnJSONSuccess::Accept, out, {}));
  DownloadResult r{.IsCSV = d.is_file, .ContentType = d.content_type};
  // is_file decides the branch. A file keeps the whole download in CSV. Otherwise the raw body is
  // decoded through downloadEnvelope, and only its data is kept; code and message are not examined
  // here.
  if (r.IsCSV) {
    r.CSV = std::move(d);
    return r;
  }
  r.Raw = std::move(d.raw);
  downloadEnvelope env;
  if (auto st = json::decodeInto(r.Raw, env); !st)
    return fail("decode JSON envelope: " + st.error().text() + " body=" + core::cutBody(r.Raw, 300));
  r.JSON = std::move(env.data);
  return r;
}

}  // namespace qz::api::report
