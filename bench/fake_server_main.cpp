// A standalone fake platform for scripts/bench: answers /ad/get/ and prints its base URL.
//   qzfake                    a one-record answer
//   qzfake --ad-get-records=N an answer of N generated ad records (63,000 make ~48 MiB)
//   qzfake --download-bytes=N /report/task/download/ answers a CSV file of N bytes
//   qzfake --ad-get-records=N --send=chunked|gzip   the ad answer sent in chunks (no length
//                             announced) or gzip-encoded (the decoded length unknown)
//                             (/file/image/ad/upload/ answers the same as /ad/get/)
//   qzfake --video-performance-rows=N
//                             /report/video_performance/get/ answers N rows, each with a map
//                             holding one list of two numbers (58,000 make ~5 MB)
//   qzfake --lead-data-keys=N  /lead/get/ answers a lead whose lead_data map has N keys, one
//                             of every ten repeating an earlier one (160,000 make ~5 MB)
//   qzfake --comment-list-rows=N [--comment-reply-info=numbers|texts|objects]
//                             /comment/list/ answers N comments, each with reply_user_info a
//                             generic list of ~8 KB of one-digit numbers (the default), short
//                             texts or small objects (1,000 make ~8 MiB)
//   qzfake --report-repeated-keys=N
//                             /ordala/report/get/ answers one row whose dimensions hold a
//                             generic object of N members, all of one key (1,600,000 make
//                             ~27 MiB)
//   qzfake --redirect-hops=N --redirect-body=sized|chunked --tls-cert=FILE --tls-key=FILE
//                             /report/task/download/ answers a task whose download_url leads,
//                             over https on a loopback port of its own (the certificate and key
//                             given as PEM files), through N redirects (302s on that host) to a
//                             small CSV file; each redirect carries nginx's small HTML page with
//                             a Content-Length (sized) or in chunks (chunked)
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

#include "support/codings.hpp"
#include "support/fake_quazel.hpp"

namespace {

// A 19-digit id, as the platform writes its ids.
std::string id19(unsigned long long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%019llu", 1700000000000000000ULL + n * 7919ULL);
  return buf;
}

void str(std::string& out, std::string_view key, std::string_view value) {
  out.append("\"").append(key).append("\":\"").append(value).append("\",");
}

// One ad as the platform sends it: compact, <, > and & escaped, a few empty texts, names with
// non-ASCII letters now and then.
void appendAd(std::string& out, unsigned n) {
  const unsigned campaign = n / 40, adgroup = n / 8;
  static const char* const kStatus[] = {"AD_STATUS_DELIVERY_OK", "AD_STATUS_CAMPAIGN_DISABLE", "AD_STATUS_AUDIT"};
  static const char* const kCTA[] = {"SHOP_NOW", "LEARN_MORE", "DOWNLOAD_NOW", "SIGN_UP"};
  char buf[160];
  out.push_back('{');
  str(out, "advertiser_id", "7012345678901234567");
  str(out, "campaign_id", id19(campaign));
  std::snprintf(buf, sizeof buf, "Sale %04u", campaign % 10000);
  str(out, "campaign_name", buf);
  str(out, "campaign_automation_type", "MANUAL");
  str(out, "campaign_system_origin", "QZ_ADS_PLATFORM");
  str(out, "adgroup_id", id19(1000000 + adgroup));
  std::snprintf(buf, sizeof buf, n % 5 == 0 ? "Gr\\u00fcn 18-34 %05u" : "US 18-34 %05u", adgroup % 100000);
  str(out, "adgroup_name", buf);
  str(out, "auvana_ad_id", "");
  str(out, "ad_id", id19(5000000 + n));
  str(out, "ad_id_v2", n % 4 == 0 ? id19(9000000 + n) : "");
  std::snprintf(buf, sizeof buf, "Ad %06u", n);
  str(out, "ad_name", buf);
  str(out, "ad_format", "SINGLE_VIDEO");
  std::snprintf(buf, sizeof buf, "Deals \\u0026 returns %u", n % 100);
  str(out, "ad_text", buf);
  str(out, "call_to_action", kCTA[n % 4]);
  str(out, "call_to_action_id", n % 3 != 0 ? "" : id19(8000000 + n % 97));
  str(out, "card_id", "");
  std::snprintf(buf, sizeof buf, "https://ex.com/p/%u?s=qz\\u0026c=%u", n % 5000, campaign);
  str(out, "landing_page_url", buf);
  std::snprintf(buf, sizeof buf, "v0200f%09u", n * 31u);
  str(out, "video_id", buf);
  str(out, "identity_id", id19(3000 + n % 11));
  str(out, "identity_type", "CUSTOMIZED_USER");
  str(out, "operation_status", n % 7 == 0 ? "DISABLE" : "ENABLE");
  str(out, "secondary_status", kStatus[n % 3]);
  std::snprintf(buf, sizeof buf, "2024-%02u-%02u %02u:%02u:%02u", 1 + n % 12, 1 + n % 28, n % 24, n % 60, (n / 60) % 60);
  str(out, "create_time", buf);
  str(out, "modify_time", buf);
  out.append(n % 9 == 0 ? "\"is_aco\":true," : "\"is_aco\":false,");
  out.append("\"is_new_structure\":true}");
}

// {"list":[...],"page_info":{...}}: one page of `count` rows, each written by appendRow(out, n)
// in about `rowBytes`.
template <class AppendRow>
std::string pagedList(unsigned count, size_t rowBytes, AppendRow appendRow) {
  std::string data = "{\"list\":[";
  data.reserve(size_t{count} * (rowBytes + 1) + 200);
  for (unsigned n = 0; n < count; ++n) {
    if (n > 0) data.push_back(',');
    appendRow(data, n);
  }
  data += "],\"page_info\":{\"page\":1,\"page_size\":" + std::to_string(count) +
          ",\"total_number\":" + std::to_string(count) + ",\"total_page\":1}}";
  return data;
}

// Many small inner lists: a row is a record and a map of one two-number series.
constexpr std::string_view kVideoPerformanceRow =
    R"({"info":{"ad_id":"1001","video_id":"1001","duration":3},"metrics":{"m1":[12.5,12.5]}})";
void appendVideoPerformanceRow(std::string& out, unsigned) { out.append(kVideoPerformanceRow); }

// A lead whose answers map has `keys` members; every tenth repeats the key five before it.
std::string leadWithKeys(unsigned keys) {
  std::string data = "{\"lead_data\":{";
  for (unsigned n = 0; n < keys; ++n) {
    if (n > 0) data.push_back(',');
    data += "\"question_" + std::to_string(n % 10 == 9 ? n - 5 : n) + "\":\"answer " + std::to_string(n) + "\"";
  }
  return data + "},\"meta_data\":{\"lead_id\":\"1\",\"lead_source\":\"DIRECT_MESSAGE\"}}";
}

// Generic values: a comment whose reply_user_info lists ~8 KB of values of one kind, each as
// small as it comes: a digit, a two-letter text or an object of one digit.
constexpr size_t kCommentRowBytes = 8400;
std::string commentRow(std::string_view kind) {
  std::string row = R"({"comment_id":"7300000000000000001","content":"nice","comment_status":"PUBLIC",)"
                    R"("comment_type":"COMMENT","likes":3,"replies":1,"ad_id":"1","reply_user_info":[)";
  for (unsigned k = 0; row.size() < kCommentRowBytes; ++k) {
    if (row.back() != '[') row.push_back(',');
    const std::string digit = std::to_string(k % 10);
    if (kind == "texts") row += "\"t" + digit + "\"";
    else if (kind == "objects") row += R"({"n":)" + digit + "}";
    else row += digit;
  }
  return row + "]}";
}

// A report row whose dimensions hold a generic object of `members` members, all of one key.
std::string reportWithRepeatedKeys(unsigned members) {
  constexpr std::string_view kMember = R"("campaign_id":"1")";
  std::string data = R"({"list":[{"dimensions":{"stat_time_day":"2026-01-01","campaign":{)";
  data.reserve(data.size() + size_t{members} * (kMember.size() + 1) + 200);
  for (unsigned n = 0; n < members; ++n) data.append(n > 0 ? "," : "").append(kMember);
  return data + R"(}},"metrics":{"cost":"1.50"}}],"page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})";
}

// The redirect chain, written byte for byte as nginx sends it (a server library would choose the
// framing and compress the pages itself): /hop/1 ... /hop/N answer a 302 to the next hop, the
// last to /file, a small CSV. Each connection is kept alive and served on a thread of its own.
class RedirectChain {
 public:
  RedirectChain(const std::string& cert, const std::string& key, unsigned hops, bool chunked)
      : ctx_(SSL_CTX_new(TLS_server_method())), hops_(hops), chunked_(chunked) {
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, cert.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, key.c_str(), SSL_FILETYPE_PEM) != 1) {
      std::fprintf(stderr, "qzfake: cannot use the certificate %s and key %s\n", cert.c_str(), key.c_str());
      std::exit(1);
    }
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), len) != 0 || ::listen(listener_, 64) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
      std::perror("qzfake: listening for the redirect chain");
      std::exit(1);
    }
    port_ = ntohs(a.sin_port);
    accept_ = std::thread([this] {
      for (int fd; (fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0 || errno == EINTR;) {
        if (fd < 0) continue;
        std::lock_guard lock(mu_);
        open_.insert(fd);
        std::thread([this, fd] { serve(fd); }).detach();
      }
    });
  }

  // Ends every connection and waits for their threads.
  ~RedirectChain() {
    ::shutdown(listener_, SHUT_RDWR);
    accept_.join();
    std::unique_lock lock(mu_);
    for (int fd : open_) ::shutdown(fd, SHUT_RDWR);
    closed_.wait(lock, [this] { return open_.empty(); });
    ::close(listener_);
    SSL_CTX_free(ctx_);
  }

  RedirectChain(const RedirectChain&) = delete;
  RedirectChain& operator=(const RedirectChain&) = delete;

  std::string firstHop() const { return origin() + "/hop/1"; }

 private:
  std::string origin() const { return "https://127.0.0.1:" + std::to_string(port_); }

  // The answer to a request for `target`.
  std::string answer(const std::string& target) const {
    static constexpr std::string_view kPage =
        "<html>\r\n<head><title>302 Found</title></head>\r\n<body>\r\n<center><h1>302 Found</h1></center>\r\n"
        "<hr><center>nginx/1.22.1</center>\r\n</body>\r\n</html>\r\n";
    static const std::string kFile = [] {
      std::string csv = "ad_id,stat_time_day,spend\n";
      for (unsigned n = 0; n < 10; ++n) csv += std::to_string(7000000000000000000ULL + n) + ",2026-01-01,1.50\n";
      return csv;
    }();
    // A head with its status line and nginx's first fields, then `rest`.
    auto with = [](std::string_view status, std::string_view rest) {
      return "HTTP/1.1 " + std::string(status) + "\r\nServer: nginx/1.22.1\r\nDate: Thu, 01 Jan 2026 00:00:00 GMT\r\n" +
             std::string(rest);
    };
    if (target == "/file")
      return with("200 OK", "Content-Type: text/csv\r\nContent-Length: " + std::to_string(kFile.size()) +
                                "\r\nConnection: keep-alive\r\n\r\n" + kFile);
    const unsigned hop =
        target.starts_with("/hop/") ? static_cast<unsigned>(std::strtoul(target.c_str() + 5, nullptr, 10)) : 0;
    if (hop == 0 || hop > hops_)
      return with("404 Not Found",
                  "Content-Type: text/plain\r\nContent-Length: 10\r\nConnection: keep-alive\r\n\r\nnot found\n");
    const std::string location = origin() + (hop == hops_ ? "/file" : "/hop/" + std::to_string(hop + 1));
    if (!chunked_)
      return with("302 Moved Temporarily",
                  "Content-Type: text/html\r\nContent-Length: " + std::to_string(kPage.size()) +
                      "\r\nConnection: keep-alive\r\nLocation: " + location + "\r\n\r\n" + std::string(kPage));
    char size[16];
    std::snprintf(size, sizeof size, "%zx", kPage.size());
    return with("302 Found", "Content-Type: text/html; charset=utf-8\r\nTransfer-Encoding: chunked\r\n"
                             "Connection: keep-alive\r\nLocation: " + location + "\r\n\r\n" + size + "\r\n" +
                             std::string(kPage) + "\r\n0\r\n\r\n");
  }

  // One connection: its requests in turn (heads only: the client sends GETs), until it goes.
  void serve(int fd) {
    SSL* ssl = SSL_new(ctx_);
    if (ssl && SSL_set_fd(ssl, fd) == 1 && SSL_accept(ssl) == 1) {
      std::string got;
      char buf[4096];
      for (;;) {
        size_t end;
        while ((end = got.find("\r\n\r\n")) == std::string::npos) {
          const int n = SSL_read(ssl, buf, sizeof buf);
          if (n <= 0) break;
          got.append(buf, static_cast<size_t>(n));
        }
        if (end == std::string::npos) break;
        const size_t start = got.find(' ');
        const std::string target = start < end ? got.substr(start + 1, got.find(' ', start + 1) - start - 1) : "";
        got.erase(0, end + 4);
        const std::string reply = answer(target);
        if (SSL_write(ssl, reply.data(), static_cast<int>(reply.size())) <= 0) break;
      }
    }
    SSL_free(ssl);
    // Closed under the lock, so that its number is not taken again before it leaves open_.
    std::lock_guard lock(mu_);
    open_.erase(fd);
    ::close(fd);
    closed_.notify_all();
  }

  SSL_CTX* ctx_;
  unsigned hops_;
  bool chunked_;
  int listener_ = -1, port_ = 0;
  std::thread accept_;
  std::mutex mu_;
  std::condition_variable closed_;
  std::set<int> open_;  // connections being served
};

}  // namespace

int main(int argc, char** argv) {
  unsigned records = 0;
  size_t downloadBytes = 0;
  std::string_view send;  // how the ad answer goes: as it is, "chunked" or "gzip"
  unsigned rows = 0;
  unsigned leadKeys = 0;
  unsigned comments = 0;
  std::string_view replyInfo = "numbers";  // what the comments' reply_user_info lists
  unsigned repeatedKeys = 0;
  unsigned redirectHops = 0;
  std::string_view redirectBody = "sized";  // how the redirects' pages go: "sized" or "chunked"
  std::string tlsCert, tlsKey;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.starts_with("--ad-get-records=")) records = static_cast<unsigned>(std::strtoul(argv[i] + 17, nullptr, 10));
    if (arg.starts_with("--download-bytes=")) downloadBytes = std::strtoull(argv[i] + 17, nullptr, 10);
    if (arg.starts_with("--send=")) send = arg.substr(7);
    if (arg.starts_with("--video-performance-rows="))
      rows = static_cast<unsigned>(std::strtoul(argv[i] + 25, nullptr, 10));
    if (arg.starts_with("--lead-data-keys=")) leadKeys = static_cast<unsigned>(std::strtoul(argv[i] + 17, nullptr, 10));
    if (arg.starts_with("--comment-list-rows="))
      comments = static_cast<unsigned>(std::strtoul(argv[i] + 20, nullptr, 10));
    if (arg.starts_with("--comment-reply-info=")) replyInfo = arg.substr(21);
    if (arg.starts_with("--report-repeated-keys="))
      repeatedKeys = static_cast<unsigned>(std::strtoul(argv[i] + 23, nullptr, 10));
    if (arg.starts_with("--redirect-hops="))
      redirectHops = static_cast<unsigned>(std::strtoul(argv[i] + 16, nullptr, 10));
    if (arg.starts_with("--redirect-body=")) redirectBody = arg.substr(16);
    if (arg.starts_with("--tls-cert=")) tlsCert = arg.substr(11);
    if (arg.starts_with("--tls-key=")) tlsKey = arg.substr(10);
  }
  qz::test::FakeQuazel server;
  if (downloadBytes > 0) {
    std::string csv;
    csv.reserve(downloadBytes);
    for (unsigned long n = 0; csv.size() < downloadBytes; ++n) csv += std::to_string(7000000000000000000ULL + n) + ",ad,1.50\n";
    csv.resize(downloadBytes);
    server.on("/report/task/download/", qz::test::Reply::raw(200, "text/csv", std::move(csv)));
  }
  if (rows > 0)
    server.on("/report/video_performance/get/",
              qz::test::Reply::ok(pagedList(rows, kVideoPerformanceRow.size(), appendVideoPerformanceRow)));
  if (leadKeys > 0) {
    qz::test::Reply reply = qz::test::Reply::ok(leadWithKeys(leadKeys));
    reply.content_type = "application/json; charset=utf-8";  // sent as it is, whatever its size
    server.on("/lead/get/", std::move(reply));
  }
  if (comments > 0) {
    const std::string row = commentRow(replyInfo);
    std::string data = "{\"comments\":[";
    data.reserve(size_t{comments} * (row.size() + 1) + 200);
    for (unsigned n = 0; n < comments; ++n) data.append(n > 0 ? "," : "").append(row);
    data += "],\"page_info\":{\"page\":1,\"page_size\":" + std::to_string(comments) +
            ",\"total_number\":" + std::to_string(comments) + ",\"total_page\":1}}";
    server.on("/comment/list/", qz::test::Reply::ok(std::move(data)));
  }
  if (repeatedKeys > 0) {
    qz::test::Reply reply = qz::test::Reply::ok(reportWithRepeatedKeys(repeatedKeys));
    reply.content_type = "application/json; charset=utf-8";  // sent as it is, whatever its size
    server.on("/ordala/report/get/", std::move(reply));
  }
  if (records > 0) {
    qz::test::Reply reply = qz::test::Reply::ok(pagedList(records, 820, appendAd));
    if (!send.empty()) {
      reply.content_type = "application/json; charset=utf-8";  // a type the server leaves as it is
      reply.chunked = send == "chunked";
      if (send == "gzip") {
        reply.body = qz::test::gzip(reply.body);
        reply.headers.push_back({"Content-Encoding", "gzip"});
      }
    }
    server.on("/file/image/ad/upload/", reply);  // an upload's answer, its end watched as it comes
    server.on("/ad/get/", std::move(reply));
  } else {
    server.on("/ad/get/", qz::test::Reply::ok(
                              R"({"list":[{"ad_id":"1","ad_name":"bench ad","campaign_id":"2","adgroup_id":"3"}],)"
                              R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})"));
  }
  std::optional<RedirectChain> chain;
  if (redirectHops > 0) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that goes while it is answered ends its connection only
    chain.emplace(tlsCert, tlsKey, redirectHops, redirectBody == "chunked");
    server.on("/report/task/download/",
              qz::test::Reply::raw(200, "application/json",
                                   R"({"code":0,"message":"OK","request_id":"bench","data":{"download_url":")" +
                                       chain->firstHop() +
                                       R"(","file_name":"report.csv","output_format":"CSV_DOWNLOAD"}})"));
  }
  std::printf("%s\n", server.baseURL().c_str());
  std::fflush(stdout);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  int sig = 0;
  sigwait(&set, &sig);
  return 0;
}
