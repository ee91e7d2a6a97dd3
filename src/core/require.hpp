// The emptiness tests of endpoint arguments: the first key whose value is empty, in the order
// given, fails with "<key> is required".
//   QZ_TRY(core::requireAll({{"bc_id", req.bc_id}, {"catalog_id", req.catalog_id}, {"ids", req.ids}}));
// Alternatives, of which at least one must be given:
//   QZ_TRY(core::requireAny({{"advertiser_id", req.AdvertiserID}, {"library_id", req.LibraryID}}));
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.hpp"
#include "core/query.hpp"

namespace qz::core {

// One required argument: a text or a list, given when not empty.
struct Required {
  std::string_view key;
  bool given;
  Required(std::string_view k, std::string_view v) : key(k), given(!v.empty()) {}
  Required(std::string_view k, const std::vector<std::string>& v) : key(k), given(!v.empty()) {}
};

inline Status requireAll(std::initializer_list<Required> keys) {
  for (const Required& r : keys)
    if (!r.given) return fail(std::string(r.key) + " is required");
  return {};
}

// Passes when any of the keys is given; else "either <a> or <b> is required" for two keys and
// "at least one of <a> / <b> / <c> is required" for more.
inline Status requireAny(std::initializer_list<Required> keys) {
  std::string names;
  for (const Required& r : keys) {
    if (r.given) return {};
    if (!names.empty()) names += keys.size() == 2 ? " or " : " / ";
    names += r.key;
  }
  return fail((keys.size() == 2 ? "either " : "at least one of ") + names + " is required");
}

// A query whose keys are all required texts (an owner and a task id, say): the first empty
// value, in the order given, fails with "<key> is required"; otherwise every key is set.
//   QZ_TRY_ASSIGN(auto q, core::requiredQuery({{"advertiser_id", req.AdvertiserID}, {"task_id", req.TaskID}}));
inline Result<Query> requiredQuery(std::initializer_list<std::pair<std::string_view, std::string_view>> keys) {
  QueryBuilder q;
  for (const auto& [key, value] : keys) {
    if (value.empty()) return fail(std::string(key) + " is required");
    q.set(key, value);
  }
  return q.take();
}

}  // namespace qz::core
