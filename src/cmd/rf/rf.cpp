/*
 * Builds the `rf` command tree: four groups, each holding one command, listed in this order under
 * one top-level `rf` group.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::rf {

QZ_GROUP(contractCmd, "contract", "R&F contract endpoints", contractQueryCmd);
QZ_GROUP(deliveryCmd, "delivery", "R&F delivery endpoints", deliveryTimezoneCmd);
QZ_GROUP(inventoryCmd, "inventory", "R&F inventory endpoints", inventoryEstimateCmd);
QZ_GROUP(orderCmd, "order", "R&F order endpoints", orderCancelCmd);
QZ_GROUP(Cmd, "rf", "Quazel Marketing API: rf", contractCmd, deliveryCmd, inventoryCmd, orderCmd);

}  // namespace qz::cmd::rf
