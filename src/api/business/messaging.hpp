// The organic account API's messaging, mention and all-in-one ad endpoints: direct messages
// (/business/message/...), automatic messages and Comment-to-Message, brand mentions
// (/business/mention/...) and the single-call Flarix Ad (/business/flarix_ad/create/).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/api.hpp"

namespace qz::api::business {

// ---- direct messages -----------------------------------------------------------------------

struct CapabilitiesGetRequest {
  // This request has no QZ_JSON mapping; BuildCapabilitiesGetQuery turns it into the core::Query
  // that GetCapabilities sends.
  std::string BusinessID;
  // Several capability types can be asked for in one call; each CapabilityInfo in the answer pairs
  // a capability_type with its boolean result.
  std::vector<std::string> CapabilityTypes;
  std::string ConversationID;
  std::string ConversationType;
};

struct MessageContentListRequest {
  // Names the conversation whose messages ListMessages returns, along with the participants listed
  // in the same answer.
  std::string BusinessID;
  std::string ConversationID;
};

struct ConversationListRequest {
  std::string BusinessID;
  std::string ConversationType;
  // Limit and Cursor both default to 0, but only Cursor has a companion flag, so only Cursor can
  // be marked as given while its value is 0.
  int64_t Limit = 0;
  int64_t Cursor = 0;
  bool CursorSet = false;  // --cursor was given: sent even when 0
};

// Has no QZ_JSON mapping: UploadMedia builds a multipart form from these fields instead of a JSON
// body.
struct MediaUploadRequest {
  std::string BusinessID;
  std::string FilePath;   // local file, sent as the part `file`
  std::string MediaType;  // empty sends "IMAGE"
  // Checks only BusinessID and FilePath, so MediaType may stay empty.
  Status Validate() const;
};

// Validate requires all five fields to be non-empty, and the same member names serve as the JSON
// keys posted to the download endpoint.
struct MediaDownloadRequest {
  std::string business_id, conversation_id, message_id, media_id, media_type;
  Status Validate() const;
};
QZ_JSON(MediaDownloadRequest, business_id, conversation_id, message_id, media_id, media_type)

struct CapabilityInfo {
  std::string capability_type;
  // Each entry is one reported capability: its type string and a true or false result.
  bool capability_result = false;
};
QZ_JSON(CapabilityInfo, capability_type, capability_result)
struct CapabilitiesGetResponse {
  std::vector<CapabilityInfo> capability_infos;
};
QZ_JSON(CapabilitiesGetResponse, capability_infos)

struct MessageTag { std::string source; };
// These small records mirror the nested JSON objects of a message, each one keyed by its own
// member name.
QZ_JSON(MessageTag, source)
struct MessageText { std::string body; };
QZ_JSON(MessageText, body)
struct MessageImage { std::string media_id; };
QZ_JSON(MessageImage, media_id)
struct MessageSharePost { std::string embed_url; };
QZ_JSON(MessageSharePost, embed_url)
struct MessageReaction {
  // reactions is a list, so one message can hold several reactions, each with its own type, emoji
  // and timestamp.
  std::string type, emoji, ai_emoji_url, unique_identifier;
  int64_t timestamp = 0;
};
QZ_JSON(MessageReaction, type, emoji, ai_emoji_url, unique_identifier, timestamp)
struct MessageMediaURL { std::string url; };
// The sticker and emoji parts of Message share this shape, which carries only a url.
QZ_JSON(MessageMediaURL, url)
struct TemplateButton { std::string type, title, id; };
// One button of a message template: its type, the title shown, and an id.
QZ_JSON(TemplateButton, type, title, id)
struct MessageTemplate {
  std::string type, title;
  // The buttons are kept in the order in which the JSON lists them.
  std::vector<TemplateButton> buttons;
};
QZ_JSON(MessageTemplate, type, title, buttons)
struct MessageUser { std::string role, id; };
// Identifies one side of a message by role and id; Message uses it for both from_user and to_user.
QZ_JSON(MessageUser, role, id)
struct ReferencedMessageInfo { std::string referenced_message_id; };
// Links a message to the message it refers to.
QZ_JSON(ReferencedMessageInfo, referenced_message_id)

struct Message {
  // A message's parties, ids and time, followed by one optional record for each kind of content it
  // can carry.
  std::string sender, recipient, conversation_id, message_id;
  int64_t timestamp = 0;
  // Each content part is a std::optional and can stay empty when the message has no such part.
  std::optional<MessageTag> message_tag;
  std::string message_type, auto_message_type;
  std::optional<MessageText> text;
  std::optional<MessageImage> image;
  std::optional<MessageSharePost> share_post;
  std::vector<MessageReaction> reactions;
  std::optional<MessageMediaURL> sticker, emoji;
  // A video is held with the MessageImage shape, a media_id only, rather than the url shape used
  // by sticker and emoji.
  std::optional<MessageImage> video;
  // Named template_ because template is a C++ keyword; the mapping below ties it to the JSON key
  // "template".
  std::optional<MessageTemplate> template_;
  std::optional<MessageUser> from_user, to_user;
  std::optional<ReferencedMessageInfo> referenced_message_info;
};
// The keys are spelled out one by one so that template_ maps to "template"; every other key
// matches its member name exactly.
QZ_JSON_FIELDS(Message, QZ_JSON_KEY("sender", sender), QZ_JSON_KEY("recipient", recipient),
               QZ_JSON_KEY("conversation_id", conversation_id), QZ_JSON_KEY("message_id", message_id),
               QZ_JSON_KEY("timestamp", timestamp), QZ_JSON_KEY("message_tag", message_tag),
               QZ_JSON_KEY("message_type", message_type), QZ_JSON_KEY("auto_message_type", auto_message_type),
               QZ_JSON_KEY("text", text), QZ_JSON_KEY("image", image), QZ_JSON_KEY("share_post", share_post),
               QZ_JSON_KEY("reactions", reactions), QZ_JSON_KEY("sticker", sticker), QZ_JSON_KEY("emoji", emoji),
               QZ_JSON_KEY("video", video), QZ_JSON_KEY("template", template_), QZ_JSON_KEY("from_user", from_user),
               QZ_JSON_KEY("to_user", to_user), QZ_JSON_KEY("referenced_message_info", referenced_message_info))

struct Participant {
  // A conversation participant with display details and an is_follower flag that defaults to
  // false.
  std::string role, id, display_name, profile_image;
  bool is_follower = false;
};
QZ_JSON(Participant, role, id, display_name, profile_image, is_follower)

struct MessageContentListResponse {
  std::vector<Message> messages;
  std::vector<Participant> participants;
};
QZ_JSON(MessageContentListResponse, messages, participants)

struct ReferralAd {
  // The ad details recorded in a conversation's referral, including the advertiser, ad ids, name,
  // link and message material.
  std::string advertiser_id, ad_id;
  int64_t timestamp = 0;
  std::string ad_name, embed_url, message_material_id;
};
QZ_JSON(ReferralAd, advertiser_id, ad_id, timestamp, ad_name, embed_url, message_material_id)
struct ReferralShortLink {
  // The short-link details of a referral: its ref, a prefilled message and that message's audit
  // status.
  std::string ref, prefilled_message, prefilled_message_audit_status;
};
QZ_JSON(ReferralShortLink, ref, prefilled_message, prefilled_message_audit_status)
struct Referral {
  // Both parts of a referral are lists, so one conversation can carry several ads or short links.
  std::vector<ReferralAd> ad;
  std::vector<ReferralShortLink> short_link;
};
QZ_JSON(Referral, ad, short_link)

struct Conversation {
  std::string conversation_id;
  int64_t update_time = 0;
  // referral is optional, so a conversation may come back without one.
  std::optional<Referral> referral;
};
QZ_JSON(Conversation, conversation_id, update_time, referral)

struct ConversationListResponse {
  std::vector<Conversation> conversations;
  // has_more and cursor come back with each page; ConversationListRequest's Cursor, together with
  // CursorSet, is how a cursor value is sent back in.
  bool has_more = false;
  int64_t cursor = 0;
};
QZ_JSON(ConversationListResponse, conversations, has_more, cursor)

struct MediaUploadResponse { std::string media_id; };
// UploadMedia's answer: the id given to the uploaded file.
QZ_JSON(MediaUploadResponse, media_id)
struct MediaDownloadResponse { std::string download_url; };
// DownloadMedia's answer: a URL from which the file can be fetched.
QZ_JSON(MediaDownloadResponse, download_url)

struct MessageSendInfo { std::string message_id; };
QZ_JSON(MessageSendInfo, message_id)
struct MessageSendSummary {
  // message is a std::optional, so a send answer that lacks it still has a place to land.
  std::optional<MessageSendInfo> message;
};
QZ_JSON(MessageSendSummary, message)

// The keys `message send` requires of its body.
inline constexpr std::string_view messageSendRequiredFields[] = {"business_id", "message_type"};

// Each list or get call here is paired with a Build…Query function that returns its query as a
// Result, so a query can be built and checked on its own without a network call.
Result<core::Query> BuildCapabilitiesGetQuery(const CapabilitiesGetRequest& req);
Result<core::Answer<CapabilitiesGetResponse>> GetCapabilities(const core::Client& c, const CapabilitiesGetRequest& req);
Result<core::Query> BuildMessageContentListQuery(const MessageContentListRequest& req);
Result<core::Answer<MessageContentListResponse>> ListMessages(const core::Client& c,
                                                              const MessageContentListRequest& req);
Result<core::Query> BuildConversationListQuery(const ConversationListRequest& req);
Result<core::Answer<ConversationListResponse>> ListConversations(const core::Client& c,
                                                                 const ConversationListRequest& req);
// Takes a local file path and sends a form rather than JSON.
Result<core::Answer<MediaUploadResponse>> UploadMedia(const core::Client& c, const MediaUploadRequest& req);
Result<core::Answer<MediaDownloadResponse>> DownloadMedia(const core::Client& c, const MediaDownloadRequest& req);
// The merged body is checked again (messageSendRequiredFields) and posted as it is.
Result<core::Answer<MessageSendSummary>> SendMessage(const core::Client& c, std::string_view body);

// ---- automatic messages and Comment-to-Message ---------------------------------------------

// Content records: every key left out when its text is empty.
struct AutoMessageWelcome { std::string content; };
QZ_JSON_OMITEMPTY(AutoMessageWelcome, content)
struct AutoMessageSuggestedQuestion { std::string question, answer; };
QZ_JSON_OMITEMPTY(AutoMessageSuggestedQuestion, question, answer)
struct AutoMessageChatPrompt { std::string title, content; };
QZ_JSON_OMITEMPTY(AutoMessageChatPrompt, title, content)

struct AutoMessageCreateRequest {
  // business_id and auto_message_type are plain string keys, and the three optional content
  // records follow them.
  std::string business_id, auto_message_type;
  std::optional<AutoMessageWelcome> welcome_message;
  std::optional<AutoMessageSuggestedQuestion> suggested_question;
  std::optional<AutoMessageChatPrompt> chat_prompt;
  Status Validate() const;
};
// Only the three content records carry json::kOmitEmpty; the two string keys have no omit flag.
QZ_JSON_FIELDS(AutoMessageCreateRequest, QZ_JSON_KEY("business_id", business_id),
               QZ_JSON_KEY("auto_message_type", auto_message_type),
               QZ_JSON_KEY("welcome_message", welcome_message, json::kOmitEmpty),
               QZ_JSON_KEY("suggested_question", suggested_question, json::kOmitEmpty),
               QZ_JSON_KEY("chat_prompt", chat_prompt, json::kOmitEmpty))

struct AutoMessageUpdateRequest {
  // The same shape as the create request, plus auto_message_id, which picks the message to change.
  std::string business_id, auto_message_id, auto_message_type;
  std::optional<AutoMessageWelcome> welcome_message;
  std::optional<AutoMessageSuggestedQuestion> suggested_question;
  std::optional<AutoMessageChatPrompt> chat_prompt;
  Status Validate() const;
};
// The flags follow the create mapping: kOmitEmpty is set only on the content records.
QZ_JSON_FIELDS(AutoMessageUpdateRequest, QZ_JSON_KEY("business_id", business_id),
               QZ_JSON_KEY("auto_message_id", auto_message_id), QZ_JSON_KEY("auto_message_type", auto_message_type),
               QZ_JSON_KEY("welcome_message", welcome_message, json::kOmitEmpty),
               QZ_JSON_KEY("suggested_question", suggested_question, json::kOmitEmpty),
               QZ_JSON_KEY("chat_prompt", chat_prompt, json::kOmitEmpty))

struct AutoMessageDeleteRequest { std::string business_id, auto_message_type, auto_message_id; };
// This request is checked by the free function ValidateAutoMessageDeleteRequest rather than by a
// member Validate.
QZ_JSON(AutoMessageDeleteRequest, business_id, auto_message_type, auto_message_id)
Status ValidateAutoMessageDeleteRequest(const AutoMessageDeleteRequest& req);

// Sets the display order of the automatic messages of one auto_message_type.
struct AutoMessageSortRequest {
  std::string business_id, auto_message_type;
  std::vector<std::string> auto_message_ids;  // in the order given: the first is the leftmost button
};
// As with delete, validation is the free function declared just below, not a member.
QZ_JSON(AutoMessageSortRequest, business_id, auto_message_type, auto_message_ids)
Status ValidateAutoMessageSortRequest(const AutoMessageSortRequest& req);

struct AutoMessageStatusUpdateRequest {
  std::string business_id, auto_message_type, operation_status;
  Status Validate() const;
};
QZ_JSON(AutoMessageStatusUpdateRequest, business_id, auto_message_type, operation_status)

struct AutoMessageGetRequest {
  // This request has no QZ_JSON mapping; BuildAutoMessageGetQuery sends its fields as a query.
  std::string BusinessID;
  std::string AutoMessageType;
  std::string AutoMessageID;  // optional: narrows the answer to one message
};

struct DirectReplyGetRequest {
  // This request also has no QZ_JSON mapping, so its fields are read only through GetDirectReply.
  std::string BusinessID;
  std::string DirectReplyType;
};

struct DirectReplyUpdateRequest {
  // Validate's messages name COMMENT_TO_MESSAGE for direct_reply_type, and ENABLE or DISABLE for
  // operation_status.
  std::string business_id, direct_reply_type, operation_status;
  Status Validate() const;
};
QZ_JSON(DirectReplyUpdateRequest, business_id, direct_reply_type, operation_status)

struct AutoMessageInfo { std::string auto_message_id; };
// The only field that the create and update answers return: the id of the affected automatic
// message.
QZ_JSON(AutoMessageInfo, auto_message_id)
struct AutoMessageCreateResponse { AutoMessageInfo auto_message; };
QZ_JSON(AutoMessageCreateResponse, auto_message)
struct AutoMessageUpdateResponse { AutoMessageInfo auto_message; };
QZ_JSON(AutoMessageUpdateResponse, auto_message)

struct AutoMessageEntry {
  // One stored automatic message: its ids, its audit_status and its content records, each
  // optional.
  std::string auto_message_id, auto_message_type, audit_status;
  std::optional<AutoMessageWelcome> welcome_message;
  std::optional<AutoMessageSuggestedQuestion> suggested_question;
  std::optional<AutoMessageChatPrompt> chat_prompt;
};
QZ_JSON(AutoMessageEntry, auto_message_id, auto_message_type, audit_status, welcome_message, suggested_question,
        chat_prompt)
struct AutoMessageGetResponse {
  // operation_status is reported once for the whole answer, not once per entry in auto_messages.
  std::string business_id, operation_status;
  std::vector<AutoMessageEntry> auto_messages;
};
QZ_JSON(AutoMessageGetResponse, business_id, operation_status, auto_messages)

struct DirectReplyGetResponse { std::string business_id, direct_reply_type, operation_status; };
// GetDirectReply's answer echoes the business, the direct_reply_type and its current
// operation_status.
QZ_JSON(DirectReplyGetResponse, business_id, direct_reply_type, operation_status)

struct AutoMessageDeleteResponse {};
struct AutoMessageSortResponse {};
struct AutoMessageStatusUpdateResponse {};
struct DirectReplyUpdateResponse {};
QZ_JSON_NAMED_FIELDS(AutoMessageDeleteResponse, "business.AutoMessageDeleteResponse")
QZ_JSON_NAMED_FIELDS(AutoMessageSortResponse, "business.AutoMessageSortResponse")
QZ_JSON_NAMED_FIELDS(AutoMessageStatusUpdateResponse, "business.AutoMessageStatusUpdateResponse")
QZ_JSON_NAMED_FIELDS(DirectReplyUpdateResponse, "business.DirectReplyUpdateResponse")

Result<core::Answer<AutoMessageCreateResponse>> CreateAutoMessage(const core::Client& c,
                                                                  const AutoMessageCreateRequest& req);
Result<core::Answer<AutoMessageUpdateResponse>> UpdateAutoMessage(const core::Client& c,
                                                                  const AutoMessageUpdateRequest& req);
Result<core::Answer<AutoMessageDeleteResponse>> DeleteAutoMessage(const core::Client& c,
                                                                  const AutoMessageDeleteRequest& req);
Result<core::Query> BuildAutoMessageGetQuery(const AutoMessageGetRequest& req);
Result<core::Answer<AutoMessageGetResponse>> GetAutoMessage(const core::Client& c, const AutoMessageGetRequest& req);
Result<core::Answer<AutoMessageSortResponse>> SortAutoMessage(const core::Client& c, const AutoMessageSortRequest& req);
Result<core::Answer<AutoMessageStatusUpdateResponse>> UpdateAutoMessageStatus(
    const core::Client& c, const AutoMessageStatusUpdateRequest& req);
Result<core::Answer<DirectReplyGetResponse>> GetDirectReply(const core::Client& c, const DirectReplyGetRequest& req);
// A successful answer may carry no `data`: it is decoded only when present.
Result<core::Answer<DirectReplyUpdateResponse>> UpdateDirectReply(const core::Client& c,
                                                                  const DirectReplyUpdateRequest& req);

// ---- brand mentions ------------------------------------------------------------------------

// The first check of every mention endpoint.
inline constexpr std::string_view kMentionBusinessIDRequired =
    "business_id is required (use open_id from /qz_user/oauth2/token/)";

// Filters and paging for listing mention videos; MentionCommentListRequest reuses the same type,
// so both lists take identical parameters.
struct MentionVideoListRequest {
  std::string BusinessID;
  std::vector<std::string> Fields;
  std::string SortField;
  std::string SortType;
  int64_t NumberOfDays = 0;
  std::vector<std::string> Regions;
  int64_t Cursor = 0;
  // Cursor and MaxCount default to 0, as does NumberOfDays.
  int64_t MaxCount = 0;
};
using MentionCommentListRequest = MentionVideoListRequest;

// Selects one mentioned video by ItemID; its answer is kept as raw JSON.
struct MentionVideoGetRequest {
  std::string BusinessID;
  std::string ItemID;
  std::vector<std::string> Fields;
};

// Selects a comment by CommentID together with an ItemID, the same identifier that a
// MentionComment carries for its video.
struct MentionCommentGetRequest {
  std::string BusinessID;
  std::string CommentID;
  std::string ItemID;
  std::vector<std::string> Fields;
};

// The same filters as MentionVideoListRequest plus Hashtag, except that the sort direction here is
// named SortOrder rather than SortType.
struct MentionHashtagVideoListRequest {
  std::string BusinessID;
  std::string Hashtag;
  std::vector<std::string> Fields;
  std::string SortField;
  std::string SortOrder;
  int64_t NumberOfDays = 0;
  std::vector<std::string> Regions;
  int64_t Cursor = 0;
  int64_t MaxCount = 0;
};

// MentionHashtagManageListRequest also uses this type, so the verify list and the manage list take
// the same business and Username.
struct MentionHashtagVerifyListRequest {
  std::string BusinessID;
  std::string Username;
};
using MentionHashtagManageListRequest = MentionHashtagVerifyListRequest;

struct MentionHashtagAddRequest {
  // hashtags is a list, so several can be added in one call; the answer returns EnabledHashtag
  // records.
  std::string business_id, username;
  std::vector<std::string> hashtags;
  Status Validate() const;
};
QZ_JSON(MentionHashtagAddRequest, business_id, username, hashtags)

struct MentionHashtagRemoveRequest {
  // Unlike adding, removal takes a single hashtag string.
  std::string business_id, username, hashtag;
  Status Validate() const;
};
QZ_JSON(MentionHashtagRemoveRequest, business_id, username, hashtag)

struct MentionTopHashtagListRequest {
  // The top-hashtag and top-word lists share this type, so both take a business and a region list.
  std::string BusinessID;
  std::vector<std::string> Regions;
};
using MentionTopWordListRequest = MentionTopHashtagListRequest;

struct MentionVideo {
  std::string item_id, create_time, video_link, caption;
  // The counts are std::optional and can be empty as well as 0, which keeps a missing count apart
  // from a zero one.
  std::optional<int64_t> likes, comments, shares;
  std::string thumbnail_url;
  std::optional<int64_t> views, reach;
  std::string creator_handle_name;
};
QZ_JSON(MentionVideo, item_id, create_time, video_link, caption, likes, comments, shares, thumbnail_url, views, reach,
        creator_handle_name)
struct MentionVideoListResponse {
  // The list pages the same way as the conversation list: one cursor plus a has_more flag.
  std::vector<MentionVideo> videos;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(MentionVideoListResponse, videos, cursor, has_more)

struct MentionVideoGetResponse {
  json::Raw video;  // an object or a list, passed on untouched
};
QZ_JSON(MentionVideoGetResponse, video)

struct MentionComment {
  // A mentioned comment as listed; unlike MentionCommentDetail, it carries the video caption and
  // commenter_display_name.
  std::string item_id, video_link, caption;
  std::optional<int64_t> video_likes;
  std::string thumbnail_url, commenter_display_name, comment_id, comment_type, comment_text, comment_create_time;
  std::optional<int64_t> comment_likes;
};
QZ_JSON(MentionComment, item_id, video_link, caption, video_likes, thumbnail_url, commenter_display_name, comment_id,
        comment_type, comment_text, comment_create_time, comment_likes)
struct MentionCommentListResponse {
  std::vector<MentionComment> comments;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(MentionCommentListResponse, comments, cursor, has_more)

struct MentionCommentDetail {
  // The single-comment record names the commenter by handle and has no caption.
  std::string item_id, video_link;
  std::optional<int64_t> video_likes;
  std::string thumbnail_url, commenter_handle_name, comment_id, comment_type, comment_text, comment_create_time;
  std::optional<int64_t> comment_likes;
};
QZ_JSON(MentionCommentDetail, item_id, video_link, video_likes, thumbnail_url, commenter_handle_name, comment_id,
        comment_type, comment_text, comment_create_time, comment_likes)
struct MentionCommentGetResponse {
  // comment is a std::optional and can be empty in the answer record.
  std::optional<MentionCommentDetail> comment;
};
QZ_JSON(MentionCommentGetResponse, comment)

struct MentionHashtagVideo {
  // Like MentionVideo but without views, reach or creator_handle_name, and with matched_hashtags
  // giving the hashtags that the video matched.
  std::string item_id, create_time, video_link, caption;
  std::optional<int64_t> likes, comments, shares;
  std::string thumbnail_url;
  std::vector<std::string> matched_hashtags;
};
QZ_JSON(MentionHashtagVideo, item_id, create_time, video_link, caption, likes, comments, shares, thumbnail_url,
        matched_hashtags)
struct MentionHashtagVideoListResponse {
  std::vector<MentionHashtagVideo> videos;
  int64_t cursor = 0;
  bool has_more = false;
};
QZ_JSON(MentionHashtagVideoListResponse, videos, cursor, has_more)

struct VerifyHashtag {
  std::string hashtag;
  int64_t post_count = 0, like_count = 0, mention_post_rank = 0;
  // create_date is a plain string here; only EnabledHashtag gives its format.
  std::string create_date;
};
QZ_JSON(VerifyHashtag, hashtag, post_count, like_count, mention_post_rank, create_date)
struct MentionHashtagVerifyListResponse {
  std::vector<VerifyHashtag> hashtag_list;
};
QZ_JSON(MentionHashtagVerifyListResponse, hashtag_list)

struct EnabledHashtag {
  std::string hashtag;
  std::string create_date;  // the day it was enabled, YYYY-MM-DD (UTC)
};
QZ_JSON(EnabledHashtag, hashtag, create_date)
struct MentionHashtagManageListResponse {
  std::vector<EnabledHashtag> hashtag_list;
};
QZ_JSON(MentionHashtagManageListResponse, hashtag_list)
struct MentionHashtagAddResponse {
  // Adding answers with the same hashtag_list of EnabledHashtag records that the manage list
  // returns.
  std::vector<EnabledHashtag> hashtag_list;
};
QZ_JSON(MentionHashtagAddResponse, hashtag_list)

struct MentionHashtagRemoveResponse {};
// Removal answers with no fields and is registered by name, like the empty auto-message answers.
QZ_JSON_NAMED_FIELDS(MentionHashtagRemoveResponse, "business.MentionHashtagRemoveResponse")

struct TopHashtag {
  std::string hashtag;
  // A hashtag and its count; TopWord below has the same shape, keyed by word instead.
  int64_t count = 0;
};
QZ_JSON(TopHashtag, hashtag, count)
struct MentionTopHashtagListResponse {
  std::vector<TopHashtag> results;
};
QZ_JSON(MentionTopHashtagListResponse, results)

struct TopWord {
  std::string word;
  int64_t count = 0;
};
QZ_JSON(TopWord, word, count)
struct MentionTopWordListResponse {
  std::vector<TopWord> results;
};
QZ_JSON(MentionTopWordListResponse, results)

Result<core::Query> BuildMentionVideoListQuery(const MentionVideoListRequest& req);
Result<core::Answer<MentionVideoListResponse>> ListMentionVideos(const core::Client& c,
                                                                 const MentionVideoListRequest& req);
Result<core::Query> BuildMentionVideoGetQuery(const MentionVideoGetRequest& req);
Result<core::Answer<MentionVideoGetResponse>> GetMentionVideo(const core::Client& c, const MentionVideoGetRequest& req);
Result<core::Query> BuildMentionHashtagVideoListQuery(const MentionHashtagVideoListRequest& req);
Result<core::Answer<MentionHashtagVideoListResponse>> ListMentionHashtagVideos(
    const core::Client& c, const MentionHashtagVideoListRequest& req);
Result<core::Query> BuildMentionHashtagVerifyListQuery(const MentionHashtagVerifyListRequest& req);
Result<core::Answer<MentionHashtagVerifyListResponse>> ListMentionHashtagVerify(
    const core::Client& c, const MentionHashtagVerifyListRequest& req);
Result<core::Query> BuildMentionTopWordListQuery(const MentionTopWordListRequest& req);
Result<core::Answer<MentionTopWordListResponse>> ListMentionTopWords(const core::Client& c,
                                                                     const MentionTopWordListRequest& req);
Result<core::Query> BuildMentionTopHashtagListQuery(const MentionTopHashtagListRequest& req);
Result<core::Answer<MentionTopHashtagListResponse>> ListMentionTopHashtags(const core::Client& c,
                                                                           const MentionTopHashtagListRequest& req);
Result<core::Query> BuildMentionCommentListQuery(const MentionCommentListRequest& req);
Result<core::Answer<MentionCommentListResponse>> ListMentionComments(const core::Client& c,
                                                                     const MentionCommentListRequest& req);
Result<core::Query> BuildMentionCommentGetQuery(const MentionCommentGetRequest& req);
Result<core::Answer<MentionCommentGetResponse>> GetMentionComment(const core::Client& c,
                                                                  const MentionCommentGetRequest& req);
// Adding and removing hashtags have no Build…Query function: they take JSON-mapped records that
// check themselves with Validate.
Result<core::Answer<MentionHashtagAddResponse>> AddMentionHashtag(const core::Client& c,
                                                                  const MentionHashtagAddRequest& req);
Result<core::Query> BuildMentionHashtagManageListQuery(const MentionHashtagManageListRequest& req);
Result<core::Answer<MentionHashtagManageListResponse>> ListMentionHashtagManage(
    const core::Client& c, const MentionHashtagManageListRequest& req);
Result<core::Answer<MentionHashtagRemoveResponse>> RemoveMentionHashtag(const core::Client& c,
                                                                        const MentionHashtagRemoveRequest& req);

// ---- all-in-one Flarix Ad ------------------------------------------------------------------

// The keys `flarix-ad create` requires of its merged body.
inline constexpr std::string_view flarixAdCreateRequiredFields[] = {"advertiser_id"};

// The ids of the campaign, ad group and ad that CreateFlarixAd reports from its single call.
struct FlarixAdCreateSummary {
  std::string campaign_id, adgroup_id, ad_id;
};
QZ_JSON(FlarixAdCreateSummary, campaign_id, adgroup_id, ad_id)

// validateBodyHasFields with flarixAdCreateRequiredFields.
Status ValidateFlarixAdCreateBody(std::string_view body);
// Checks the body again, posts it as it is.
Result<core::Answer<FlarixAdCreateSummary>> CreateFlarixAd(const core::Client& c, std::string_view body);

}  // namespace qz::api::business
