/*
 * Assembles the catalog command tree. It defines the feed, insight, product, set and video
 * subgroups, then the top-level catalog group that lists them beside the single commands.
 */
#include "cmd/catalog/catalog.hpp"
#include "cmd/groups.hpp"

namespace qz::cmd::catalog {

QZ_GROUP(feedCmd, "feed", "Manage catalog feeds", feedGetCmd, feedDeleteCmd, feedLogCmd);
QZ_GROUP(insightFilterCmd, "filter", "Filters for catalog product insights", insightFilterGetCmd);
// The name product appears twice, here under insight and below under catalog; each name needs to
// be unique only within its parent group.
QZ_GROUP(insightProductCmd, "product", "Trending catalog products insights", insightProductGetCmd);
// insight is itself a group of the two groups above, giving paths such as catalog insight product.
QZ_GROUP(insightCmd, "insight", "Catalog product insights", insightFilterCmd, insightProductCmd);
QZ_GROUP(productCmd, "product", "Manage catalog products", productFileCmd, productUploadCmd, productUpdateCmd,
         productDeleteCmd, productGetCmd, productLogCmd);
QZ_GROUP(setCmd, "set", "Manage product sets in a Catalog", setGetCmd, setCreateCmd, setUploadCmd, setUpdateCmd,
         setProductGetCmd, setDeleteCmd);
QZ_GROUP(videoCmd, "video", "Manage catalog videos", videoFileCmd, videoLogCmd, videoGetCmd, videoDeleteCmd);
QZ_GROUP(Cmd, "catalog", "Quazel Marketing API: catalog", availableCountryGetCmd, capitalizeCmd, createCmd, deleteCmd,
         eventsourceBindGetCmd, feedCmd, getCmd, insightCategoryGetCmd, insightCmd, lexiconGetCmd,
         locationCurrencyGetCmd, overviewCmd, productCmd, setCmd, updateCmd, videoCmd, videoPackageGetCmd);

}  // namespace qz::cmd::catalog
