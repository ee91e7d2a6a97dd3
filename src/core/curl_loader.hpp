// libcurl, loaded on the first request. Linking it would cost every start of the program
// ~15 ms, so the functions the client uses are resolved with dlsym instead; <curl/curl.h>
// serves only for types and constants.
#pragma once

#include <curl/curl.h>
#include <openssl/types.h>

#include <cstdint>

#include "core/error.hpp"

namespace qz::core::curl {

struct Api {
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  void (*easy_reset)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
  curl_mime* (*mime_init)(CURL*);
  curl_mimepart* (*mime_addpart)(curl_mime*);
  CURLcode (*mime_name)(curl_mimepart*, const char*);
  CURLcode (*mime_filename)(curl_mimepart*, const char*);
  CURLcode (*mime_type)(curl_mimepart*, const char*);
  CURLcode (*mime_data)(curl_mimepart*, const char*, size_t);
  CURLcode (*mime_data_cb)(curl_mimepart*, curl_off_t, curl_read_callback, curl_seek_callback,
                           curl_free_callback, void*);
  void (*mime_free)(curl_mime*);
  CURLM* (*multi_init)();
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned, int, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_cleanup)(CURLM*);
  // OpenSSL's SSL_CTX_set_info_callback, from the libssl that libcurl runs on (null where it
  // runs on no libssl): how the program sees a TLS handshake start and end.
  void (*ssl_ctx_set_info_callback)(SSL_CTX*, void (*)(const SSL*, int, int));
  // Its SSL_CTX_set_msg_callback (null likewise): how the program sees the records the server
  // sends.
  void (*ssl_ctx_set_msg_callback)(SSL_CTX*, void (*)(int, int, int, const void*, size_t, SSL*, void*));
  // Its SSL_get0_alpn_selected (null likewise): the protocol a TLS connection agreed on.
  void (*ssl_get0_alpn_selected)(const SSL*, const unsigned char**, unsigned*);
  // Its SSL_get_verify_result and libcrypto's X509_verify_cert_error_string (null likewise):
  // why a TLS connection refused the server's certificate, in OpenSSL's words.
  long (*ssl_get_verify_result)(const SSL*);
  const char* (*x509_verify_cert_error_string)(long);
};

// Loads libcurl.so.4 (and finds the libssl it loaded) and initialises it, once per process.
// Failure: "load libcurl: ..." (the same error on every later call).
Result<const Api*> load();

// How many of libcurl's allocations have failed in this process. libcurl answers both a failed
// allocation and one of its own limits on a buffer (a head line's, a request head's) with
// CURLE_OUT_OF_MEMORY: where this did not grow, memory was not the cause.
uint64_t refusedAllocations();

}  // namespace qz::core::curl
