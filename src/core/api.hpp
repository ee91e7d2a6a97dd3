// What every endpoint function needs: the client, query building, records, and the decoding
// of an answer's `data` into its response record.
#pragma once

#include <string_view>
#include <utility>

#include "core/client.hpp"
#include "core/error.hpp"
#include "core/json.hpp"
#include "core/page.hpp"
#include "core/query.hpp"

namespace qz::core {

// A decoded answer and the raw `data` it came from (printed as it is in JSON mode).
template <class T>
struct Answer {
  T response{};
  Data raw;
};

// Decodes the `data` of a successful call strictly into T; "decode response: %w" (or the
// given prefix) on failure, also when the answer had no `data`.
template <class T>
Result<Answer<T>> decodeAnswer(Result<Data> call, std::string_view prefix = "decode response") {
  if (!call) return std::unexpected(std::move(call).error());
  Answer<T> a{{}, std::move(*call)};
  if (auto st = json::decodeInto(a.raw, a.response); !st) return failWrap(prefix, st.error());
  return a;
}

}  // namespace qz::core
