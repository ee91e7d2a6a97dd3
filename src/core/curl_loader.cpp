#include "core/curl_loader.hpp"

#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "core/dynlib.hpp"

namespace qz::core::curl {

namespace {

Api g_api{};
std::string g_error;  // empty after a successful load

// libcurl's memory: the C library's, each failure counted.
std::atomic<uint64_t> g_refused{0};
template <class T>
T* counted(T* p, bool asked = true) {
  if (!p && asked) g_refused.fetch_add(1, std::memory_order_relaxed);
  return p;
}
void* curlMalloc(size_t n) { return counted(std::malloc(n)); }
void curlFree(void* p) { std::free(p); }
void* curlRealloc(void* p, size_t n) { return counted(std::realloc(p, n), n > 0); }
char* curlStrdup(const char* s) { return counted(::strdup(s)); }
void* curlCalloc(size_t n, size_t size) { return counted(std::calloc(n, size)); }

void loadOnce() {
  void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = ::dlerror();
    g_error = std::string("load libcurl: ") + (e ? e : "unknown error");
    return;
  }
  CURLcode (*global_init)(long, curl_malloc_callback, curl_free_callback, curl_realloc_callback,
                         curl_strdup_callback, curl_calloc_callback) = nullptr;
  const bool ok = dynlib::symbol(lib, "curl_global_init_mem", global_init) &&
                  dynlib::symbol(lib, "curl_easy_init", g_api.easy_init) &&
                  dynlib::symbol(lib, "curl_easy_setopt", g_api.easy_setopt) &&
                  dynlib::symbol(lib, "curl_easy_perform", g_api.easy_perform) &&
                  dynlib::symbol(lib, "curl_easy_getinfo", g_api.easy_getinfo) &&
                  dynlib::symbol(lib, "curl_easy_cleanup", g_api.easy_cleanup) &&
                  dynlib::symbol(lib, "curl_easy_reset", g_api.easy_reset) &&
                  dynlib::symbol(lib, "curl_easy_strerror", g_api.easy_strerror) &&
                  dynlib::symbol(lib, "curl_slist_append", g_api.slist_append) &&
                  dynlib::symbol(lib, "curl_slist_free_all", g_api.slist_free_all) &&
                  dynlib::symbol(lib, "curl_mime_init", g_api.mime_init) &&
                  dynlib::symbol(lib, "curl_mime_addpart", g_api.mime_addpart) &&
                  dynlib::symbol(lib, "curl_mime_name", g_api.mime_name) &&
                  dynlib::symbol(lib, "curl_mime_filename", g_api.mime_filename) &&
                  dynlib::symbol(lib, "curl_mime_type", g_api.mime_type) &&
                  dynlib::symbol(lib, "curl_mime_data", g_api.mime_data) &&
                  dynlib::symbol(lib, "curl_mime_data_cb", g_api.mime_data_cb) &&
                  dynlib::symbol(lib, "curl_mime_free", g_api.mime_free) &&
                  dynlib::symbol(lib, "curl_multi_init", g_api.multi_init) &&
                  dynlib::symbol(lib, "curl_multi_add_handle", g_api.multi_add_handle) &&
                  dynlib::symbol(lib, "curl_multi_remove_handle", g_api.multi_remove_handle) &&
                  dynlib::symbol(lib, "curl_multi_perform", g_api.multi_perform) &&
                  dynlib::symbol(lib, "curl_multi_poll", g_api.multi_poll) &&
                  dynlib::symbol(lib, "curl_multi_info_read", g_api.multi_info_read) &&
                  dynlib::symbol(lib, "curl_multi_cleanup", g_api.multi_cleanup);
  if (!ok) {
    const char* e = ::dlerror();
    g_error = std::string("load libcurl: ") + (e ? e : "missing symbol");
    return;
  }
  // Already loaded with libcurl when libcurl runs on OpenSSL; not loaded here otherwise.
  if (void* ssl = ::dlopen("libssl.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD)) {
    dynlib::symbol(ssl, "SSL_CTX_set_info_callback", g_api.ssl_ctx_set_info_callback);
    dynlib::symbol(ssl, "SSL_CTX_set_msg_callback", g_api.ssl_ctx_set_msg_callback);
    dynlib::symbol(ssl, "SSL_get0_alpn_selected", g_api.ssl_get0_alpn_selected);
    dynlib::symbol(ssl, "SSL_get_verify_result", g_api.ssl_get_verify_result);
    // libcrypto is libssl's own dependency: looked up through it.
    dynlib::symbol(ssl, "X509_verify_cert_error_string", g_api.x509_verify_cert_error_string);
  }
  if (CURLcode rc = global_init(CURL_GLOBAL_DEFAULT, curlMalloc, curlFree, curlRealloc, curlStrdup, curlCalloc);
      rc != CURLE_OK) {
    g_error = "load libcurl: curl_global_init failed (" + std::to_string(static_cast<int>(rc)) + ")";
  }
}

}  // namespace

uint64_t refusedAllocations() { return g_refused.load(std::memory_order_relaxed); }

Result<const Api*> load() {
  static std::once_flag once;
  std::call_once(once, loadOnce);
  if (!g_error.empty()) return fail(g_error);
  return &g_api;
}

}  // namespace qz::core::curl
