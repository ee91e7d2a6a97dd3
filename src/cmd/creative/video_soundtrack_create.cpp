/*
 * Defines the video-soundtrack create subcommand, which starts a task that lays music under a
 * source video. build turns the flags into a validated VideoSoundtrackCreateRequest.
 * cli::Requested combines build, api::creative::CreateVideoSoundtrack, human and the kNoCallDry
 * dry-run form into the command's run step.
 */
#include "api/creative/creative.hpp"
#include "cli/runtime.hpp"
#include "cmd/creative/creative.hpp"
#include "core/gofmt.hpp"

namespace qz::cmd::creative {

namespace video_soundtrack_create {

using cli::FlagKind;
constexpr cli::Flag kMusicID{.name = "music-id", .kind = FlagKind::StringSlice, .usage = "Custom music ID (repeatable, max 9)"};
constexpr cli::Flag kVideoVolume{.name = "video-volume", .kind = FlagKind::Float64, .usage = "Video volume [0,1]", .def = "0.5"};
constexpr cli::Flag kMusicVolume{.name = "music-volume", .kind = FlagKind::Float64, .usage = "Music volume [0,1]", .def = "0.5"};
constexpr cli::Flag kNamePrefix{.name = "name-prefix", .usage = "Generated video name prefix (1-90 chars)"};
// The source video, callback and dry-run flags are shared ones declared outside this namespace;
// only the music, volume and name-prefix flags are local.
constexpr const cli::Flag* kFlags[] = {&kSourceVideoID, &kMusicID, &kVideoVolume, &kMusicVolume,
                                       &kNamePrefix, &kCallbackURL, &kCallbackExtra, &kDryRunNoCall};

constexpr std::string_view kLong = R"(Create a Smart Video Soundtrack task: the platform puts music under a video.
Returns a task_id to check later with 'qzcli creative status get'; the task takes roughly
half the video's duration.

Required:
  --video-id         Source video ID

Optional:
  --music-id         Custom music ID (repeatable, max 9). If absent, system picks.
  --video-volume     Video volume 0.0-1.0 (default 0.5)
  --music-volume     Music volume 0.0-1.0 (default 0.5)
  --name-prefix      Generated video name prefix (1-90 chars)
  --callback-url     Callback URL
  --callback-extra   Callback extra info as a JSON object, e.g. '{"k":"v"}'
  --dry-run          Print the body and exit without calling the API

Example:
  qzcli creative video-soundtrack create --video-id=v10033g50000abc --music-volume=0.8)";

Result<api::creative::VideoSoundtrackCreateRequest> build(const cli::Ctx& ctx, const cli::Session& s) {
  api::creative::VideoSoundtrackCreateRequest req{
      .advertiser_id = s.settings.AdvertiserID,
      .video_id = ctx.str(kSourceVideoID),
      .music_ids = ctx.list(kMusicID),
      .name_prefix = ctx.str(kNamePrefix),
  };
  // Volumes are copied only when the flag was given on the command line. The flags' 0.5 default is
  // therefore not written into the request, and each field keeps the request type's own initial
  // value.
  if (ctx.changed(kVideoVolume)) req.video_volume = ctx.number(kVideoVolume);
  if (ctx.changed(kMusicVolume)) req.music_volume = ctx.number(kMusicVolume);
  // A failing callback URL/extra pair ends build here with the error from BuildCallbackInfo,
  // before validation runs.
  QZ_TRY_ASSIGN(req.callback_info, api::creative::BuildCallbackInfo(ctx.str(kCallbackURL), ctx.str(kCallbackExtra)));
  // Validate runs last so that it sees every field, including the callback info just set.
  QZ_TRY(req.Validate());
  return req;
}

Status human(const api::creative::VideoSoundtrackCreateRequest&,
             const api::creative::VideoSoundtrackCreateResponse& r) {
  // The confirmation goes to stderr and task_id goes to stdout for use with creative status get.
  io::errln("soundtrack task created");
  gofmt::outf("task_id=%s\n", r.TaskID());
  return {};
}

}  // namespace video_soundtrack_create

QZ_COMMAND(videoSoundtrackCreateCmd, {
    .use = "create",
    .short_help = "Create a Smart Video Soundtrack task (POST /creative/video_soundtrack/create/)",
    .long_help = video_soundtrack_create::kLong,
    .flags = video_soundtrack_create::kFlags,
    .run = cli::Requested<video_soundtrack_create::build, api::creative::CreateVideoSoundtrack,
                            video_soundtrack_create::human, kNoCallDry>,
    .access = cli::Access::Advertiser,
});

}  // namespace qz::cmd::creative
