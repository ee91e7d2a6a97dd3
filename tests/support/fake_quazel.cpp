/*
 * Runs an httplib server on a loopback port in a background thread and answers each request from a
 * path-keyed script of Reply values. Every route funnels into Impl::handle, which strips the API
 * prefix and records method, path, query, headers and body or multipart parts into the shared
 * request list. It then shapes the answer: a delay, a dropped connection, a plain body, chunked or
 * close-delimited streaming, or a provider for large bodies. One mutex guards the script,
 * fallback, request list and stopping flag, and the condition variable lets the destructor cut
 * every pause short.
 */
#include "support/fake_quazel.hpp"

// Debian's cpp-httplib is a compiled library built with these features; the header's types
// must be seen with the same settings.
#ifndef CPPHTTPLIB_OPENSSL_SUPPORT
#define CPPHTTPLIB_OPENSSL_SUPPORT
#endif
#ifndef CPPHTTPLIB_ZLIB_SUPPORT
#define CPPHTTPLIB_ZLIB_SUPPORT
#endif
#ifndef CPPHTTPLIB_BROTLI_SUPPORT
#define CPPHTTPLIB_BROTLI_SUPPORT
#endif
#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>

#include <condition_variable>
#include <cstdlib>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

namespace qz::test {

namespace {

// baseURL hands out this prefix and handle strips it, so scripts and recorded paths both use the
// bare endpoint path.
constexpr std::string_view kPrefix = "/open_api/v1.3";

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

int portOf(const sockaddr_storage& a) {
  if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(a).sin_port);
  if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(a).sin6_port);
  // -1 never equals a real port, so sockets of other families are skipped.
  return -1;
}

// httplib gives handlers no access to the socket: find the accepted connection by its two
// ports and shut it down, so the client sees the connection close without an answer.
void dropConnection(int serverPort, int clientPort) {
  DIR* d = ::opendir("/proc/self/fd");
  if (!d) return;
  while (dirent* ent = ::readdir(d)) {
    int fd = std::atoi(ent->d_name);
    // Skips the three standard descriptors and the directory's own; entries such as "." parse to 0
    // and are skipped by the same test.
    if (fd <= 2 || fd == ::dirfd(d)) continue;
    sockaddr_storage local{}, peer{};
    socklen_t ll = sizeof local, pl = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &ll) != 0) continue;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &pl) != 0) continue;
    if (portOf(local) == serverPort && portOf(peer) == clientPort) {
      // A zero linger time makes the socket's eventual close abortive; the shutdown ends both
      // directions right away.
      linger lg{1, 0};
      ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
      ::shutdown(fd, SHUT_RDWR);
    }
  }
  ::closedir(d);
}

bool isPseudoHeader(const std::string& name) {
  // httplib places these entries among the request headers; the client never sent them, so they
  // stay out of the record.
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

// ---- Request ------------------------------------------------------------------------------

std::string Request::header(const std::string& name) const {
  // Linear, case-insensitive scan; with a repeated header, the first one in the multimap's key
  // order wins.
  for (const auto& [k, v] : headers)
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return v;
  return "";
}

bool Request::hasHeader(const std::string& name) const {
  for (const auto& [k, v] : headers)
    if (strcasecmp(k.c_str(), name.c_str()) == 0) return true;
  return false;
}

std::string Request::q(const std::string& key) const {
  auto it = query.find(key);
  // A missing key yields "", and so does a key sent with an empty value; only hasQuery tells them
  // apart.
  return it == query.end() ? "" : it->second;
}

bool Request::hasQuery(const std::string& key) const { return query.count(key) > 0; }

const Part* Request::part(const std::string& name) const {
  // Returns the first part with that name; the pointer points into parts, so it lives only as long
  // as this Request is left unchanged.
  for (const auto& p : parts)
    if (p.name == name) return &p;
  return nullptr;
}

// ---- Reply --------------------------------------------------------------------------------

Reply Reply::ok(const std::string& dataJson) {
  Reply r;
  // The data JSON is spliced in as is, neither checked nor escaped; request_id is fixed.
  r.body = R"({"code":0,"message":"OK","request_id":"req-1","data":)" + dataJson + "}";
  return r;
}

Reply Reply::apiError(long code, const std::string& message, const std::string& rid) {
  Reply r;
  // message and rid are escaped through jsonString; code is written as a bare number.
  r.body = "{\"code\":" + std::to_string(code) + ",\"message\":" + jsonString(message);
  if (!rid.empty()) r.body += ",\"request_id\":" + jsonString(rid);
  r.body += "}";
  return r;
}

Reply Reply::raw(int status, std::string contentType, std::string body) {
  Reply r;
  r.status = status;
  r.content_type = std::move(contentType);
  r.body = std::move(body);
  return r;
}

// ---- FakeQuazel ---------------------------------------------------------------------------

struct FakeQuazel::Impl {
  httplib::Server server;
  std::thread thread;
  int port = -1;

  // Handlers run on pool threads while the test thread scripts replies and reads requests, so all
  // of the state below is touched only under this lock.
  mutable std::mutex mu;
  std::condition_variable cv;
  bool stopping = false;
  // Shared, so that a large scripted answer is not copied for every request.
  std::map<std::string, std::shared_ptr<const Reply>> script;
  std::shared_ptr<const Reply> fallback;  // onAny
  std::vector<Request> requests;

  // Sleeps for d unless the server is stopping; false when it is.
  bool pause(std::chrono::microseconds d) {
    std::unique_lock lock(mu);
    // wait_for with a predicate returns true once stopping is set, so the negation reports a full
    // sleep; the destructor's notify wakes every waiter early.
    return !cv.wait_for(lock, d, [&] { return stopping; });
  }

  // Hands out the shared Reply, so handle and any content provider keep it alive even after a
  // later on() replaces the script entry.
  std::shared_ptr<const Reply> replyFor(const std::string& path, const std::string& method) {
    std::lock_guard lock(mu);
    auto it = script.find(path);
    if (it != script.end()) return it->second;
    if (fallback) return fallback;
    // For an unscripted path with no fallback, a fresh 404 whose message names the request, e.g.
    // "no script for GET /ad/get/".
    Reply r = Reply::apiError(40404, "no script for " + method + " " + path, "fake-404");
    r.status = 404;
    return std::make_shared<const Reply>(std::move(r));
  }

  void handle(const httplib::Request& hreq, httplib::Response& res, const httplib::ContentReader* reader) {
    Request rec;
    rec.method = hreq.method;
    // target is the path and query as sent; the query part is kept verbatim in raw_query, while
    // params supplies the decoded values.
    std::string_view target = hreq.target;
    size_t qm = target.find('?');
    std::string_view rawPath = target.substr(0, qm);
    // Only a leading prefix is removed; other paths are recorded whole.
    if (rawPath.starts_with(kPrefix)) rawPath.remove_prefix(kPrefix.size());
    rec.path.assign(rawPath);
    if (qm != std::string_view::npos) rec.raw_query.assign(target.substr(qm + 1));
    for (const auto& [k, v] : hreq.params) rec.query.emplace(k, v);
    for (const auto& [k, v] : hreq.headers)
      if (!isPseudoHeader(k)) rec.headers.emplace(k, v);

    // The reply is chosen before the body is read, because its read_rate and answer_first settings
    // decide how the body is read.
    const std::shared_ptr<const Reply> shared = replyFor(rec.path, rec.method);
    const Reply& reply = *shared;
    // GET passes no reader, and answer_first leaves the body unread, so in both cases the record
    // has an empty body.
    if (reader && !reply.answer_first) {
      // Reads the body, at reply.read_rate bytes per second when that is set.
      auto receive = [&](std::string& into, const char* data, size_t n) {
        into.append(data, n);
        if (reply.read_rate <= 0) return true;
        // Pauses n / read_rate seconds per piece: 65536 bytes at 32768 bytes/s is 2000000 µs, i.e.
        // two seconds. A stop during the pause returns false and ends the read.
        return pause(std::chrono::microseconds(static_cast<long long>(n) * 1000000 / reply.read_rate));
      };
      if (hreq.is_multipart_form_data()) {
        (*reader)(
            [&](const httplib::MultipartFormData& part) {
              // Each part header opens a new entry; the content callback that follows appends to
              // the latest one.
              rec.parts.push_back(Part{part.name, part.filename, part.content_type, ""});
              return true;
            },
            [&](const char* data, size_t n) { return rec.parts.empty() || receive(rec.parts.back().content, data, n); });
      } else {
        (*reader)([&](const char* data, size_t n) { return receive(rec.body, data, n); });
      }
    }
    {
      std::lock_guard lock(mu);
      // Recorded before any delay or reset, so a test sees the request even when the client gets
      // no answer.
      requests.push_back(rec);
    }
    // A stop during the delay abandons the request without filling in the response.
    if (reply.delay.count() > 0 && !pause(reply.delay)) return;
    if (reply.reset) {
      // remote_port is the client's port; together with the server's port it identifies the one
      // accepted socket to cut.
      dropConnection(port, hreq.remote_port);
      return;
    }
    res.status = reply.status;
    for (const auto& [name, value] : reply.headers) res.set_header(name, value);
    // With no content type, the body is set directly and the reply adds no Content-Type header.
    if (reply.content_type.empty()) {
      res.body = reply.body;
    } else if (reply.chunked || reply.until_close) {
      // Captures shared so the body outlives the handler; offset is how much has been written so
      // far.
      auto provide = [this, shared](size_t offset, httplib::DataSink& sink) {
        const Reply& r = *shared;
        // Pauses once, right after the first piece: only when offset equals first_chunk has
        // exactly that piece gone out.
        if (offset > 0 && offset == r.first_chunk && r.first_chunk_pause.count() > 0 && !pause(r.first_chunk_pause))
          return false;
        // The first piece is first_chunk bytes when set, later ones up to 256 KiB: with
        // first_chunk 10 and a 300 KiB body, the pieces are 10 bytes, then 256 KiB, then the rest.
        const size_t chunk = offset == 0 && r.first_chunk > 0 ? r.first_chunk : size_t{256} << 10;
        const size_t n = std::min(r.body.size() - offset, chunk);
        if (n > 0) return sink.write(r.body.data() + offset, n);
        // With hold_open, done is never called, so there is no last chunk or close until the
        // server stops and the one-hour pause ends.
        if (r.hold_open) {
          pause(std::chrono::hours(1));  // ends as the server stops
          return false;
        }
        sink.done();
        return true;
      };
      // The chunked provider frames the body in chunks; the other form declares no length, so the
      // body ends when the connection closes.
      if (reply.chunked) res.set_chunked_content_provider(reply.content_type, provide);
      else res.set_content_provider(reply.content_type, provide);
    } else if (reply.body.size() < (size_t{1} << 20)) {
      // Under 1 MiB, the body is copied into the response.
      res.set_content(reply.body, reply.content_type.c_str());
    } else {
      // Large answers are sent from the script itself, without a copy.
      res.set_content_provider(reply.body.size(), reply.content_type,
                               [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                                 // httplib requests ranges within the declared size, which are
                                 // read straight from the shared Reply.
                                 return sink.write(shared->body.data() + offset, length);
                               });
    }
  }
};

FakeQuazel::FakeQuazel() : impl_(std::make_unique<Impl>()) {
  Impl& s = *impl_;
  // Four worker threads serve connections, so one slowed or held handler does not stall other
  // requests.
  s.server.new_task_queue = [] { return new httplib::ThreadPool(4); };
  // Allows one request per connection, so each connection closes after its answer.
  s.server.set_keep_alive_max_count(1);
  // GET gets no body reader; the other methods share a route that passes the reader, so handle
  // decides whether and how fast to read.
  s.server.Get(".*", [&s](const httplib::Request& req, httplib::Response& res) { s.handle(req, res, nullptr); });
  auto withBody = [&s](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
    s.handle(req, res, &reader);
  };
  s.server.Post(".*", withBody);
  s.server.Put(".*", withBody);
  s.server.Patch(".*", withBody);
  s.server.Delete(".*", withBody);

  // Tries an ephemeral port up to five times; a non-positive result counts as a failed bind.
  for (int attempt = 0; attempt < 5 && s.port <= 0; ++attempt) s.port = s.server.bind_to_any_port("127.0.0.1");
  if (s.port <= 0) {
    ADD_FAILURE() << "fake Quazel server: cannot bind 127.0.0.1";
    // Without a port, no thread is started, and the destructor finds nothing to join.
    return;
  }
  // listen_after_bind runs the accept loop until stop() is called.
  s.thread = std::thread([&s] { s.server.listen_after_bind(); });
  // The socket already listens (connections queue up); wait for the accept loop anyway.
  for (int i = 0; i < 2000 && !s.server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeQuazel::~FakeQuazel() {
  {
    std::lock_guard lock(impl_->mu);
    // Set under the lock before notifying, so no pause can check its predicate and then miss the
    // wakeup.
    impl_->stopping = true;
  }
  // Wakes the pauses first, so handlers blocked in a delay, a read_rate pause or hold_open return
  // before the server stops and the listener is joined.
  impl_->cv.notify_all();
  impl_->server.stop();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::string FakeQuazel::baseURL() const {
  return "http://127.0.0.1:" + std::to_string(impl_->port) + std::string(kPrefix);
}

int FakeQuazel::port() const { return impl_->port; }

void FakeQuazel::on(const std::string& path, Reply reply) {
  std::lock_guard lock(impl_->mu);
  // Replaces any earlier script for the path; handlers already holding the old Reply keep it
  // alive.
  impl_->script[path] = std::make_shared<const Reply>(std::move(reply));
}

void FakeQuazel::onAny(Reply reply) {
  std::lock_guard lock(impl_->mu);
  impl_->fallback = std::make_shared<const Reply>(std::move(reply));
}

std::vector<Request> FakeQuazel::requests() const {
  std::lock_guard lock(impl_->mu);
  return impl_->requests;
}

Request FakeQuazel::only() const {
  // The list is copied under the lock and counted afterwards.
  auto all = requests();
  if (all.size() != 1) {
    ADD_FAILURE() << "expected exactly one request at the fake server, got " << all.size();
    // On a wrong count the test fails but still gets the first request, or an empty one, so it can
    // go on asserting.
    return all.empty() ? Request{} : all.front();
  }
  return all.front();
}

}  // namespace qz::test
