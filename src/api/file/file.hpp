// The ad material library: uploads of images, videos and music (whole, in chunks, or into the
// temporary repository), image and video queries, music search and the file name check.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"

namespace qz::api::file {

// ---- allowed values ----------------------------------------------------------------------

bool isImageUploadType(std::string_view t);  // UPLOAD_BY_FILE / UPLOAD_BY_URL / UPLOAD_BY_FILE_ID
bool isVideoUploadType(std::string_view t);  // ... and UPLOAD_BY_VIDEO_ID
bool isNameCheckFileType(std::string_view t);  // VIDEO / IMAGE

// ---- image upload ------------------------------------------------------------------------

struct ImageUploadRequest {
  // Required; Validate rejects an empty value before any upload path is chosen.
  std::string AdvertiserID;
  // Decides which source field Validate requires: ImageFilePath for UPLOAD_BY_FILE, ImageURL for
  // UPLOAD_BY_URL, FileID for UPLOAD_BY_FILE_ID. UploadImage ignores the other two.
  std::string UploadType;  // empty: UPLOAD_BY_FILE
  // Optional and at most 100 bytes. It is sent only when non-empty, in both the form path and the
  // JSON path.
  std::string FileName;
  // Read as the image_file form part; used only when the type is UPLOAD_BY_FILE.
  std::string ImageFilePath;
  // Handed to the upload helper as image_signature; the URL and file-ID paths do not use it.
  std::string ImageSignature;  // empty: computed
  std::string ImageURL;
  std::string FileID;
  // Checks the fields alone, with no network call; UploadImage runs it before anything else.
  Status Validate() const;
};

// Decoded from the image upload answer. The two optional flags keep an absent value apart from an
// explicit false.
struct ImageUploadResponse {
  std::string image_id;
  std::string material_id;
  std::optional<bool> is_carousel_usable;
  std::optional<bool> displayable;
  int64_t height = 0;
  int64_t width = 0;
  std::string format;
  std::string image_url;
  std::string signature;
  int64_t size = 0;
  std::string file_name;
  std::string create_time;
  std::string modify_time;
};
QZ_JSON_OMITEMPTY(ImageUploadResponse, image_id, material_id, is_carousel_usable, displayable, height, width,
                  format, image_url, signature, size, file_name, create_time, modify_time)

Result<core::Answer<ImageUploadResponse>> UploadImage(const core::Client& c, const ImageUploadRequest& req);

// ---- video upload ------------------------------------------------------------------------

struct UploadVideoRequest {
  std::string AdvertiserID;
  std::string UploadType;  // empty: UPLOAD_BY_FILE
  std::string FileName;
  std::string VideoFilePath;
  std::string VideoSignature;  // empty: computed
  std::string VideoURL;
  std::string FileID;
  std::string VideoID;
  // These four flags are optional, so an unset flag can be told apart from false.
  std::optional<bool> IsThirdParty;
  std::optional<bool> FlawDetect;
  std::optional<bool> AutoFixEnabled;
  std::optional<bool> AutoBindEnabled;
  Status Validate() const;
};

// One video record (the upload answer's list element, and the video info list element).
struct UploadVideoResponse {
  std::string video_id;
  std::string video_cover_url;
  std::string preview_url;
  std::string preview_url_expire_time;
  std::string file_name;
  std::string format;
  // A plain bool, unlike the optional flags of ImageUploadResponse, so an absent value cannot be
  // told from false.
  bool displayable = false;
  int64_t height = 0;
  int64_t width = 0;
  int64_t bit_rate = 0;
  std::string create_time;
  std::string modify_time;
  std::string signature;
  double duration = 0;
  int64_t size = 0;
  std::string material_id;
  std::vector<std::string> allowed_placements;
  bool allow_download = false;
  std::string fix_task_id;
  std::vector<std::string> flaw_types;
};
QZ_JSON_OMITEMPTY(UploadVideoResponse, video_id, video_cover_url, preview_url, preview_url_expire_time, file_name,
                  format, displayable, height, width, bit_rate, create_time, modify_time, signature, duration, size,
                  material_id, allowed_placements, allow_download, fix_task_id, flaw_types)

// The first record of the answer's list (an empty record for an empty list); `raw` is the
// whole list.
Result<core::Answer<UploadVideoResponse>> UploadVideo(const core::Client& c, const UploadVideoRequest& req);

// ---- music upload ------------------------------------------------------------------------

struct UploadMusicRequest {
  std::string AdvertiserID;
  std::string MusicScene;
  std::string UploadType;
  std::string MaterialAction;
  std::string MusicFilePath;
  std::string MusicSignature;  // empty: computed
  std::string FileName;
  std::string FileID;
  std::string MaterialID;
  Status Validate() const;
};

// Has the same fields as Music except name.
struct UploadMusicResponse {
  std::string music_id;
  std::string material_id;
  std::vector<std::string> sources;
  std::string author;
  // Optional, so an unstated liked value stays apart from false.
  std::optional<bool> liked;
  std::string cover_url;
  std::string url;
  double duration = 0;
  std::string style;
  std::string signature;
  std::string file_name;
  std::string copyright;
  std::string create_time;
  std::string modify_time;
};
QZ_JSON_OMITEMPTY(UploadMusicResponse, music_id, material_id, sources, author, liked, cover_url, url, duration,
                  style, signature, file_name, copyright, create_time, modify_time)

Result<core::Answer<UploadMusicResponse>> UploadMusic(const core::Client& c, const UploadMusicRequest& req);

// ---- chunked and temporary uploads -------------------------------------------------------

struct StartUploadRequest {
  // The mapping below spells out each JSON key, and every key matches its member name.
  std::string advertiser_id;
  int64_t size = 0;
  std::string content_type;
  std::string name;
  Status Validate() const;
};
// advertiser_id, size and content_type carry no omit flag, so they are written even when empty or
// zero. name is left out when it is empty.
QZ_JSON_FIELDS(StartUploadRequest, QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("size", size),
               QZ_JSON_KEY("content_type", content_type), QZ_JSON_KEY("name", name, json::kOmitEmpty))

// Each value arrives under its snake-case key or under the platform's other spelling.
struct StartUploadResponse {
  // Each pair holds one value under two spellings. Read them through the accessors below rather
  // than the members.
  std::string upload_id, UploadId;
  std::string file_name, FileName;
  int64_t start_offset = 0, StartOffset = 0;
  int64_t end_offset = 0, EndOffset = 0;

  // Prefers the snake-case value and falls back to the other spelling when it is empty. The
  // returned reference is valid only while this object lives.
  const std::string& UploadIDName() const { return upload_id.empty() ? UploadId : upload_id; }
  const std::string& FileNameValue() const { return file_name.empty() ? FileName : file_name; }
  // Zero counts as unset. For example, start_offset 0 with StartOffset 512 gives 512, so a real
  // zero under the snake-case key yields the other spelling's value.
  int64_t StartOffsetValue() const { return start_offset != 0 ? start_offset : StartOffset; }
  int64_t EndOffsetValue() const { return end_offset != 0 ? end_offset : EndOffset; }
};
QZ_JSON_OMITEMPTY(StartUploadResponse, upload_id, UploadId, file_name, FileName, start_offset, StartOffset,
                  end_offset, EndOffset)

Result<core::Answer<StartUploadResponse>> StartUpload(const core::Client& c, const StartUploadRequest& req);

struct TransferUploadRequest {
  std::string AdvertiserID;
  std::string UploadID;
  std::string Signature;  // MD5 of the chunk; empty: computed
  int64_t StartOffset = 0;
  std::string FilePath;
  Status Validate() const;
};

struct TransferUploadResponse {
  int64_t start_offset = 0;
  int64_t end_offset = 0;
};
QZ_JSON(TransferUploadResponse, start_offset, end_offset)

Result<core::Answer<TransferUploadResponse>> TransferUpload(const core::Client& c, const TransferUploadRequest& req);

// FinishUpload marshals these members directly as the request body, after Validate has required
// both to be non-empty.
struct FinishUploadRequest {
  std::string advertiser_id;
  std::string upload_id;
  Status Validate() const;
};
QZ_JSON(FinishUploadRequest, advertiser_id, upload_id)

struct FinishUploadResponse {
  std::string file_id;
  std::string file_name;
  std::string create_time;
  int64_t size = 0;
};
QZ_JSON(FinishUploadResponse, file_id, file_name, create_time, size)

Result<core::Answer<FinishUploadResponse>> FinishUpload(const core::Client& c, const FinishUploadRequest& req);

struct TemporarilyUploadRequest {
  std::string AdvertiserID;
  std::string UploadType;  // empty: FILE
  std::string ContentType;
  std::string FilePath;
  std::string Signature;  // empty: computed
  std::string URL;
  std::string Name;
  Status Validate() const;
};

struct TemporarilyUploadResponse {
  std::string file_id;
  std::string signature;
  int64_t file_size = 0;
  std::string create_time;
};
QZ_JSON(TemporarilyUploadResponse, file_id, signature, file_size, create_time)

Result<core::Answer<TemporarilyUploadResponse>> TemporarilyUpload(const core::Client& c,
                                                                  const TemporarilyUploadRequest& req);

// ---- image and video library queries -----------------------------------------------------

struct Image {
  // Record from the library info and search calls. Unlike ImageUploadResponse, its flags are plain
  // bools, so absent and false are the same value.
  std::string image_id;
  std::string material_id;
  bool is_carousel_usable = false;
  std::string file_name;
  std::string format;
  std::string image_url;
  int64_t width = 0;
  int64_t height = 0;
  int64_t size = 0;
  std::string signature;
  bool displayable = false;
  std::string create_time;
  std::string modify_time;
};
QZ_JSON_OMITEMPTY(Image, image_id, material_id, is_carousel_usable, file_name, format, image_url, width, height,
                  size, signature, displayable, create_time, modify_time)

struct Video {
  // Search record; it has no fix_task_id or flaw_types.
  std::string video_id;
  std::string material_id;
  std::string file_name;
  std::string format;
  std::string video_cover_url;
  std::string preview_url;
  std::string preview_url_expire_time;
  double duration = 0;
  int64_t bit_rate = 0;
  int64_t width = 0;
  int64_t height = 0;
  int64_t size = 0;
  std::string signature;
  std::vector<std::string> allowed_placements;
  bool allow_download = false;
  bool displayable = false;
  std::string create_time;
  std::string modify_time;
};
QZ_JSON_OMITEMPTY(Video, video_id, material_id, file_name, format, video_cover_url, preview_url,
                  preview_url_expire_time, duration, bit_rate, width, height, size, signature, allowed_placements,
                  allow_download, displayable, create_time, modify_time)

using PageInfo = core::PageInfo;

// Answer of GetImageInfo. Unlike SearchImagesResponse, it has no page info.
struct ImageInfoResponse {
  std::vector<Image> list;
};
QZ_JSON(ImageInfoResponse, list)

struct SearchImagesResponse {
  std::vector<Image> list;
  PageInfo page_info;
};
QZ_JSON(SearchImagesResponse, list, page_info)

struct VideoInfoResponse {
  // Holds UploadVideoResponse records, not Video, so the info call exposes the fix and flaw fields
  // that search results lack.
  std::vector<UploadVideoResponse> list;
};
QZ_JSON(VideoInfoResponse, list)

struct SearchVideosResponse {
  std::vector<Video> list;
  PageInfo page_info;
};
QZ_JSON(SearchVideosResponse, list, page_info)

struct SuggestCover {
  std::string id;
  std::string url;
  int64_t width = 0;
  int64_t height = 0;
};
QZ_JSON(SuggestCover, id, url, width, height)

struct SuggestCoverResponse {
  std::vector<SuggestCover> list;
};
QZ_JSON(SuggestCoverResponse, list)

struct ImageSearchFiltering {
  // Every field here is a plain value, so an empty list, a zero size or a false displayable cannot
  // be told from unset.
  std::vector<std::string> image_ids;
  std::vector<std::string> material_ids;
  int64_t width = 0;
  int64_t height = 0;
  // Must hold finite numbers. BuildImageSearchQuery test-encodes the filtering, and a NaN or an
  // infinity fails there as an error.
  std::vector<double> ratio;
  bool displayable = false;
};
QZ_JSON_OMITEMPTY(ImageSearchFiltering, image_ids, material_ids, width, height, ratio, displayable)

struct VideoSearchFiltering {
  std::vector<std::string> video_ids;
  std::vector<std::string> material_ids;
  std::string video_name;
  std::vector<std::string> video_material_sources;
};
QZ_JSON_OMITEMPTY(VideoSearchFiltering, video_ids, material_ids, video_name, video_material_sources)

struct ImageUpdateRequest {
  // Marshalled as the update body. Validate requires all three fields and caps file_name at 100
  // bytes.
  std::string advertiser_id;
  std::string file_name;
  std::string image_id;
  Status Validate() const;
};
QZ_JSON(ImageUpdateRequest, advertiser_id, file_name, image_id)

struct UpdateVideoRequest {
  std::string advertiser_id;
  std::string video_id;
  std::string file_name;
  Status Validate() const;
};
QZ_JSON(UpdateVideoRequest, advertiser_id, video_id, file_name)

Result<core::Query> BuildImageInfoQuery(const std::string& advertiserID, const std::vector<std::string>& imageIDs);
// Requires an advertiser ID. A filtering that cannot be encoded fails here, before any request is
// sent.
Result<core::Query> BuildImageSearchQuery(const std::string& advertiserID,
                                          const std::optional<ImageSearchFiltering>& filtering, int64_t page,
                                          int64_t pageSize);
Result<core::Query> BuildVideoInfoQuery(const std::string& advertiserID, const std::vector<std::string>& videoIDs);
Result<core::Query> BuildVideoSearchQuery(const std::string& advertiserID,
                                          const std::optional<VideoSearchFiltering>& filtering, int64_t page,
                                          int64_t pageSize);
Result<core::Query> BuildSuggestCoverQuery(const std::string& advertiserID, const std::string& videoID,
                                           int64_t posterNumber);

// Fails before any request when the advertiser ID is empty or the image IDs number zero or more
// than 100.
Result<core::Answer<ImageInfoResponse>> GetImageInfo(const core::Client& c, const std::string& advertiserID,
                                                     const std::vector<std::string>& imageIDs);
// Builds its query through BuildImageSearchQuery and sends it as a GET to the image search path.
Result<core::Answer<SearchImagesResponse>> SearchImages(const core::Client& c, const std::string& advertiserID,
                                                        const std::optional<ImageSearchFiltering>& filtering,
                                                        int64_t page, int64_t pageSize);
// The answer's `data` is not examined.
Result<core::Data> UpdateImage(const core::Client& c, const ImageUpdateRequest& req);
Result<core::Answer<VideoInfoResponse>> GetVideoInfo(const core::Client& c, const std::string& advertiserID,
                                                     const std::vector<std::string>& videoIDs);
Result<core::Answer<SearchVideosResponse>> SearchVideos(const core::Client& c, const std::string& advertiserID,
                                                        const std::optional<VideoSearchFiltering>& filtering,
                                                        int64_t page, int64_t pageSize);
Result<core::Answer<SuggestCoverResponse>> GetSuggestCovers(const core::Client& c, const std::string& advertiserID,
                                                            const std::string& videoID, int64_t posterNumber);
// The answer's `data` is not examined.
Result<core::Data> UpdateVideo(const core::Client& c, const UpdateVideoRequest& req);

// ---- music search and file name check ----------------------------------------------------

struct Music {
  std::string music_id;
  std::string material_id;
  std::vector<std::string> sources;
  std::string author;
  std::optional<bool> liked;
  std::string cover_url;
  std::string url;
  double duration = 0;
  std::string style;
  std::string signature;
  // Search records carry name as well as file_name; the upload answer has only file_name.
  std::string name;
  std::string file_name;
  std::string copyright;
  std::string create_time;
  std::string modify_time;
};
QZ_JSON_OMITEMPTY(Music, music_id, material_id, sources, author, liked, cover_url, url, duration, style, signature,
                  name, file_name, copyright, create_time, modify_time)

struct SearchMusicResponse {
  std::vector<Music> musics;
  // Optional here, unlike the image and video search responses, so check it before use.
  std::optional<PageInfo> page_info;
};
QZ_JSON(SearchMusicResponse, musics, page_info)

struct MusicSearchFiltering {
  std::string keyword;
  std::vector<std::string> image_urls;
  std::vector<std::string> music_ids;
  std::string catalog_id;
  std::string catalog_authorized_bc_id;
  std::vector<std::string> item_group_ids;
  std::string product_set_id;
  std::vector<std::string> sku_ids;
  std::optional<int64_t> carousel_image_index;  // present: sent, 0 included
  std::vector<std::string> material_ids;
  std::vector<std::string> styles;
  std::vector<std::string> sources;
};
QZ_JSON_OMITEMPTY(MusicSearchFiltering, keyword, image_urls, music_ids, catalog_id, catalog_authorized_bc_id,
                  item_group_ids, product_set_id, sku_ids, carousel_image_index, material_ids, styles, sources)

struct MusicSearchRequest {
  std::string AdvertiserID;
  std::string MusicScene;
  std::string SearchType;
  // Unset means no filtering is passed, which is not the same as an empty filtering.
  std::optional<MusicSearchFiltering> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

Result<core::Query> BuildMusicSearchQuery(const MusicSearchRequest& req);
Result<core::Answer<SearchMusicResponse>> SearchMusic(const core::Client& c, const MusicSearchRequest& req);

struct NameCheckFile {
  // Always written. file_type is dropped when it is empty.
  std::string file_name;
  std::string file_type;
};
QZ_JSON_FIELDS(NameCheckFile, QZ_JSON_KEY("file_name", file_name),
               QZ_JSON_KEY("file_type", file_type, json::kOmitEmpty))

struct NameCheckRequest {
  std::string AdvertiserID;
  // A single FileName/FileType pair sits beside the Files batch. The answer mirrors this with one
  // duplicate verdict plus batch_results.
  std::string FileName;
  std::string FileType;
  std::vector<NameCheckFile> Files;
};

// One batch entry, naming its file and whether it is a duplicate, with the matching material ID.
struct NameCheckBatchResult {
  std::string file_name;
  bool duplicate = false;
  std::string duplicate_material_id;
};
QZ_JSON_OMITEMPTY(NameCheckBatchResult, file_name, duplicate, duplicate_material_id)

struct NameCheckResponse {
  bool duplicate = false;
  std::string duplicate_material_id;
  std::vector<NameCheckBatchResult> batch_results;
};
QZ_JSON_OMITEMPTY(NameCheckResponse, duplicate, duplicate_material_id, batch_results)

Result<core::Query> BuildNameCheckQuery(const NameCheckRequest& req);
Result<core::Answer<NameCheckResponse>> CheckName(const core::Client& c, const NameCheckRequest& req);

}  // namespace qz::api::file
