#include "cmd/file/file.hpp"

namespace qz::cmd::file {

namespace {
constexpr const cli::Command* kChildren[] = {&videoCmd, &imageCmd,       &musicCmd,   &finishCmd,
                                             &nameCmd,  &startCmd, &temporarilyCmd, &transferCmd};
constexpr const cli::Command* kVideo[] = {&videoSearchCmd, &videoUploadCmd, &videoInfoCmd, &videoSuggestCoverCmd,
                                          &videoUpdateCmd};
constexpr const cli::Command* kImage[] = {&imageSearchCmd, &imageUploadCmd, &imageUpdateCmd, &imageInfoCmd};
constexpr const cli::Command* kMusic[] = {&musicGetCmd, &musicUploadCmd};
constexpr const cli::Command* kFinish[] = {&finishUploadCmd};
constexpr const cli::Command* kName[] = {&nameCheckCmd};
constexpr const cli::Command* kStart[] = {&startUploadCmd};
constexpr const cli::Command* kTemporarily[] = {&temporarilyUploadCmd};
constexpr const cli::Command* kTransfer[] = {&transferUploadCmd};
}  // namespace

extern const cli::Command Cmd{
    .use = "file",
    .short_help = "Quazel ad file library (videos, images, music uploaded to advertiser)",
    .children = kChildren,
};
extern const cli::Command videoCmd{
    .use = "video", .short_help = "Videos in the advertiser's ad material library", .children = kVideo};
extern const cli::Command imageCmd{
    .use = "image", .short_help = "Images in the advertiser's ad material library", .children = kImage};
extern const cli::Command musicCmd{
    .use = "music", .short_help = "Music files in the advertiser's ad material library (/file/music/*)",
    .children = kMusic};
extern const cli::Command finishCmd{
    .use = "finish", .short_help = "Finalize a chunked file upload task", .children = kFinish};
extern const cli::Command nameCmd{.use = "name", .short_help = "Check duplicate file names", .children = kName};
extern const cli::Command startCmd{.use = "start", .short_help = "Start a chunked file upload", .children = kStart};
extern const cli::Command temporarilyCmd{
    .use = "temporarily", .short_help = "Temporary file repository (24-hour storage)", .children = kTemporarily};
extern const cli::Command transferCmd{
    .use = "transfer", .short_help = "Upload a single chunk in a chunked upload task", .children = kTransfer};

}  // namespace qz::cmd::file
