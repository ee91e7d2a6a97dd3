#include "api/wendra_block_list/wendra_block_list.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"
#include "core/output.hpp"

namespace qz::cmd::wendra_block_list {

namespace update {

using cli::FlagKind;

constexpr cli::Flag kAddAppList{.name = "add-app-list", .kind = FlagKind::StringSlice,
                                .usage = "Apps to add: iTunes IDs (iOS) or package names (Android)"};
constexpr cli::Flag kDeleteAppList{.name = "delete-app-list", .kind = FlagKind::StringSlice,
                                   .usage = "Apps to delete: iTunes IDs (iOS) or package names (Android)"};
constexpr cli::Flag kClearOldApp{.name = "clear-old-app", .kind = FlagKind::Bool,
                                 .usage = "Clear the existing list before adding (else the additions merge with it)"};
constexpr cli::Flag kRequestID{.name = "request-id",
                               .usage = "Idempotency key (generated from the current time in nanoseconds when omitted)"};
constexpr cli::Flag kDryRun{.name = "dry-run", .kind = FlagKind::Bool,
                            .usage = "Print the request body and exit; do not call API"};
constexpr const cli::Flag* kFlags[] = {&kAddAppList, &kDeleteAppList, &kClearOldApp, &kRequestID, &kDryRun};

constexpr std::string_view kLong = R"(Update the advertiser's Wendra app block list.

Required:
  --advertiser-id     Global flag (also resolves from env/config)

Optional:
  --add-app-list      Apps to add, repeated or comma-separated: iTunes IDs for iOS apps,
                      package names for Android apps
  --delete-app-list   Apps to delete, repeated or comma-separated
  --clear-old-app     Clear the existing list before adding; without it the additions
                      merge with the list. Sent only when given (true or false).
  --request-id        Idempotency key; when empty it is replaced by the current time in
                      nanoseconds (announced on stderr)
  --dry-run           Print the request body and exit

The answer's success_count counts only the apps added; deletions are not counted.

Examples:
  # Add two Android apps
  qzcli wendra-block-list update --add-app-list=com.example.one,com.example.two

  # Replace the whole list with one app
  qzcli wendra-block-list update --clear-old-app --add-app-list=com.example.only)";

Status run(cli::Ctx& ctx) {
  QZ_TRY_ASSIGN(auto s, cli::Open(ctx));
  const api::wendra_block_list::UpdateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .add_app_list = ctx.list(kAddAppList),
      .delete_app_list = ctx.list(kDeleteAppList),
      .clear_old_app = cli::givenBool(ctx, kClearOldApp),
      .request_id = cli::EnsureRequestID(ctx.str(kRequestID)),
  };
  if (ctx.boolean(kDryRun)) return cli::dryRunRecord(cli::kDryRunBody, req);
  QZ_TRY_ASSIGN(auto answer, api::wendra_block_list::Update(s.client, req));
  if (!ctx.human()) return output::PrintRawJSON(answer.raw);
  gofmt::outf("success_count=%d\n", static_cast<int64_t>(answer.response.success_count));
  return {};
}

}  // namespace update

QZ_COMMAND(updateCmd, {
    .use = "update",
    .short_help = "Update the Wendra block list (POST /wendra_block_list/update/)",
    .long_help = update::kLong,
    .flags = update::kFlags,
    .run = update::run,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::wendra_block_list
