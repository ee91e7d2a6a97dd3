/*
 * Lists the advertiser's device model tree with one request and, in human mode, prints one row per
 * entry. call passes only the advertiser ID. human reads the four flags, filters rows on the
 * client side, and always ends with a total/active line written through errf, apart from the rows
 * written with outf. The list command is built from call and human through cli::Answered and is
 * the only child of the device-model group.
 */
#include "api/tool/tool.hpp"
#include "cli/runtime.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::tool {

namespace device_model {

using cli::FlagKind;

constexpr cli::Flag kLevel{.name = "level", .usage = "Human output only: show only BRAND / SERIES / MODEL entries"};
constexpr cli::Flag kOSType{.name = "os-type", .usage = "Human output only: show only ANDROID / IOS entries"};
constexpr cli::Flag kActiveOnly{.name = "active-only", .kind = FlagKind::Bool,
                                .usage = "Human output only: show only active entries (reserved; the default)"};
constexpr cli::Flag kShowInactive{.name = "show-inactive", .kind = FlagKind::Bool,
                                  .usage = "Human output only: also show entries with is_active=false"};
constexpr const cli::Flag* kFlags[] = {&kLevel, &kOSType, &kActiveOnly, &kShowInactive};

constexpr std::string_view kLong = R"(List the device model tree: BRAND > SERIES > MODEL, each entry tagged with its
os_type and is_active. Only active entries can be targeted (device_model_ids of an ad group).

The human output hides inactive entries unless --show-inactive is given; --level and --os-type
filter it client-side (exact values). JSON output is always the whole answer.

Optional:
  --level           human output: BRAND / SERIES / MODEL
  --os-type         human output: ANDROID / IOS
  --show-inactive   human output: also show inactive entries
  --active-only     human output: only active entries (the default; wins over --show-inactive)

Examples:
  qzcli tool device-model list
  qzcli tool device-model list --human --level=BRAND --os-type=ANDROID)";

// The device model request needs nothing from the flags, because every flag here acts only on
// human output.
Result<core::Answer<api::tool::DeviceModelResponse>> call(cli::Ctx&, cli::Session& s) {
  return api::tool::GetDeviceModel(s.client, s.settings.AdvertiserID);
}

Status human(const cli::Ctx& ctx, const api::tool::DeviceModelResponse& resp) {
  const std::string& level = ctx.str(kLevel);
  const std::string& osType = ctx.str(kOSType);
  const bool activeOnly = ctx.boolean(kActiveOnly), showInactive = ctx.boolean(kShowInactive);
  // total and active count every entry in the answer before any filter runs, so the summary
  // describes the whole tree and not just the rows shown. active grows by one for each active
  // entry because the bool adds as 0 or 1.
  int64_t total = 0, active = 0;
  for (const auto& d : resp.device_models) {
    ++total;
    active += d.is_active;
    // An empty flag turns its filter off. A set flag must match exactly, so --level=brand skips an
    // entry whose level is BRAND.
    if ((!level.empty() && level != d.level) || (!osType.empty() && osType != d.os_type)) continue;
    // An inactive entry is printed only when --show-inactive is set and --active-only is not. With
    // both flags set, --active-only wins and the entry stays hidden.
    if (!d.is_active && (!showInactive || activeOnly)) continue;
    // The children suffix appears only for entries that have child IDs; three children give "
    // children=3". The size is cast to int64_t to match the %d verb.
    const std::string children =
        d.child_device_ids.empty() ? "" : gofmt::sprintf("  children=%d", static_cast<int64_t>(d.child_device_ids.size()));
    gofmt::outf("id=%-10s  %-7s  %-7s  %s%s%s\n", d.ID(), d.level, d.os_type, d.Name(), children,
                d.is_active ? "" : " [INACTIVE]");
  }
  gofmt::errf("total=%d  active=%d (only active can target)\n", total, active);
  return {};
}

}  // namespace device_model

QZ_COMMAND(deviceModelListCmd, {
    .use = "list",
    .short_help = "List device model tree (GET /tool/device_model/)",
    .long_help = device_model::kLong,
    .flags = device_model::kFlags,
    .run = cli::Answered<device_model::call, device_model::human>,
    .access = cli::Access::Advertiser,
});

QZ_GROUP(deviceModelCmd, "device-model", "Device model enumeration (GET /tool/device_model/)", deviceModelListCmd);

}  // namespace qz::cmd::tool
