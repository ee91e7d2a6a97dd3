#include "core/body.hpp"

#include <algorithm>

#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"

namespace qz::body {

Result<std::string> readBody(std::string_view body, std::string_view bodyFromFile) {
  if (body == "-" && !bodyFromFile.empty()) return fail("--body=- and --body-from-file are mutually exclusive");
  if (!body.empty() && !bodyFromFile.empty()) return fail("--body and --body-from-file are mutually exclusive");
  if (body == "-") {
    auto in = io::readStdin();
    if (!in) return failWrap("read stdin", in.error());
    return std::move(*in);
  }
  if (!body.empty()) return std::string(body);
  if (!bodyFromFile.empty()) {
    auto data = fsutil::readFile(std::string(bodyFromFile));
    if (!data) return failWrap("read --body-from-file", data.error());
    return std::move(*data);
  }
  return std::string("{}");
}

namespace {

// A parsed body that must be an object (null reads as an empty one).
Result<json::Node> asObject(Result<json::Node> node) {
  if (!node) return failWrap("body is not a JSON object", node.error());
  if (node->kind == json::Kind::Null) return json::Node::object();
  if (node->kind != json::Kind::Object) {
    // the decoder's words for a value that is not an object
    return fail("body is not a JSON object: json: cannot unmarshal " + std::string(json::detail::kindName(node->kind)) +
                " into Go value of type map[string]interface {}");
  }
  return std::move(*node);
}

}  // namespace

Result<json::Node> parseObject(std::string_view body) { return asObject(json::parse(body)); }

namespace {

bool skipped(const json::Node& value, Skip skip) {
  if (skip == Skip::Never) return false;
  if (skip == Skip::Empty) return value.isEmptyValue();
  return value.isNull() || (value.kind == json::Kind::String && value.text.empty());
}

// A body to be encoded sorted: read sorted already, so that the members its repeated keys drop
// are never gathered (what is set afterwards is sorted in with them by encodeSorted).
Result<json::Node> objectOrEmpty(std::string_view body) {
  if (body.empty()) return json::Node::object();
  return asObject(json::parseNormalized(body));
}

// The last of duplicate keys counts; keys in byte order at every level.
std::string encodeSorted(json::Node& obj) {
  json::normalizeDeep(obj);
  return json::encode(obj);
}

}  // namespace

Result<std::string> MergeBodyOverrides(std::string_view body, const Overrides& overrides, Skip skip) {
  QZ_TRY_ASSIGN(json::Node obj, objectOrEmpty(body));
  for (const auto& [key, value] : overrides)
    if (!skipped(value, skip)) obj.set(key, value);
  return encodeSorted(obj);
}

Result<std::string> ensureObjectKeys(std::string_view body, std::span<const std::string_view> keys) {
  QZ_TRY_ASSIGN(json::Node obj, objectOrEmpty(body));
  for (auto key : keys)
    if (!obj.find(key)) obj.set(std::string(key), json::Node::object());
  return encodeSorted(obj);
}

namespace {

bool listed(std::span<const std::string_view> keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// "missing required fields: [a b]" for the keys of `required` that `missing` names.
template <class Missing>
Status requireFields(std::string_view body, std::span<const std::string_view> required, Missing&& missing,
                     json::Node* parsed = nullptr) {
  if (body.empty()) return fail("body is empty");
  QZ_TRY_ASSIGN(json::Node obj, parseObject(body));
  std::vector<std::string> absent;
  for (auto key : required)
    if (missing(obj, key)) absent.emplace_back(key);
  if (!absent.empty()) return fail(gofmt::sprintf("missing required fields: %v", absent));
  if (parsed) *parsed = std::move(obj);
  return {};
}

}  // namespace

Status validateBodyHasFields(std::string_view body, std::span<const std::string_view> required,
                             std::span<const std::string_view> anyValue) {
  return requireFields(body, required, [&](const json::Node& obj, std::string_view key) {
    if (!listed(anyValue, key)) return json::isEmptyMember(obj, key);
    const json::Node* v = obj.find(key);
    return !v || v->isNull();
  });
}

Status check(std::string_view body, const Check& c) {
  json::Node obj;
  QZ_TRY(requireFields(
      body, c.required,
      [&](const json::Node& o, std::string_view key) {
        return listed(c.keyed, key) ? o.find(key) == nullptr : json::isEmptyMember(o, key);
      },
      &obj));
  if (c.array.empty()) return {};
  if (const json::Node* v = obj.find(c.array); v && !v->isArray())
    return fail(std::string(c.array) + " must be a non-empty array");
  return {};
}

}  // namespace qz::body
