#include "core/api.hpp"

#include <string>

namespace qz::core {

Status checkObjectOrNull(std::string_view data, std::string_view record) {
  QZ_TRY(json::validate(data));
  const size_t first = data.find_first_not_of(" \t\r\n");
  const char c = data[first];
  if (c == '{' || c == 'n') return {};
  const std::string_view kind = c == '[' ? "array" : c == '"' ? "string" : c == 't' || c == 'f' ? "bool" : "number";
  return fail("json: cannot unmarshal " + std::string(kind) + " into Go value of type " + std::string(record));
}

Result<bool> decodeData(const Data& data, DataPolicy policy, std::string_view prefix, void* response,
                        const json::detail::TypeOps& ops) {
  switch (policy) {
    case DataPolicy::Never:
      return true;
    case DataPolicy::ObjectOrNull:
      if (auto st = checkObjectOrNull(data, json::detail::goTypeName(ops)); !st)
        return failWrap(prefix, st.error());
      return true;
    case DataPolicy::WhenPresent:
    case DataPolicy::IgnoreFailure:
      if (data.empty()) return true;
      break;
    case DataPolicy::Strict:
      break;
  }
  // The data comes from an envelope whose whole text was checked, so its text may be given
  // back as it is read.
  const auto use = data.reads == Reads::Records ? json::detail::Text::Released : json::detail::Text::Kept;
  // Only checked: the envelope's pass may have done that already.
  const bool raw = data.reads == Reads::Raw;
  const DataCheck* checked = raw && data.check && data.check->type == &ops ? &*data.check : nullptr;
  if (auto st = checked ? checked->result : json::detail::decodeText(data, raw ? nullptr : response, ops, use); !st) {
    if (policy != DataPolicy::IgnoreFailure) return failWrap(prefix, st.error());
    return false;
  }
  return true;
}

}  // namespace qz::core
