/*
 * Each method records one key through set, which replaces any value already stored under that key,
 * and returns *this so calls chain; the conditional variants leave the key out for empty, zero or
 * negative input, and lists and objects go in as JSON text.
 */
#include "core/query.hpp"

#include <string>

#include "core/gofmt.hpp"

namespace qz::core {

QueryBuilder& QueryBuilder::set(std::string_view key, std::string_view value) {
  q_[std::string(key)] = {std::string(value)};
  return *this;
}

QueryBuilder& QueryBuilder::text(std::string_view key, std::string_view value) {
  if (!value.empty()) set(key, value);
  return *this;
}

// Zero and negatives set nothing: 0 leaves the key out, 5 sets "5".
QueryBuilder& QueryBuilder::positive(std::string_view key, int64_t value) {
  if (value > 0) set(key, std::to_string(value));
  return *this;
}

QueryBuilder& QueryBuilder::integer(std::string_view key, int64_t value) { return set(key, std::to_string(value)); }

QueryBuilder& QueryBuilder::number(std::string_view key, double value) {
  return set(key, gofmt::formatFloat(value, 'f', -1));
}

// NaN also fails the comparison, so it is left out like zero.
QueryBuilder& QueryBuilder::positiveNumber(std::string_view key, double value) {
  if (value > 0) number(key, value);
  return *this;
}

QueryBuilder& QueryBuilder::boolean(std::string_view key, bool value) { return set(key, value ? "true" : "false"); }

QueryBuilder& QueryBuilder::list(std::string_view key, const std::vector<std::string>& values) {
  if (!values.empty()) set(key, json::encode(json::Node::stringList(values)));
  return *this;
}

// Each value becomes a JSON number, so {3, 4} sets "[3,4]", not quoted strings.
QueryBuilder& QueryBuilder::list(std::string_view key, const std::vector<int64_t>& values) {
  if (values.empty()) return *this;
  json::Node a = json::Node::array();
  for (int64_t v : values) a.push(json::Node::fromInt(v));
  return set(key, json::encode(a));
}

QueryBuilder& QueryBuilder::json(std::string_view key, const json::Node& value) {
  return set(key, json::encode(value));
}

// Skips a node with no members, such as a record whose omitted-empty fields were all empty.
QueryBuilder& QueryBuilder::filtering(std::string_view key, const json::Node& value) {
  if (value.members.empty()) return *this;
  return json(key, value);
}

}  // namespace qz::core
