// Time limits of a transfer, as Go's client and its default transport have them. The program
// always uses the defaults (a download address's overall limit aside); tests shorten them.
#pragma once

namespace qz::core {

struct Timeouts {
  long total_ms = 30000;    // whole request, every operation except multipart uploads; 0 for none
  long connect_ms = 30000;  // connection set-up of multipart uploads (worded as the overall limit)
  long stall_s = 30;        // multipart uploads fail when no byte has moved for this long
  long dial_ms = 30000;     // the connection to the first hop, the proxy's or the host's
  long handshake_ms = 10000;  // each TLS handshake, an https proxy's or the host's
};

}  // namespace qz::core
