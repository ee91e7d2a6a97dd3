/*
 * Defines the name check command, which asks whether image or video names are already taken under
 * the session's advertiser. call puts the advertiser and the single-name flags into one request.
 * When --files is given, it also decodes that JSON into the request's batch list, then calls
 * CheckName. human prints either the single verdict or one line per batch entry, and both are
 * handed to cli::Answered as the command's run step.
 */
#include "api/file/file.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::file {

namespace name_check {

constexpr cli::Flag kFileName{.name = "file-name", .usage = "Single file name to check"};
constexpr cli::Flag kFileType{.name = "file-type", .usage = "VIDEO (default) / IMAGE"};
constexpr cli::Flag kFiles{.name = "files", .usage = R"(JSON array of {file_name, file_type}, max 20 (e.g. '[{"file_name":"a.mp4","file_type":"VIDEO"}]'))"};
constexpr const cli::Flag* kFlags[] = {&kFileName, &kFileType, &kFiles};

constexpr std::string_view kLong = R"(Check whether names have already been used as image or video names under the
advertiser. Image and video names must be unique per advertiser.

Two modes:
  single  --file-name + --file-type
            qzcli file name check --file-name=demo.mp4 --file-type=VIDEO
  batch   --files, a JSON array of at most 20 {file_name, file_type}
            qzcli file name check --files='[{"file_name":"a.mp4","file_type":"VIDEO"},{"file_name":"b.jpg","file_type":"IMAGE"}]'

--file-type defaults to VIDEO when omitted. Allowed: VIDEO, IMAGE.)";

Result<core::Answer<api::file::NameCheckResponse>> call(cli::Ctx& ctx, cli::Session& s) {
  api::file::NameCheckRequest req{
      .AdvertiserID = s.settings.AdvertiserID, .FileName = ctx.str(kFileName), .FileType = ctx.str(kFileType)};
  // The single-name fields are set before this check, so a call that gives both --file-name and
  // --files sends both.
  if (const auto& files = ctx.str(kFiles); !files.empty()) {
    auto st = json::decodeInto(files, req.Files);
    // A malformed --files ends the command here with the decoder's error wrapped, before any
    // request is made.
    if (!st) return failWrap("--files is not valid JSON", st.error());
  }
  return api::file::CheckName(s.client, req);
}

Status human(const api::file::NameCheckResponse& r) {
  // An empty batch_results is read as a single-name answer, so the top-level duplicate fields are
  // printed instead.
  if (r.batch_results.empty()) {
    gofmt::outf("duplicate=%v  material_id=%s\n", r.duplicate, r.duplicate_material_id);
    return {};
  }
  for (const auto& b : r.batch_results)
    gofmt::outf("%s  duplicate=%v  material_id=%s\n", b.file_name, b.duplicate, b.duplicate_material_id);
  return {};
}

}  // namespace name_check

QZ_COMMAND(nameCheckCmd, {
    .use = "check",
    .short_help = "Check whether file names are duplicates (GET /file/name/check/)",
    .long_help = name_check::kLong,
    .flags = name_check::kFlags,
    .run = cli::Answered<name_check::call, name_check::human>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::file
