// A plain fetch of an address the platform signed (a report file): no Access-Token and no
// header of the program's, followed through redirects, streamed to its destination.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/error.hpp"
#include "core/timeouts.hpp"

namespace qz::core {

// Receives the body piece by piece; an error ends the transfer and is returned as it is.
using FetchSink = std::function<Status(std::string_view chunk)>;

// GET of `url` (sent as Go sends it, spaces in its query as %20, see readAddress) with
// http and https only (anything else fails with `Get "URL": unsupported protocol scheme
// "file"`), TLS peer and host verification on, an overall time-out of its own for the whole
// chain of redirects (limits.total_ms), and Go's limits on each connection and TLS handshake.
// A redirect Go's client follows (hopOf) is followed once its head is in, and its small body if
// that comes at once (the connection then carries the next request); any other body is left
// unread. The Location is resolved against the address that gave it (resolveLocation), up to
// 10 times, each address a request of its own with its own proxy. Status 200: the body goes to
// `sink`, and the number of bytes is returned. Any other status: "download_url returned http
// %d: %s" with at most 500 bytes of the body, however the body ended. Transport failures are
// worded as every transfer's (transfer::failure), naming the address that failed; the
// addresses and the body in these texts come from the platform and are quoted or made safe.
Result<int64_t> Fetch(std::string_view url, const FetchSink& sink, const Timeouts& limits = {.total_ms = 300000});

// Fetch of `url` streamed into the file `out` (mode 0644) through the atomic writer, which
// replaces the file only when the whole fetch succeeded; "write PATH: <reason>" when a write
// fails. Returns the number of bytes written.
Result<int64_t> FetchToFile(std::string_view url, const std::string& out);

}  // namespace qz::core
