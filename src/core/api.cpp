#include "core/api.hpp"

#include <string>

namespace qz::core {

Status checkObjectOrNull(std::string_view data, std::string_view record) {
  QZ_TRY_ASSIGN(const json::Node n, json::parse(data));
  if (n.isNull() || n.isObject()) return {};
  return fail("json: cannot unmarshal " + std::string(json::detail::kindName(n.kind)) + " into Go value of type " +
              std::string(record));
}

}  // namespace qz::core
