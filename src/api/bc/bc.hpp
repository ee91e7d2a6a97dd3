// Business Center administration: the Business Centers themselves, their ad accounts,
// organization accounts, members, partners, assets, asset groups and pixel links (/bc/...).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/api.hpp"
#include "core/decode.hpp"

namespace qz::api::bc {

// The paging block of the Business Center list answers (the asset queries name theirs
// AssetPageInfo; it has the same members).
using PageInfo = core::PageInfo;
using AssetPageInfo = core::PageInfo;

// ---- bc list ------------------------------------------------------------------------------

struct ListRequest {
  // Like the other query requests here, it has capitalized members and no QZ_JSON mapping; its
  // Build*Query function turns it into query parameters instead of a JSON body.
  std::string BcID;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// The descriptive block of one Business Center; every member is a string, including the status and
// type values.
struct BcInfo {
  std::string bc_id, name, company, currency, registered_area, status, timezone, type, verification_status,
      organization_type;
};
// QZ_JSON names the members that take part in JSON; where a key needs an option such as
// kOmitEmpty, the QZ_JSON_FIELDS form below spells the key out with QZ_JSON_KEY, using the
// member's own name.
QZ_JSON(BcInfo, bc_id, name, company, currency, registered_area, status, timezone, type, verification_status,
        organization_type)

struct ExtUserRole {
  std::string finance_role;
};
QZ_JSON(ExtUserRole, finance_role)

struct ListItem {
  // One row of ListResponse: a BcInfo plus the user_role string and an optional finance-role
  // block.
  BcInfo bc_info;
  std::string user_role;
  // std::optional keeps a row without ext_user_role apart from one whose finance_role is empty.
  std::optional<ExtUserRole> ext_user_role;
};
QZ_JSON(ListItem, bc_info, user_role, ext_user_role)

struct ParentBC {
  // Wraps a BcInfo under the same bc_info key that ListItem uses.
  BcInfo bc_info;
};
QZ_JSON(ParentBC, bc_info)

struct ListResponse {
  std::vector<ListItem> list;
  PageInfo page_info;  // all zeros when the answer has none
  // Optional, unlike page_info, so a missing parent shows as nullopt rather than as an empty
  // BcInfo.
  std::optional<ParentBC> parent_bc;
};
QZ_JSON(ListResponse, list, page_info, parent_bc)

// "page_size max is 50 for /bc/get/, got %d"
Result<core::Query> BuildListQuery(const ListRequest& req);
Result<core::Answer<ListResponse>> List(const core::Client& c, const ListRequest& req);

// ---- advertiser accounts ----------------------------------------------------------------

struct GetAdvertiserAttributeRequest {
  std::string BcID;
};
struct GetAdvertiserAttributeResponse {
  // Two independent string lists; nothing here pairs a currency with a region.
  std::vector<std::string> currencies;
  std::vector<std::string> region_codes;
};
QZ_JSON(GetAdvertiserAttributeResponse, currencies, region_codes)

Result<core::Query> BuildAdvertiserAttributeQuery(const GetAdvertiserAttributeRequest& req);
Result<core::Answer<GetAdvertiserAttributeResponse>> GetAdvertiserAttribute(const core::Client& c,
                                                                            const GetAdvertiserAttributeRequest& req);

// The top-level keys that CreateAdvertiser's raw body must carry; ValidateAdvertiserCreateBody
// passes this array to validateBodyHasFields, so adding a key here makes it required.
inline constexpr std::string_view advertiserCreateRequiredFields[] = {"bc_id", "advertiser_info", "customer_info"};

// Status and error text, shared by the two optional result blocks of AdvertiserCreateSummary.
struct AdvBindingStatus {
  std::string status, error_msg;
};
QZ_JSON(AdvBindingStatus, status, error_msg)

struct AdvertiserCreateSummary {
  std::string advertiser_id;
  // Each result block is std::optional, so an answer without it is told apart from one with empty
  // strings.
  std::optional<AdvBindingStatus> payment_portfolio_binding_result;
  std::optional<AdvBindingStatus> budget_setup_result;
};
QZ_JSON(AdvertiserCreateSummary, advertiser_id, payment_portfolio_binding_result, budget_setup_result)

// validateBodyHasFields with advertiserCreateRequiredFields.
Status ValidateAdvertiserCreateBody(std::string_view body);
// The merged body, checked again and sent as it is.
Result<core::Answer<AdvertiserCreateSummary>> CreateAdvertiser(const core::Client& c, std::string_view body);

struct AdvertiserDisableRequest {
  // Validate requires bc_id and a non-empty advertiser_ids list; the ids inside the list are not
  // inspected.
  std::string bc_id;
  std::vector<std::string> advertiser_ids;

  Status Validate() const;
};
QZ_JSON(AdvertiserDisableRequest, bc_id, advertiser_ids)

struct AdvertiserDisableResponse {
  std::vector<std::string> disabled_advertiser_ids;
  std::map<std::string, std::vector<std::string>> failed_infos;  // account id -> reasons
};
QZ_JSON(AdvertiserDisableResponse, disabled_advertiser_ids, failed_infos)

Result<core::Answer<AdvertiserDisableResponse>> DisableAdvertiser(const core::Client& c,
                                                                  const AdvertiserDisableRequest& req);

struct AdvertiserQualificationFilter {
  // std::optional keeps an explicit false apart from no value, and QZ_JSON_OMITEMPTY leaves an
  // unset value out of the encoded filter.
  std::optional<bool> verified;
};
QZ_JSON_OMITEMPTY(AdvertiserQualificationFilter, verified)

struct AdvertiserQualificationGetRequest {
  // Filtering is std::optional so the filter can be left off entirely;
  // BuildAdvertiserQualificationQuery passes it as it is to filtering().
  std::string BcID;
  std::optional<AdvertiserQualificationFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct QualificationInfo {
  std::string qualification_id, company_name, status, owner_advertiser_id;
  // A json::Int rather than the int64_t used by the request paging fields.
  json::Int linked_advertiser_count;
  std::string region_code;
};
QZ_JSON(QualificationInfo, qualification_id, company_name, status, owner_advertiser_id, linked_advertiser_count,
        region_code)

struct AdvertiserQualificationGetResponse {
  std::vector<QualificationInfo> qualifications;
  // Optional here, unlike ListResponse's page_info, so a missing paging block shows as nullopt.
  std::optional<PageInfo> page_info;
};
QZ_JSON(AdvertiserQualificationGetResponse, qualifications, page_info)

Result<core::Query> BuildAdvertiserQualificationQuery(const AdvertiserQualificationGetRequest& req);
Result<core::Answer<AdvertiserQualificationGetResponse>> GetAdvertiserQualifications(
    const core::Client& c, const AdvertiserQualificationGetRequest& req);

struct AdvertiserUnionpayCheckRequest {
  // The only input; this check needs no Business Center id.
  std::string LicenseNo;
};
struct AdvertiserUnionpayCheckResponse {
  // Stays false unless the decoded answer sets it.
  bool unionpay_verification_required = false;
};
QZ_JSON(AdvertiserUnionpayCheckResponse, unionpay_verification_required)

Result<core::Query> BuildAdvertiserUnionpayCheckQuery(const AdvertiserUnionpayCheckRequest& req);
Result<core::Answer<AdvertiserUnionpayCheckResponse>> CheckAdvertiserUnionpayInfo(
    const core::Client& c, const AdvertiserUnionpayCheckRequest& req);

struct AdvertiserUnionpaySubmitRequest {
  // All seven members are strings; Validate requires six of them.
  std::string bc_id, advertiser_id, representative_name, representative_document_type, representative_id,
      unionpay_account, representative_phone_number;

  // "missing required fields: [...]" naming every empty one (the document type is optional).
  Status Validate() const;
};
// representative_document_type alone carries kOmitEmpty, matching the one member Validate does not
// require.
QZ_JSON_FIELDS(AdvertiserUnionpaySubmitRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("advertiser_id", advertiser_id), QZ_JSON_KEY("representative_name", representative_name),
               QZ_JSON_KEY("representative_document_type", representative_document_type, json::kOmitEmpty),
               QZ_JSON_KEY("representative_id", representative_id), QZ_JSON_KEY("unionpay_account", unionpay_account),
               QZ_JSON_KEY("representative_phone_number", representative_phone_number))

// Any object (and null) is the answer.
struct AdvertiserUnionpaySubmitSummary {};
QZ_JSON_FIELDS(AdvertiserUnionpaySubmitSummary)

Result<core::Answer<AdvertiserUnionpaySubmitSummary>> SubmitAdvertiserUnionpayInfo(
    const core::Client& c, const AdvertiserUnionpaySubmitRequest& req);

// ---- organization accounts and certificate images ----------------------------------------

struct ImageUploadRequest {
  // Has no QZ_JSON mapping, so it is not marshaled as a JSON body; ImageFilePath names the file to
  // send.
  std::string BcID;
  std::string ImageFilePath;

  Status Validate() const;
};
struct ImageUploadResponse {
  std::string image_id, image_url;
};
QZ_JSON(ImageUploadResponse, image_id, image_url)

Result<core::Answer<ImageUploadResponse>> UploadImage(const core::Client& c, const ImageUploadRequest& req);

// The form of /bc/oa/create/. The profile image comes from ProfileImageBytes when set (named
// ProfileImageName, else "profile_image"), else from the file at ProfileImagePath (named
// after the path's last element); without either no file part is sent.
struct OACreateRequest {
  std::string BcID;
  std::string DisplayName;
  std::string Handle;               // sent only when not empty
  std::string OperatingRegionCode;
  std::string QualificationInfo;    // JSON text, passed through; sent only when not empty
  std::string ProfileImagePath;
  // std::optional, so even an empty byte string counts as set and takes precedence over
  // ProfileImagePath.
  std::optional<std::string> ProfileImageBytes;
  std::string ProfileImageName;

  Status Validate() const;
};
struct OACreateResponse {
  std::string asset_id, asset_name;
};
QZ_JSON(OACreateResponse, asset_id, asset_name)

Result<core::Answer<OACreateResponse>> CreateOA(const core::Client& c, const OACreateRequest& req);

// ---- members ----------------------------------------------------------------------------

struct MemberFilter {
  std::string keyword, user_role, relation_status;
};
// Empty members are left out of the encoded filter, so only the criteria actually set reach the
// query.
QZ_JSON_OMITEMPTY(MemberFilter, keyword, user_role, relation_status)

struct MemberGetRequest {
  std::string BcID;
  std::optional<MemberFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// Same shape as ExtUserRole but omit-empty, and it is also written into the invite and update
// bodies below.
struct MemberExtRole {
  std::string finance_role;
};
QZ_JSON_OMITEMPTY(MemberExtRole, finance_role)

struct Member {
  // The five identity and role fields are strings; only the extended role is optional.
  std::string user_id, user_name, user_role, relation_status, user_email;
  std::optional<MemberExtRole> ext_user_role;
};
QZ_JSON(Member, user_id, user_name, user_role, relation_status, user_email, ext_user_role)

struct MemberGetResponse {
  std::vector<Member> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(MemberGetResponse, list, page_info)

Result<core::Query> BuildMemberGetQuery(const MemberGetRequest& req);
Result<core::Answer<MemberGetResponse>> GetMember(const core::Client& c, const MemberGetRequest& req);

struct MemberInviteRequest {
  std::string bc_id;
  std::vector<std::string> emails;
  std::string user_role;
  std::vector<std::string> asset_ids;
  std::string advertiser_role;
  std::optional<MemberExtRole> ext_user_role;
};
// bc_id, emails and user_role are written without kOmitEmpty; asset_ids, advertiser_role and
// ext_user_role are left out when empty.
QZ_JSON_FIELDS(MemberInviteRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("emails", emails),
               QZ_JSON_KEY("user_role", user_role), QZ_JSON_KEY("asset_ids", asset_ids, json::kOmitEmpty),
               QZ_JSON_KEY("advertiser_role", advertiser_role, json::kOmitEmpty),
               QZ_JSON_KEY("ext_user_role", ext_user_role, json::kOmitEmpty))

struct MemberUpdateRequest {
  std::string bc_id, user_id, user_role, user_name;
  std::optional<MemberExtRole> ext_user_role;
};
// Only bc_id and user_id lack kOmitEmpty, so an update body can carry just the fields being
// changed.
QZ_JSON_FIELDS(MemberUpdateRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("user_id", user_id),
               QZ_JSON_KEY("user_role", user_role, json::kOmitEmpty),
               QZ_JSON_KEY("user_name", user_name, json::kOmitEmpty),
               QZ_JSON_KEY("ext_user_role", ext_user_role, json::kOmitEmpty))

struct MemberDeleteRequest {
  std::string bc_id, user_id, user_email;
};
// Both user_id and user_email are kOmitEmpty; bc_id is the only key here without that flag.
QZ_JSON_FIELDS(MemberDeleteRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("user_id", user_id, json::kOmitEmpty),
               QZ_JSON_KEY("user_email", user_email, json::kOmitEmpty))

// The write answers: any object (and null).
struct MemberInviteResponse {};
QZ_JSON_FIELDS(MemberInviteResponse)
struct MemberUpdateResponse {};
QZ_JSON_FIELDS(MemberUpdateResponse)
struct MemberDeleteResponse {};
QZ_JSON_FIELDS(MemberDeleteResponse)

Result<core::Answer<MemberInviteResponse>> InviteMember(const core::Client& c, const MemberInviteRequest& req);
Result<core::Answer<MemberUpdateResponse>> UpdateMember(const core::Client& c, const MemberUpdateRequest& req);
Result<core::Answer<MemberDeleteResponse>> DeleteMember(const core::Client& c, const MemberDeleteRequest& req);

// ---- partners ---------------------------------------------------------------------------

struct PartnerGetFilter {
  std::string name;
};
// A single name criterion, dropped from the encoded filter when blank.
QZ_JSON_OMITEMPTY(PartnerGetFilter, name)

struct PartnerGetRequest {
  std::string BcID;
  std::optional<PartnerGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

// A partner row: just the partner Business Center's id and name.
struct PartnerItem {
  std::string bc_id, bc_name;
};
QZ_JSON(PartnerItem, bc_id, bc_name)

struct PartnerGetResponse {
  std::vector<PartnerItem> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(PartnerGetResponse, list, page_info)

Result<core::Query> BuildPartnerGetQuery(const PartnerGetRequest& req);
Result<core::Answer<PartnerGetResponse>> GetPartner(const core::Client& c, const PartnerGetRequest& req);

struct PartnerAddRequest {
  std::string bc_id, partner_id, asset_type;
  std::vector<std::string> asset_ids;
  std::string advertiser_role, catalog_role;

  Status Validate() const;
};
// Only bc_id and partner_id lack kOmitEmpty; the asset type, the ids and both roles are sent only
// when set.
QZ_JSON_FIELDS(PartnerAddRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("partner_id", partner_id),
               QZ_JSON_KEY("asset_type", asset_type, json::kOmitEmpty),
               QZ_JSON_KEY("asset_ids", asset_ids, json::kOmitEmpty),
               QZ_JSON_KEY("advertiser_role", advertiser_role, json::kOmitEmpty),
               QZ_JSON_KEY("catalog_role", catalog_role, json::kOmitEmpty))

struct PartnerDeleteRequest {
  std::string bc_id, partner_id;

  Status Validate() const;
};
QZ_JSON(PartnerDeleteRequest, bc_id, partner_id)

// No response record: the raw `data` is the answer.
Result<core::Data> AddPartner(const core::Client& c, const PartnerAddRequest& req);
Result<core::Data> DeletePartner(const core::Client& c, const PartnerDeleteRequest& req);

struct PartnerAssetFilter {
  std::string keyword;
};
QZ_JSON_OMITEMPTY(PartnerAssetFilter, keyword)

struct PartnerAssetGetRequest {
  std::string BcID, PartnerID, AssetType, ShareType;
  std::optional<PartnerAssetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct PartnerAsset {
  std::string asset_id, asset_type, asset_name, advertiser_role, advertiser_account_type, catalog_role;
};
QZ_JSON(PartnerAsset, asset_id, asset_type, asset_name, advertiser_role, advertiser_account_type, catalog_role)

struct PartnerAssetGetResponse {
  std::vector<PartnerAsset> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(PartnerAssetGetResponse, list, page_info)

Result<core::Query> BuildPartnerAssetQuery(const PartnerAssetGetRequest& req);
Result<core::Answer<PartnerAssetGetResponse>> GetPartnerAsset(const core::Client& c, const PartnerAssetGetRequest& req);

// ---- assets -----------------------------------------------------------------------------

struct AssetGetFilter {
  // The three asset filters are separate types with different criteria, and each is omit-empty so
  // unset criteria stay out of the query.
  std::string user_id, user_email, keyword;
};
QZ_JSON_OMITEMPTY(AssetGetFilter, user_id, user_email, keyword)

struct AssetAdminGetFilter {
  std::string advertiser_show_status, relation_type, relation_status;
};
QZ_JSON_OMITEMPTY(AssetAdminGetFilter, advertiser_show_status, relation_type, relation_status)

struct AssetPartnerFilter {
  std::string keyword;
};
QZ_JSON_OMITEMPTY(AssetPartnerFilter, keyword)

struct AssetGetRequest {
  // AssetGetRequest and AssetAdminGetRequest have the same members and differ only in their filter
  // type.
  std::string BcID, AssetType;
  std::optional<AssetGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct AssetAdminGetRequest {
  std::string BcID, AssetType;
  std::optional<AssetAdminGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct AssetAdvertiserAssignedRequest {
  // No filter here: this query takes three ids plus paging.
  std::string BcID, AssetID, AssetType;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct AssetPartnerGetRequest {
  std::string BcID, AssetType, AssetID;
  std::optional<AssetPartnerFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct Asset {
  // Role and eligibility values stay strings, while the two account-role members are string lists.
  std::string asset_type, asset_id, asset_name, advertiser_account_type, advertiser_role, catalog_role,
      ad_creation_eligible, store_role;
  std::vector<std::string> qz_account_roles, business_account_roles;
  std::string owner_bc_name;
  // std::optional, so an answer without the flag is told apart from false.
  std::optional<bool> is_business_verified;
  std::string operating_region_code, qz_asset_handle, qz_asset_profile_image;
};
// QZ_JSON_OMITEMPTY, so encoding an Asset leaves out its empty members.
QZ_JSON_OMITEMPTY(Asset, asset_type, asset_id, asset_name, advertiser_account_type, advertiser_role, catalog_role,
                  ad_creation_eligible, store_role, qz_account_roles, business_account_roles, owner_bc_name,
                  is_business_verified, operating_region_code, qz_asset_handle, qz_asset_profile_image)

struct AssetGetResponse {
  std::vector<Asset> list;
  std::optional<AssetPageInfo> page_info;
};
QZ_JSON(AssetGetResponse, list, page_info)

struct AssetAdmin {
  // Every member of Asset, plus relation_type, relation_status, advertiser_status and pixel_code.
  std::string asset_type, asset_id, asset_name, relation_type, relation_status, advertiser_status,
      advertiser_account_type, advertiser_role, catalog_role, ad_creation_eligible, store_role, pixel_code;
  std::vector<std::string> qz_account_roles, business_account_roles;
  std::string owner_bc_name;
  std::optional<bool> is_business_verified;
  std::string operating_region_code, qz_asset_handle, qz_asset_profile_image;
};
QZ_JSON_OMITEMPTY(AssetAdmin, asset_type, asset_id, asset_name, relation_type, relation_status, advertiser_status,
                  advertiser_account_type, advertiser_role, catalog_role, ad_creation_eligible, store_role,
                  pixel_code, qz_account_roles, business_account_roles, owner_bc_name, is_business_verified,
                  operating_region_code, qz_asset_handle, qz_asset_profile_image)

struct AssetAdminGetResponse {
  std::vector<AssetAdmin> list;
  std::optional<AssetPageInfo> page_info;
};
QZ_JSON(AssetAdminGetResponse, list, page_info)

struct AssetAdvertiserLink {
  std::string advertiser_id, advertiser_name;
};
QZ_JSON(AssetAdvertiserLink, advertiser_id, advertiser_name)

struct AssetAdvertiserAssignedResponse {
  std::vector<AssetAdvertiserLink> list;
  std::optional<AssetPageInfo> page_info;
};
QZ_JSON(AssetAdvertiserAssignedResponse, list, page_info)

struct AssetPartner {
  // Same shape as PartnerItem, kept as its own type for the asset partner answer.
  std::string bc_id, bc_name;
};
QZ_JSON(AssetPartner, bc_id, bc_name)

struct AssetPartnerGetResponse {
  std::vector<AssetPartner> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(AssetPartnerGetResponse, list, page_info)

Result<core::Query> BuildAssetGetQuery(const AssetGetRequest& req);
Result<core::Query> BuildAssetAdminGetQuery(const AssetAdminGetRequest& req);
Result<core::Query> BuildAssetAdvertiserAssignedQuery(const AssetAdvertiserAssignedRequest& req);
Result<core::Query> BuildAssetPartnerQuery(const AssetPartnerGetRequest& req);
Result<core::Answer<AssetGetResponse>> GetAssets(const core::Client& c, const AssetGetRequest& req);
Result<core::Answer<AssetAdminGetResponse>> GetAssetsAsAdmin(const core::Client& c, const AssetAdminGetRequest& req);
Result<core::Answer<AssetAdvertiserAssignedResponse>> GetAssetAdvertiserAssigned(
    const core::Client& c, const AssetAdvertiserAssignedRequest& req);
Result<core::Answer<AssetPartnerGetResponse>> GetAssetPartner(const core::Client& c, const AssetPartnerGetRequest& req);

struct AccountAuthorizationRequest {
  std::string bc_id;
  // std::optional with kOmitEmpty, so an unset mode is left out of the POST body; Validate checks
  // only bc_id.
  std::optional<bool> is_ads_only_mode;

  Status Validate() const;
};
QZ_JSON_FIELDS(AccountAuthorizationRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("is_ads_only_mode", is_ads_only_mode, json::kOmitEmpty))
struct AccountAuthorizationResponse {
  std::string bc_auth_qr_code;
};
QZ_JSON(AccountAuthorizationResponse, bc_auth_qr_code)

Result<core::Answer<AccountAuthorizationResponse>> GetAccountAuthorization(const core::Client& c,
                                                                          const AccountAuthorizationRequest& req);

struct AssetAdminDeleteRequest {
  std::string bc_id;
  // Validate requires at least one id and refuses any empty id before it checks asset_type.
  std::vector<std::string> asset_ids;
  std::string asset_type;

  Status Validate() const;
};
QZ_JSON(AssetAdminDeleteRequest, bc_id, asset_ids, asset_type)

Result<core::Data> DeleteAssetAdmin(const core::Client& c, const AssetAdminDeleteRequest& req);

struct AssetAdvertiserAssignRequest {
  // asset_type is the only member Validate does not require and the only key marked kOmitEmpty.
  std::string bc_id, asset_type, asset_id, advertiser_id;

  Status Validate() const;
};
QZ_JSON_FIELDS(AssetAdvertiserAssignRequest, QZ_JSON_KEY("bc_id", bc_id),
               QZ_JSON_KEY("asset_type", asset_type, json::kOmitEmpty), QZ_JSON_KEY("asset_id", asset_id),
               QZ_JSON_KEY("advertiser_id", advertiser_id))

struct AssetAdvertiserUnassignRequest {
  // Validate requires all four members, and plain QZ_JSON marks none of them omit-empty.
  std::string bc_id, asset_id, asset_type, advertiser_id;

  Status Validate() const;
};
QZ_JSON(AssetAdvertiserUnassignRequest, bc_id, asset_id, asset_type, advertiser_id)

// The platform answers both with an empty object.
struct AssetAdvertiserAssignResponse {};
QZ_JSON_FIELDS(AssetAdvertiserAssignResponse)
struct AssetAdvertiserUnassignResponse {};
QZ_JSON_FIELDS(AssetAdvertiserUnassignResponse)

Result<core::Answer<AssetAdvertiserAssignResponse>> AssignAssetAdvertiser(const core::Client& c,
                                                                         const AssetAdvertiserAssignRequest& req);
Result<core::Answer<AssetAdvertiserUnassignResponse>> UnassignAssetAdvertiser(
    const core::Client& c, const AssetAdvertiserUnassignRequest& req);

// ---- asset groups -----------------------------------------------------------------------

struct AssetGroupAsset {
  // checkAssetGroupItems requires asset_id; asset_type is kOmitEmpty and is not checked.
  std::string asset_id, asset_type;
};
QZ_JSON_FIELDS(AssetGroupAsset, QZ_JSON_KEY("asset_id", asset_id),
               QZ_JSON_KEY("asset_type", asset_type, json::kOmitEmpty))

struct AssetGroupMember {
  // member_id is the only field checkAssetGroupItems inspects; asset_roles is kOmitEmpty.
  std::string member_id;
  std::map<std::string, std::string> asset_roles;  // asset type -> role
};
QZ_JSON_FIELDS(AssetGroupMember, QZ_JSON_KEY("member_id", member_id),
               QZ_JSON_KEY("asset_roles", asset_roles, json::kOmitEmpty))

struct AssetGroupCreateRequest {
  // Validate requires bc_id, asset_group_name and non-empty assets and members lists, with every
  // item carrying its id.
  std::string bc_id, asset_group_name;
  std::vector<AssetGroupAsset> assets;
  std::vector<AssetGroupMember> members;

  Status Validate() const;
};
QZ_JSON(AssetGroupCreateRequest, bc_id, asset_group_name, assets, members)

struct AssetGroupUpdateRequest {
  // Validate requires bc_id, asset_group_id and update_entity; asset_group_name and action are not
  // checked.
  std::string bc_id, asset_group_id, update_entity, asset_group_name, action;
  std::vector<AssetGroupAsset> assets;
  std::vector<AssetGroupMember> members;

  Status Validate() const;
};
// Every key after update_entity is kOmitEmpty, so a body carries only the parts the update sets.
QZ_JSON_FIELDS(AssetGroupUpdateRequest, QZ_JSON_KEY("bc_id", bc_id), QZ_JSON_KEY("asset_group_id", asset_group_id),
               QZ_JSON_KEY("update_entity", update_entity),
               QZ_JSON_KEY("asset_group_name", asset_group_name, json::kOmitEmpty),
               QZ_JSON_KEY("action", action, json::kOmitEmpty), QZ_JSON_KEY("assets", assets, json::kOmitEmpty),
               QZ_JSON_KEY("members", members, json::kOmitEmpty))

struct AssetGroupDeleteRequest {
  std::string bc_id;
  // Validate requires at least one id, and none of them may be empty.
  std::vector<std::string> asset_group_ids;

  Status Validate() const;
};
QZ_JSON(AssetGroupDeleteRequest, bc_id, asset_group_ids)

struct AssetGroupCreateResponse {
  std::string asset_group_id;
};
QZ_JSON(AssetGroupCreateResponse, asset_group_id)

// The items of a create or update body: "assets[%d].asset_id is empty" for the first asset
// without an id, then "members[%d].member_id is empty"; with needItems an empty list is refused
// first ("assets is required (at least 1)", "members is required (at least 1)").
Status checkAssetGroupItems(const std::vector<AssetGroupAsset>& assets, const std::vector<AssetGroupMember>& members,
                            bool needItems);

// The merged body of an asset-group write decoded strictly into its record: undeclared keys
// dropped, keys matched exactly first, then without regard to case ("decode merged body: %w").
template <class R>
Result<R> decodeMergedBody(std::string_view merged) {
  return json::decodeUser<R>(merged, "decode merged body");
}
// Checks a merged body for shape only: it decodes into R and reports any decode error, so success
// is an empty Status.
template <class R>
Status checkMergedBody(std::string_view merged) {
  auto decoded = decodeMergedBody<R>(merged);
  // The error is moved out of the failed Result into the Status, and the decoded record itself is
  // discarded.
  if (!decoded) return std::unexpected(std::move(decoded).error());
  return {};
}

Result<core::Answer<AssetGroupCreateResponse>> CreateAssetGroup(const core::Client& c,
                                                                const AssetGroupCreateRequest& req);
Result<core::Data> UpdateAssetGroup(const core::Client& c, const AssetGroupUpdateRequest& req);
Result<core::Data> DeleteAssetGroup(const core::Client& c, const AssetGroupDeleteRequest& req);

// One keyword filter, reused under two alias names for the get and list queries.
struct AssetGroupKeywordFilter {
  std::string keyword;
};
QZ_JSON_OMITEMPTY(AssetGroupKeywordFilter, keyword)
using AssetGroupGetFilter = AssetGroupKeywordFilter;
using AssetGroupListFilter = AssetGroupKeywordFilter;

struct AssetGroupGetRequest {
  // BuildAssetGroupGetQuery requires QueryEntity along with both ids.
  std::string BcID, AssetGroupID, QueryEntity;
  std::optional<AssetGroupGetFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct AssetGroupListRequest {
  std::string BcID;
  std::optional<AssetGroupListFilter> Filtering;
  int64_t Page = 0;
  int64_t PageSize = 0;
};

struct AssetGroupDetail {
  std::string asset_group_id, asset_group_name;
  std::vector<AssetGroupAsset> assets;
  std::vector<AssetGroupMember> members;
};
// Omit-empty, so an encoded detail leaves out empty names and lists.
QZ_JSON_OMITEMPTY(AssetGroupDetail, asset_group_id, asset_group_name, assets, members)

struct AssetGroupGetResponse {
  // std::optional, so an answer without a group is told apart from one with an empty group.
  std::optional<AssetGroupDetail> asset_group;
  std::optional<PageInfo> page_info;
};
QZ_JSON(AssetGroupGetResponse, asset_group, page_info)

struct AssetGroupSummary {
  std::string asset_group_id, asset_group_name;
};
QZ_JSON(AssetGroupSummary, asset_group_id, asset_group_name)

struct AssetGroupListResponse {
  // Summaries only: an id and a name, without the assets and members that AssetGroupDetail
  // carries.
  std::vector<AssetGroupSummary> asset_groups;
  std::optional<PageInfo> page_info;
};
QZ_JSON(AssetGroupListResponse, asset_groups, page_info)

Result<core::Query> BuildAssetGroupListQuery(const AssetGroupListRequest& req);
Result<core::Query> BuildAssetGroupGetQuery(const AssetGroupGetRequest& req);
Result<core::Answer<AssetGroupListResponse>> ListAssetGroups(const core::Client& c, const AssetGroupListRequest& req);
Result<core::Answer<AssetGroupGetResponse>> GetAssetGroup(const core::Client& c, const AssetGroupGetRequest& req);

// ---- pixels -----------------------------------------------------------------------------

struct PixelLinkGetRequest {
  // A Business Center id and one pixel code, plus paging; there is no filter.
  std::string BcID, PixelCode;
  int64_t Page = 0;
  int64_t PageSize = 0;
};
struct PixelLinkAdvertiser {
  std::string advertiser_id;
};
QZ_JSON(PixelLinkAdvertiser, advertiser_id)
struct PixelLinkGetResponse {
  std::vector<PixelLinkAdvertiser> list;
  std::optional<PageInfo> page_info;
};
QZ_JSON(PixelLinkGetResponse, list, page_info)

Result<core::Query> BuildPixelLinkGetQuery(const PixelLinkGetRequest& req);
Result<core::Answer<PixelLinkGetResponse>> GetPixelLink(const core::Client& c, const PixelLinkGetRequest& req);

struct PixelLinkUpdateRequest {
  // Plain QZ_JSON: none of the four keys is marked omit-empty.
  std::string bc_id, pixel_code;
  std::vector<std::string> advertiser_ids;
  std::string relation_status;

  Status Validate() const;
};
QZ_JSON(PixelLinkUpdateRequest, bc_id, pixel_code, advertiser_ids, relation_status)

Result<core::Data> UpdatePixelLink(const core::Client& c, const PixelLinkUpdateRequest& req);

struct PixelTransferRequest {
  std::string bc_id, pixel_code;

  Status Validate() const;
};
QZ_JSON(PixelTransferRequest, bc_id, pixel_code)

struct PixelTransferResponse {
  // Omit-empty, so an empty asset_id is left out when the response is encoded.
  std::string asset_id;
};
QZ_JSON_OMITEMPTY(PixelTransferResponse, asset_id)

Result<core::Answer<PixelTransferResponse>> TransferPixel(const core::Client& c, const PixelTransferRequest& req);

}  // namespace qz::api::bc
