/*
 * Assembles the page command tree: the field, lead-mock and library subgroups each wrap their
 * listed subcommands, and all three sit with getCmd under the top-level page group.
 */
#include "cmd/groups.hpp"

namespace qz::cmd::page {

QZ_GROUP(fieldCmd, "field", "Inspect Instant Form fields", fieldGetCmd);
QZ_GROUP(leadMockCmd, "lead-mock", "Manage Instant Form mock test leads (create / get / delete)", leadMockCreateCmd,
         leadMockGetCmd, leadMockDeleteCmd);
QZ_GROUP(libraryCmd, "library", "Manage BC form libraries (list, transfer leads from advertiser → BC)", libraryGetCmd,
         libraryTransferCmd);
QZ_GROUP(Cmd, "page", "Quazel Marketing API: page", fieldCmd, getCmd, leadMockCmd, libraryCmd);

}  // namespace qz::cmd::page
