// Building URL queries the platform's way: scalars as text, lists and objects as JSON text,
// optional values only when given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/client.hpp"
#include "core/json.hpp"

namespace qz::core {

class QueryBuilder {
 public:
  // Always set, even when empty.
  QueryBuilder& set(std::string_view key, std::string_view value);
  // Only when not empty.
  QueryBuilder& text(std::string_view key, std::string_view value);
  // Only when above 0.
  QueryBuilder& positive(std::string_view key, int64_t value);
  // Decimal text, always (optional numbers whose zero has meaning: call only when given).
  QueryBuilder& integer(std::string_view key, int64_t value);
  // The shortest decimal that reads back as the same number, never in exponent form
  // (1500, 1500.5, 0.1). Always (call only when given).
  QueryBuilder& number(std::string_view key, double value);
  // The same, only when above 0.
  QueryBuilder& positiveNumber(std::string_view key, double value);
  QueryBuilder& boolean(std::string_view key, bool value);   // "true" / "false"
  // JSON array text (["a","b"]), only when the list has items.
  QueryBuilder& list(std::string_view key, const std::vector<std::string>& values);
  QueryBuilder& list(std::string_view key, const std::vector<int64_t>& values);
  // Compact JSON text of a value (records: their keys in field order), always.
  QueryBuilder& json(std::string_view key, const json::Node& value);
  template <class T>
  QueryBuilder& record(std::string_view key, const T& value) { return json(key, json::toNode(value)); }
  // A filter object: the record's compact JSON with its empty members left out (declare the
  // record with QZ_JSON_OMITEMPTY); the key is left out when every member is empty or the
  // filter is absent.
  QueryBuilder& filtering(std::string_view key, const json::Node& value);
  template <class T>
  QueryBuilder& filtering(std::string_view key, const T& value) { return filtering(key, json::toNode(value)); }
  template <class T>
  QueryBuilder& filtering(std::string_view key, const std::optional<T>& value) {
    return value ? filtering(key, json::toNode(*value)) : *this;
  }

  const Query& query() const { return q_; }
  Query take() { return std::move(q_); }

 private:
  Query q_;
};

}  // namespace qz::core
