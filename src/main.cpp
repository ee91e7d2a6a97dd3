/*
 * Runs the command tree on the arguments and exits with its status.
 */
#include <string_view>
#include <vector>

#include "cli/command.hpp"
#include "cmd/root.hpp"

int main(int argc, char** argv) {
  // Skips argv[0], the program's own path.
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return qz::cli::Execute(qz::cmd::Tree(), args);
}
