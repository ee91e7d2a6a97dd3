#include "core/transfer.hpp"

#include <string>

#include "core/fsutil.hpp"
#include "core/io.hpp"
#include "core/url.hpp"

namespace qz::core::transfer {

void setUp(const curl::Api& api, CURL* h, const Setup& s) {
  api.easy_setopt(h, CURLOPT_URL, s.url);
  api.easy_setopt(h, CURLOPT_ERRORBUFFER, s.errbuf);
  s.errbuf[0] = '\0';
  api.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  api.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  api.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
  api.easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  api.easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  // The certificate authorities the environment names, for the host and an HTTPS proxy alike:
  // SSL_CERT_FILE (a bundle) and SSL_CERT_DIR (hashed folders), or CURL_CA_BUNDLE where neither
  // is set. Verification stays on whatever they name.
  const std::string file = io::getenvNonEmpty("SSL_CERT_FILE");
  const std::string dir = io::getenvNonEmpty("SSL_CERT_DIR");
  const std::string bundle = file.empty() && dir.empty() ? io::getenvNonEmpty("CURL_CA_BUNDLE") : file;
  if (!bundle.empty()) {
    api.easy_setopt(h, CURLOPT_CAINFO, bundle.c_str());
    api.easy_setopt(h, CURLOPT_PROXY_CAINFO, bundle.c_str());
  }
  if (!dir.empty()) {
    api.easy_setopt(h, CURLOPT_CAPATH, dir.c_str());
    api.easy_setopt(h, CURLOPT_PROXY_CAPATH, dir.c_str());
  }
  // Accept-Encoding names the codings libcurl knows; the body comes as it was sent, for the
  // program to decode (core/decoding).
  api.easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
  api.easy_setopt(h, CURLOPT_HTTP_CONTENT_DECODING, 0L);
  api.easy_setopt(h, CURLOPT_HEADERFUNCTION, receive::header);
  api.easy_setopt(h, CURLOPT_HEADERDATA, s.answer);
  api.easy_setopt(h, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  api.easy_setopt(h, CURLOPT_WRITEFUNCTION, s.write);
  api.easy_setopt(h, CURLOPT_WRITEDATA, s.writeData);
  api.easy_setopt(h, CURLOPT_BUFFERSIZE, 256L * 1024);  // fewer, larger reads of big answers
  if (s.totalMs > 0) api.easy_setopt(h, CURLOPT_TIMEOUT_MS, s.totalMs);
  if (s.connectMs > 0) api.easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, s.connectMs);
  proxy::apply(api, h, *s.via);
}

Error urlError(std::string_view method, std::string_view url, std::string_view reason) {
  std::string m(method.substr(0, 1));
  m.append(lowerASCII(method.substr(1))).append(" ").append(quotedURL(url)).append(": ").append(reason);
  return Error(std::move(m));
}

Error failure(const curl::Api& api, CURL* h, const Failed& f) {
  auto withURL = [&](std::string_view reason) { return urlError(f.method, f.url, reason); };
  const std::string detail = proxy::shownError(f.errbuf[0] ? std::string_view(f.errbuf) : api.easy_strerror(f.rc));
  const Endpoint target = endpointOf(f.url);
  const proxy::Proxy* via = f.via ? &*f.via : nullptr;
  // The first hop: the proxy, else the host; through a proxy, its failures are named as such.
  const std::string prefix = via ? "proxyconnect tcp: " : "";
  const std::string dial = prefix + "dial tcp " + (via ? hostPort(via->host, via->port) : hostPort(target.host, target.port));

  long osErrno = 0, status = 0, connectCode = 0;
  char* ip = nullptr;
  curl_off_t ready = 0;
  api.easy_getinfo(h, CURLINFO_OS_ERRNO, &osErrno);
  api.easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  api.easy_getinfo(h, CURLINFO_HTTP_CONNECTCODE, &connectCode);
  api.easy_getinfo(h, CURLINFO_PRIMARY_IP, &ip);
  api.easy_getinfo(h, CURLINFO_CONNECT_TIME_T, &ready);  // set once the way to the host is open
  const bool reached = ip && *ip;  // the connection to the first hop was made
  const bool timedOut = f.stalledFor > 0 || f.rc == CURLE_OPERATION_TIMEDOUT;
  const std::string errnoText = osErrno ? fsutil::errnoText(static_cast<int>(osErrno)) : std::string();

  // Through a proxy the only name looked up here is the proxy's.
  if (f.rc == CURLE_COULDNT_RESOLVE_PROXY || f.rc == CURLE_COULDNT_RESOLVE_HOST)
    return withURL(prefix + "dial tcp: lookup " + (via ? via->host : target.host) + ": no such host");
  if (!reached && timedOut) return withURL(dial + ": i/o timeout");
  if (!reached && f.rc == CURLE_COULDNT_CONNECT)
    return withURL(dial + ": " + (osErrno ? "connect: " + errnoText : std::string(api.easy_strerror(f.rc))));
  // An https proxy's own TLS: before the way was open, and before a tunnel was answered.
  if (via && via->scheme == "https" && reached && ready == 0 && connectCode == 0 && !timedOut)
    return withURL(prefix + detail);
  if (timedOut) {
    if (ready == 0) return withURL("context deadline exceeded (Client.Timeout exceeded while awaiting headers)");
    if (f.stalledFor > 0)
      return withURL("transfer stalled: no data moved for " + std::to_string(f.stalledFor) + " seconds");
    if (status > 0) return Error("context deadline exceeded (Client.Timeout or context cancellation while reading body)");
    return withURL("context deadline exceeded (Client.Timeout exceeded while awaiting headers)");
  }
  const bool readingBody = status > 0;
  switch (f.rc) {
    case CURLE_GOT_NOTHING:
      return withURL("EOF");
    case CURLE_PARTIAL_FILE:
      return Error("unexpected EOF");
    case CURLE_RECV_ERROR: {
      const std::string reason = osErrno ? "read: " + errnoText : detail;
      return readingBody ? Error(reason) : withURL(reason);
    }
    case CURLE_SEND_ERROR:
      return withURL(osErrno ? "write: " + errnoText : detail);
    default:
      return withURL(detail);
  }
}

}  // namespace qz::core::transfer
