#include "core/fetch.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>

#include "core/client.hpp"
#include "core/curl_loader.hpp"
#include "core/fsutil.hpp"
#include "core/io.hpp"
#include "core/proxy.hpp"
#include "core/receive.hpp"
#include "core/terminal.hpp"

namespace qz::core {

namespace {

// Takes the decoded body: a 200's into the sink, the first 500 bytes of another answer's
// for its error.
struct FetchState final : receive::Buffered {
  const curl::Api* api = nullptr;
  CURL* handle = nullptr;
  const FetchSink* sink = nullptr;
  long status = 0;
  int64_t written = 0;
  std::string errorBody;  // the first 500 bytes of an answer that is not 200
  std::optional<Error> sinkError;
  receive::Answer answer;

  bool put(std::string_view bytes) override {
    if (status != 200) {
      errorBody.append(bytes.substr(0, 500 - errorBody.size()));
      return errorBody.size() < 500;  // enough read: stop
    }
    if (auto r = (*sink)(bytes); !r) {
      sinkError = r.error();
      return false;
    }
    written += static_cast<int64_t>(bytes.size());
    return true;
  }
};

size_t receiveBody(char* data, size_t size, size_t n, void* arg) {
  auto* st = static_cast<FetchState*>(arg);
  const size_t len = size * n;
  if (st->status == 0) st->api->easy_getinfo(st->handle, CURLINFO_RESPONSE_CODE, &st->status);
  return st->answer.take(std::string_view(data, len), *st);
}

// The platform's address as an error shows it: its secrets masked, made safe for a terminal.
std::string shownURL(std::string_view url) { return terminal::safe(redactURL(url)); }

// `Get "URL": unsupported protocol scheme "file"`.
Error schemeRefusal(std::string_view url) {
  return Error("Get \"" + shownURL(url) + "\": unsupported protocol scheme \"" + terminal::safe(schemeOf(url)) + "\"");
}

struct EasyDeleter {
  const curl::Api* api;
  void operator()(CURL* h) const { api->easy_cleanup(h); }
};

}  // namespace

Result<int64_t> Fetch(std::string_view url, const FetchSink& sink, long timeoutMs) {
  const std::string shown = shownURL(url);
  auto urlError = [&](std::string_view reason) { return Error("Get \"" + shown + "\": " + std::string(reason)); };
  // Each address of the chain (the first, then each a redirect leads to) is a request of its
  // own: an http or https address, with its own choice of proxy.
  std::optional<proxy::Proxy> via;
  auto route = [&](std::string_view to) -> Status {
    if (const std::string scheme = schemeOf(to); scheme != "http" && scheme != "https") return fail(schemeRefusal(to));
    auto chosen = proxy::forURL(to, io::getenvNonEmpty);
    if (!chosen) return fail(urlError(chosen.error().text()));
    via = std::move(*chosen);
    return {};
  };
  QZ_TRY(route(url));

  QZ_TRY_ASSIGN(const curl::Api* api, curl::load());
  std::unique_ptr<CURL, EasyDeleter> h(api->easy_init(), EasyDeleter{api});
  if (!h) return fail(urlError("curl_easy_init failed"));
  CURL* e = h.get();
  char errbuf[CURL_ERROR_SIZE] = {0};
  api->easy_setopt(e, CURLOPT_ERRORBUFFER, errbuf);
  api->easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  api->easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  api->easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  api->easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl::setShared(*api, e);
  api->easy_setopt(e, CURLOPT_HTTPGET, 1L);
  api->easy_setopt(e, CURLOPT_WRITEFUNCTION, receiveBody);
  api->easy_setopt(e, CURLOPT_HEADERFUNCTION, receive::header);
  // The time-out covers the whole chain.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);

  std::string target(url);
  for (int redirects = 0;; ++redirects) {
    FetchState st;
    st.api = api;
    st.handle = e;
    st.sink = &sink;
    errbuf[0] = '\0';
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    api->easy_setopt(e, CURLOPT_URL, target.c_str());
    api->easy_setopt(e, CURLOPT_TIMEOUT_MS, std::max<long>(1, static_cast<long>(left.count())));
    api->easy_setopt(e, CURLOPT_WRITEDATA, &st);
    api->easy_setopt(e, CURLOPT_HEADERDATA, &st.answer);
    proxy::apply(*api, e, via);

    const CURLcode rc = api->easy_perform(e);
    if (st.sinkError) return fail(*st.sinkError);
    if (st.answer.outOfMemory) return fail("out of memory");
    if (st.status == 0) api->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &st.status);
    const char* next = nullptr;
    if (rc == CURLE_OK || rc == CURLE_WRITE_ERROR) api->easy_getinfo(e, CURLINFO_REDIRECT_URL, &next);
    if (next) {
      // Followed up to 10 times, to http and https addresses only.
      if (redirects == 10) return fail(urlError("Maximum (10) redirects followed"));
      target = next;
      QZ_TRY(route(target));
      continue;
    }
    if (st.status != 0 && st.status != 200 && (rc == CURLE_OK || rc == CURLE_WRITE_ERROR))
      return fail("download_url returned http " + std::to_string(st.status) + ": " + terminal::safe(st.errorBody));
    if (!st.answer.decodeError.empty()) return fail(urlError(st.answer.decodeError));
    if (rc != CURLE_OK) {
      if (via) {
        if (auto reason = proxy::failure(*api, e, rc, *via, rc == CURLE_OPERATION_TIMEDOUT)) return fail(urlError(*reason));
      }
      return fail(urlError(proxy::shownError(errbuf[0] ? errbuf : api->easy_strerror(rc))));
    }
    if (!st.answer.codings.complete()) return fail("unexpected EOF");
    return st.written;
  }
}

Result<int64_t> FetchToFile(std::string_view url, const std::string& out) {
  QZ_TRY_ASSIGN(fsutil::AtomicFile file, fsutil::AtomicFile::create(out, 0644));
  QZ_TRY_ASSIGN(const int64_t total, Fetch(url, [&](std::string_view chunk) -> Status {
                  if (!file.append(chunk)) return std::unexpected(file.writeError(errno));
                  return {};
                }));
  QZ_TRY(file.commit());
  return total;
}

}  // namespace qz::core
