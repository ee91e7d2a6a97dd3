#include "core/error.hpp"

#include "core/gofmt.hpp"
#include "core/terminal.hpp"

namespace qz {

std::string ApiError::text() const {
  std::string s = "quazel api error: code=" + std::to_string(code) + " message=" + gofmt::q(message);
  if (!request_id.empty()) terminal::appendSafe(s.append(" request_id="), request_id);
  return s;
}

}  // namespace qz
