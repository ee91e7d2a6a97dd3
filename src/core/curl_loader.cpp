#include "core/curl_loader.hpp"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "core/dynlib.hpp"
#include "core/io.hpp"

namespace qz::core::curl {

namespace {

Api g_api{};
std::string g_error;  // empty after a successful load

void loadOnce() {
  void* lib = ::dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    const char* e = ::dlerror();
    g_error = std::string("load libcurl: ") + (e ? e : "unknown error");
    return;
  }
  CURLcode (*global_init)(long) = nullptr;
  const bool ok = dynlib::symbol(lib, "curl_global_init", global_init) &&
                  dynlib::symbol(lib, "curl_easy_init", g_api.easy_init) &&
                  dynlib::symbol(lib, "curl_easy_setopt", g_api.easy_setopt) &&
                  dynlib::symbol(lib, "curl_easy_perform", g_api.easy_perform) &&
                  dynlib::symbol(lib, "curl_easy_getinfo", g_api.easy_getinfo) &&
                  dynlib::symbol(lib, "curl_easy_cleanup", g_api.easy_cleanup) &&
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
                  dynlib::symbol(lib, "curl_mime_free", g_api.mime_free);
  if (!ok) {
    const char* e = ::dlerror();
    g_error = std::string("load libcurl: ") + (e ? e : "missing symbol");
    return;
  }
  if (CURLcode rc = global_init(CURL_GLOBAL_DEFAULT); rc != CURLE_OK) {
    g_error = "load libcurl: curl_global_init failed (" + std::to_string(static_cast<int>(rc)) + ")";
  }
}

}  // namespace

Result<const Api*> load() {
  static std::once_flag once;
  std::call_once(once, loadOnce);
  if (!g_error.empty()) return fail(g_error);
  return &g_api;
}

void setShared(const Api& api, CURL* handle) {
  api.easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
  api.easy_setopt(handle, CURLOPT_HTTP_CONTENT_DECODING, 0L);  // the client decodes (core/decoding)
  const std::string file = io::getenvNonEmpty("SSL_CERT_FILE");
  const std::string dir = io::getenvNonEmpty("SSL_CERT_DIR");
  const std::string bundle = file.empty() && dir.empty() ? io::getenvNonEmpty("CURL_CA_BUNDLE") : file;
  if (!bundle.empty()) {
    api.easy_setopt(handle, CURLOPT_CAINFO, bundle.c_str());
    api.easy_setopt(handle, CURLOPT_PROXY_CAINFO, bundle.c_str());
  }
  if (!dir.empty()) {
    api.easy_setopt(handle, CURLOPT_CAPATH, dir.c_str());
    api.easy_setopt(handle, CURLOPT_PROXY_CAPATH, dir.c_str());
  }
}

}  // namespace qz::core::curl
