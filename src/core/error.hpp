// Errors are values: every fallible routine returns Result<T> or Status.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qz {

// The platform's API error: the only error with fields of its own.
struct ApiError {
  int64_t code = 0;
  std::string message;
  std::string request_id;
  // "quazel api error: code=%d message=%q request_id=%s" (request id part left out when empty,
  // and made safe for a terminal)
  std::string text() const;
};

struct Error {
  std::string msg;
  std::optional<ApiError> api;  // set only for the platform's API error

  Error() = default;
  explicit Error(std::string m) : msg(std::move(m)) {}
  static Error fromApi(ApiError e) {
    Error r(e.text());
    r.api = std::move(e);
    return r;
  }
  const std::string& text() const { return msg; }
};

template <class T>
using Result = std::expected<T, Error>;
using Status = std::expected<void, Error>;

inline std::unexpected<Error> fail(std::string msg) { return std::unexpected(Error(std::move(msg))); }
inline std::unexpected<Error> fail(Error e) { return std::unexpected(std::move(e)); }

// Wraps an error: the prefix, ": " and the inner text ("prefix: inner").
inline Error wrap(std::string_view prefix, const Error& inner) {
  std::string m;
  m.reserve(prefix.size() + 2 + inner.msg.size());
  m.append(prefix).append(": ").append(inner.msg);
  return Error(std::move(m));
}
inline std::unexpected<Error> failWrap(std::string_view prefix, const Error& inner) {
  return std::unexpected(wrap(prefix, inner));
}

}  // namespace qz

// Propagates the error of an expression that yields Status or Result<T>;
// QZ_TRY_ASSIGN binds the value of a Result<T> on success.
#define QZ_CONCAT_INNER(a, b) a##b
#define QZ_CONCAT(a, b) QZ_CONCAT_INNER(a, b)
#define QZ_TRY(expr)                                                   \
  do {                                                                 \
    auto&& qz_try_r_ = (expr);                                         \
    if (!qz_try_r_) return std::unexpected(std::move(qz_try_r_).error()); \
  } while (0)
#define QZ_TRY_ASSIGN(lhs, expr)                                        \
  auto QZ_CONCAT(qz_try_v_, __LINE__) = (expr);                         \
  if (!QZ_CONCAT(qz_try_v_, __LINE__))                                  \
    return std::unexpected(std::move(QZ_CONCAT(qz_try_v_, __LINE__)).error()); \
  lhs = std::move(*QZ_CONCAT(qz_try_v_, __LINE__))
