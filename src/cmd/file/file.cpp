/*
 * Builds the 'file' command tree: one root group with eight subgroups, each listing command nodes
 * declared in file.hpp. Group and command nodes are linked only by name here, so a command becomes
 * reachable once its node appears in one of these lists.
 */
#include "cli/command.hpp"

namespace qz::cmd::file {

// The root lists subgroups only. Every leaf command sits one level lower, e.g. 'file image
// upload'.
QZ_GROUP(Cmd, "file", "Quazel ad file library (videos, images, music uploaded to advertiser)",
         videoCmd, imageCmd, musicCmd, finishCmd, nameCmd, startCmd, temporarilyCmd, transferCmd);
// Video commands are listed in this order: search, upload, info, suggest-cover, update.
QZ_GROUP(videoCmd, "video", "Videos in the advertiser's ad material library",
         videoSearchCmd, videoUploadCmd, videoInfoCmd, videoSuggestCoverCmd, videoUpdateCmd);
QZ_GROUP(imageCmd, "image", "Images in the advertiser's ad material library",
         imageSearchCmd, imageUploadCmd, imageUpdateCmd, imageInfoCmd);
QZ_GROUP(musicCmd, "music", "Music files in the advertiser's ad material library (/file/music/*)",
         musicGetCmd, musicUploadCmd);
// These single-child groups give verb-first command paths, such as 'file finish upload' from
// finishCmd plus the "upload" use string of finishUploadCmd.
QZ_GROUP(finishCmd, "finish", "Finalize a chunked file upload task", finishUploadCmd);
QZ_GROUP(nameCmd, "name", "Check duplicate file names", nameCheckCmd);
QZ_GROUP(startCmd, "start", "Start a chunked file upload", startUploadCmd);
QZ_GROUP(temporarilyCmd, "temporarily", "Temporary file repository (24-hour storage)", temporarilyUploadCmd);
QZ_GROUP(transferCmd, "transfer", "Upload a single chunk in a chunked upload task", transferUploadCmd);

}  // namespace qz::cmd::file
