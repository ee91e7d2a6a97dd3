// What every endpoint function needs: the client, query building, records, and the decoding
// of an answer's `data` into its response record.
#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "core/client.hpp"
#include "core/error.hpp"
#include "core/json.hpp"
#include "core/page.hpp"
#include "core/query.hpp"

namespace qz::core {

// Whether v is one of an enumeration's allowed values (exact, case-sensitive).
constexpr bool oneOf(std::span<const std::string_view> allowed, std::string_view v) {
  for (std::string_view a : allowed)
    if (a == v) return true;
  return false;
}

// A decoded answer and the raw `data` it came from (printed as it is in JSON mode).
template <class T>
struct Answer {
  T response{};
  Data raw;
};

// How an endpoint reads the `data` of a successful answer. Failures read "decode response: %w"
// (or the caller's prefix).
enum class DataPolicy {
  Strict,         // decoded into T; an answer without `data` fails ("unexpected end of JSON input")
  ObjectOrNull,   // nothing is read: `data` must be an object of any content or null (all
                  // that a record without fields accepts); an answer without it fails
  WhenPresent,    // decoded only when the answer carries `data`; without it T stays empty
  IgnoreFailure,  // decoded when present; a failure leaves T empty and is no error
  Never,          // not decoded at all: T stays empty and the raw `data` is the answer
};

// "json: cannot unmarshal array into Go value of type <record>" unless `data` is an object
// or null; empty `data` gives the parser's "unexpected end of JSON input".
Status checkObjectOrNull(std::string_view data, std::string_view record);

// The policy applied to `data` for a response of the given type, read as data.reads says:
// false when a failure was ignored and the response must be reset. Failures read
// "<prefix>: <decoder's text>".
Result<bool> decodeData(const Data& data, DataPolicy policy, std::string_view prefix, void* response,
                        const json::detail::TypeOps& ops);

template <class T>
Result<Answer<T>> decodeAnswer(Result<Data> call, DataPolicy policy, std::string_view prefix = "decode response") {
  if (!call) return std::unexpected(std::move(call).error());
  Answer<T> a{{}, std::move(*call)};
  QZ_TRY_ASSIGN(const bool decoded, decodeData(a.raw, policy, prefix, &a.response, json::detail::opsOf<T>()));
  if (!decoded) a.response = T{};
  return a;
}

// Strict decoding: "decode response: %w" (or the given prefix) on failure, also when the
// answer had no `data`.
template <class T>
Result<Answer<T>> decodeAnswer(Result<Data> call, std::string_view prefix = "decode response") {
  return decodeAnswer<T>(std::move(call), DataPolicy::Strict, prefix);
}

// Strict decoding that reads the answer as `reads` says, whatever the caller set on the
// client: an endpoint that reads the records it decoded (to check them, say) decodes with
// Reads::Both.
template <class T>
Result<Answer<T>> decodeAnswer(Result<Data> call, Reads reads, std::string_view prefix = "decode response") {
  if (call) call->reads = reads;
  return decodeAnswer<T>(std::move(call), DataPolicy::Strict, prefix);
}

}  // namespace qz::core
