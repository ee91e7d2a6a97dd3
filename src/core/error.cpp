#include "core/error.hpp"

#include "core/gofmt.hpp"

namespace qz {

std::string ApiError::text() const {
  std::string s = "quazel api error: code=" + std::to_string(code) + " message=" + gofmt::q(message);
  if (!request_id.empty()) s.append(" request_id=").append(request_id);
  return s;
}

}  // namespace qz
