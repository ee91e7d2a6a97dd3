// `auth clear`: removes the credentials file.
#include "cli/runtime.hpp"
#include "core/config.hpp"
#include "core/io.hpp"

namespace qz::cmd::auth {

namespace clear {

Status run(cli::Ctx&) {
  QZ_TRY_ASSIGN(auto cleared, config::Clear());
  if (cleared.removed) io::errln("removed " + cleared.path);
  else io::errln("no credentials file at " + cleared.path);
  return {};
}

}  // namespace clear

QZ_COMMAND(clearCmd, {
    .use = "clear",
    .short_help = "Delete the credentials file",
    .run = clear::run,
});

}  // namespace qz::cmd::auth
