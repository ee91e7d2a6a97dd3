/*
 * Fetches the token's user info with an empty query.
 */
#include "api/user/user.hpp"

namespace qz::api::user {

Result<core::Answer<InfoResponse>> GetInfo(const core::Client& c) {
  return core::decodeAnswer<InfoResponse>(c.Get("/user/info/", {}));
}

}  // namespace qz::api::user
