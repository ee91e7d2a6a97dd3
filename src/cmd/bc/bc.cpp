/*
 * Builds the bc command tree from group nodes, each naming its child commands. QZ_GROUP takes the
 * node's identifier, its name on the command line and a one-line description, followed by the
 * children. Every nested group is declared above the group that lists it. The root Cmd comes last
 * and lists both leaf commands and top-level groups directly under bc.
 */
#include "cli/command.hpp"
#include "cmd/groups.hpp"

// The group nodes of the tree; each leaf lives in a file of its own (changelog-task, which has a
// long help, in finance.cpp).
namespace qz::cmd::bc {

// changelog holds only the list command; changelogTaskCmd is listed directly under bc in the root.
QZ_GROUP(changelogCmd, "changelog", "Business Center activity log / audit trail", changelogListCmd);
QZ_GROUP(transactionCmd, "transaction", "BC / advertiser / portfolio transaction history", transactionListCmd,
         transactionSummaryCmd);
QZ_GROUP(costCmd, "cost", "BC actual ad spend (10-hour delayed)", costListCmd);
QZ_GROUP(paymentPortfolioAdvertiserCmd, "advertiser", "Advertiser accounts attached to a portfolio",
         paymentPortfolioAdvertiserListCmd);
QZ_GROUP(paymentPortfolioCreditLineCmd, "credit-line", "Credit line allocation across SHARED portfolios",
         paymentPortfolioCreditLineUpdateCmd);
QZ_GROUP(paymentPortfolioUserCmd, "user", "Users authorized on a payment portfolio (/payment_portfolio/user/*)",
         paymentPortfolioUserGetCmd);
// payment-portfolio nests the three subgroups declared just above it (advertiser, credit-line and
// user) beside its three leaf commands.
QZ_GROUP(paymentPortfolioCmd, "payment-portfolio", "Financial portfolios under a BC (whitelist feature)",
         paymentPortfolioListCmd, paymentPortfolioCreateCmd, paymentPortfolioAttachCmd, paymentPortfolioAdvertiserCmd,
         paymentPortfolioCreditLineCmd, paymentPortfolioUserCmd);
QZ_GROUP(advertiserUnionpayInfoCmd, "unionpay-info", "UnionPay verification for Chinese mainland business licenses",
         advertiserUnionpayInfoCheckCmd, advertiserUnionpayInfoSubmitCmd);
// The name advertiser is used by four groups: under bc, payment-portfolio, asset and
// billing-group. Each sits under a different parent, so paths such as bc advertiser and bc asset
// advertiser stay distinct.
QZ_GROUP(advertiserCmd, "advertiser", "BC ad-account management: create / disable / qualifications / UnionPay verification",
         advertiserCreateCmd, advertiserDisableCmd, advertiserQualificationGetCmd, advertiserUnionpayInfoCmd);
QZ_GROUP(assetAdminCmd, "admin", "Admin-only asset queries (status / relation_type / relation_status)", assetAdminGetCmd);
QZ_GROUP(assetAccountCmd, "account", "Quazel account ad-delivery authorization", assetAccountAuthorizationCmd);
// Together with the use names assigned and unassign, this node yields paths such as bc asset
// advertiser assigned, matching the help examples.
QZ_GROUP(assetAdvertiserCmd, "advertiser", "Link/unlink Quazel accounts and ad accounts in a BC",
         assetAdvertiserAssignCmd, assetAdvertiserUnassignCmd, assetAdvertiserAssignedCmd);
// assetGetCmd and assetGroupGetCmd both use the name get, one under asset and one under
// asset-group.
QZ_GROUP(assetCmd, "asset", "BC assets (advertisers, Quazel accounts, pixels, catalogs, shops, leads)",
         assetGetCmd, assetAdminCmd, assetAccountCmd, assetAdvertiserCmd);
// The asset-group node lists create, update, list and get; assetGroupDeleteCmd is in the root list
// instead, so deletion runs as bc asset-group-delete, matching its use name and help example.
QZ_GROUP(assetGroupCmd, "asset-group", "Manage BC Asset Groups",
         assetGroupCreateCmd, assetGroupUpdateCmd, assetGroupListCmd, assetGroupGetCmd);
QZ_GROUP(billingGroupAdvertiserCmd, "advertiser", "Advertisers bound to a Billing Group", billingGroupAdvertiserListCmd);
QZ_GROUP(billingGroupCmd, "billing-group", "Manage BC Billing Groups", billingGroupCreateCmd, billingGroupUpdateCmd,
         billingGroupGetCmd, billingGroupAdvertiserCmd);
QZ_GROUP(invoiceCmd, "invoice", "BC invoices (get / unpaid / download)", invoiceGetCmd, invoiceUnpaidGetCmd,
         invoiceDownloadCmd);
QZ_GROUP(invoiceTaskCmd, "task", "BC async invoice/billing-report download tasks: create / get / list",
         invoiceTaskCreateCmd, invoiceTaskGetCmd, invoiceTaskListCmd);
QZ_GROUP(memberCmd, "member", "Manage BC members (get / invite / update / delete)",
         memberGetCmd, memberInviteCmd, memberUpdateCmd, memberDeleteCmd);
QZ_GROUP(oaCmd, "oa", "Organization Accounts in a Business Center (allowlist-only)", oaCreateCmd);
QZ_GROUP(partnerCmd, "partner", "Manage BC partners (other Business Centers)", partnerGetCmd, partnerAddCmd, partnerDeleteCmd);
QZ_GROUP(pixelCmd, "pixel", "Manage pixels in a Business Center", pixelTransferCmd);
QZ_GROUP(pixelLinkCmd, "pixel-link", "Manage pixel <-> ad account linkage under a BC", pixelLinkUpdateCmd, pixelLinkGetCmd);

// The root mixes leaves and groups; assetPartnerGetCmd hangs directly under bc rather than under
// asset, which is why its use name carries the full asset-partner-get form.
QZ_GROUP(Cmd, "bc", "Business Center: list / inspect / changelog / balance / transaction / cost / payment-portfolio",
         listCmd, changelogCmd, balanceCmd, transactionCmd, costCmd, paymentPortfolioCmd, accountBudgetChangelogGetCmd,
         advertiserAttributeCmd, advertiserCmd,
         assetAdminDeleteCmd, assetCmd, assetGroupCmd, assetGroupDeleteCmd, assetPartnerGetCmd, billingGroupCmd,
         changelogTaskCmd, imageUploadCmd, invoiceCmd, invoiceTaskCmd, memberCmd, oaCmd, partnerAssetGetCmd, partnerCmd,
         pixelCmd, pixelLinkCmd, transferCmd);

}  // namespace qz::cmd::bc
