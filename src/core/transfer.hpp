// What every transfer of the program shares, the API client's requests, uploads and download
// addresses alike: how a transfer is set up, and how its failure is worded.
#pragma once

#include <curl/curl.h>

#include <optional>
#include <string_view>

#include "core/curl_loader.hpp"
#include "core/error.hpp"
#include "core/proxy.hpp"
#include "core/receive.hpp"

namespace qz::core::transfer {

// One request, set up on a handle that is new or reset (so that nothing of an earlier request,
// its proxy's credentials among them, is left on it; connections already open stay cached):
// http and https only, TLS verified against the authorities the environment names, no redirect
// followed, no signal, the program's choice of proxy, the answer's head read into `answer` (a
// proxy's answer to CONNECT left out) and its body handed to `write`. The caller adds the
// method, its headers and its body.
struct Setup {
  const char* url = nullptr;
  const std::optional<proxy::Proxy>* via = nullptr;
  char* errbuf = nullptr;  // CURL_ERROR_SIZE bytes
  receive::Answer* answer = nullptr;
  curl_write_callback write = nullptr;
  void* writeData = nullptr;
  long totalMs = 0;    // the whole transfer's time limit; 0 for none
  long connectMs = 0;  // the connection's (a proxy's tunnel and TLS included)
};
void setUp(const curl::Api& api, CURL* handle, const Setup& s);

// `Get "URL": reason`: the method with only its first letter upper case, the address as an
// error quotes it (quotedURL).
Error urlError(std::string_view method, std::string_view url, std::string_view reason);

// A transfer that failed.
struct Failed {
  std::string_view method;  // "GET" or "POST"
  std::string_view url;
  const std::optional<proxy::Proxy>& via;
  CURLcode rc;
  const char* errbuf;
  long stalledFor = 0;  // seconds: an upload's watch ended it when nothing moved for that long
};
// The one wording of a failed transfer, in the words of Go's client, from what the program
// knows of it: the proxy it chose, whether the connection to the first hop (the proxy, else
// the host) was made, whether the way to the host (tunnel, TLS) was then open, and whether the
// answer's head had arrived. A time or a count that varies from run to run is never part of
// it; libcurl's own words stand only where nothing else can name the fault (a certificate's
// cause, a broken answer), a password in them masked.
// - a name not found: "dial tcp: lookup NAME: no such host" (through a proxy, only the
//   proxy's name is looked up here: "proxyconnect tcp: dial tcp: lookup PROXY: no such host");
// - a connection not made: "dial tcp HOST:PORT: connect: connection refused", or
//   "...: i/o timeout" when a timer ended it ("proxyconnect tcp: dial tcp PROXY:PORT: ..."
//   through a proxy);
// - an https proxy's TLS failing: "proxyconnect tcp: " and the cause;
// - a timer ending it once connected: "context deadline exceeded (Client.Timeout exceeded
//   while awaiting headers)" before the answer's head, or "context deadline exceeded
//   (Client.Timeout or context cancellation while reading body)" in the body (the body's
//   failures carry no address); an upload's watch: "transfer stalled: no data moved for N
//   seconds" once the way was open;
// - a connection closed before any answer: "EOF"; a body cut short: "unexpected EOF"; a
//   connection reset: "read: connection reset by peer".
Error failure(const curl::Api& api, CURL* handle, const Failed& f);

}  // namespace qz::core::transfer
