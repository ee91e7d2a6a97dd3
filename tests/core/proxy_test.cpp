// Which requests go through the proxy the environment names, and how a proxy's failures and
// settings show in errors. libcurl reads the proxy settings from the process's environment,
// so these runs are of the built program.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/client.hpp"
#include "core/fetch.hpp"
#include "core/fsutil.hpp"
#include "core/proxy.hpp"
#include "support/fake_quazel.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/secrets.hpp"
#include "support/transport.hpp"

// Each test file keeps its own names (the build may compile several files as one unit).
namespace QZ_TU {

using namespace qz::test;
namespace proxy = qz::core::proxy;

std::string fileAnswer(const std::string& url) {
  return R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + url +
         R"(","file_name":"r.csv","output_format":"CSV_DOWNLOAD"}})";
}

TEST(Proxy, OnlyLoopbackHostsAreReachedDirectly) {
  struct Case {
    const char* host;
    bool loopback;
  };
  for (const Case& c : std::vector<Case>{
           {"localhost", true},
           {"127.0.0.1", true},
           {"127.255.3.4", true},
           {"::1", true},
           {"0:0:0:0:0:0:0:1", true},
           {"::ffff:127.0.0.9", true},
           {"127.quazel.test", false},
           {"127.0.0.1.quazel.test", false},
           {"localhost.quazel.test", false},
           {"localhostx", false},
           {"128.0.0.1", false},
           {"::2", false},
           {"[::1]", false},
           {"", false},
       })
    EXPECT_EQ(proxy::isLoopback(c.host), c.loopback) << c.host;
}

// The proxy forURL picks, as a text: "<nil>" for none, "error: ..." for a refusal.
std::string chosen(const std::map<std::string, std::string>& vars, const std::string& url) {
  auto p = proxy::forURL(url, [&](std::string_view name) {
    const auto it = vars.find(std::string(name));
    return it == vars.end() ? std::string() : it->second;
  });
  if (!p) return "error: " + p.error().text();
  if (!*p) return "<nil>";
  std::string out = (*p)->scheme + "://";
  if ((*p)->user) out += *(*p)->user + ":" + (*p)->password + "@";
  return out + qz::core::hostPort((*p)->host, (*p)->port);
}

// The error of a call that was to fail.
template <class T>
std::string failureOf(const qz::Result<T>& r) {
  return r ? "<success>" : r.error().text();
}

// Which variable, which setting, and the refusals; the cases of Go's own documentation and
// tests among them.
TEST(Proxy, TheEnvironmentChoosesAsGoDoes) {
  struct Case {
    std::map<std::string, std::string> vars;
    std::string url, want;
  };
  const std::string http = "http://example.com/";
  const Case cases[] = {
      {{{"HTTP_PROXY", "127.0.0.1:8080"}}, http, "http://127.0.0.1:8080"},
      {{{"HTTP_PROXY", "cache.corp.example.com:1234"}}, http, "http://cache.corp.example.com:1234"},
      {{{"HTTP_PROXY", "cache.corp.example.com"}}, http, "http://cache.corp.example.com:80"},
      {{{"HTTP_PROXY", "https://cache.corp.example.com"}}, http, "https://cache.corp.example.com:443"},
      {{{"HTTP_PROXY", "http://127.0.0.1:8080/"}}, http, "http://127.0.0.1:8080"},
      {{{"HTTP_PROXY", "https://127.0.0.1:8080"}}, http, "https://127.0.0.1:8080"},
      {{{"HTTP_PROXY", "socks5://127.0.0.1"}}, http, "socks5://127.0.0.1:1080"},
      {{{"HTTP_PROXY", "SOCKS5H://[::1]:9050"}}, http, "socks5://[::1]:9050"},
      {{{"HTTP_PROXY", "http://us%40er:p%3Aw@proxy:3128"}}, http, "http://us@er:p:w@proxy:3128"},
      {{{"HTTP_PROXY", "user@proxy"}}, http, "http://user:@proxy:80"},
      // A scheme only at the start: any other setting is read after "http://", a later "://" too.
      {{{"HTTP_PROXY", "user:Pw0rdXYZ@proxy.test:3128/a://b"}}, http, "http://user:Pw0rdXYZ@proxy.test:3128"},
      {{{"HTTP_PROXY", "1ftp://h"}}, http, "http://1ftp:80"},
      {{{"HTTP_PROXY", "proxy.example:3128"}}, http, "http://proxy.example:3128"},
      {{{"HTTP_PROXY", "localhost:3128"}}, http, "http://localhost:3128"},
      {{{"HTTP_PROXY", "ftp:u:PW@h:1"}}, http, "http://ftp:u:PW@h:1"},
      {{{"HTTP_PROXY", "socks5h:u:PW@h:1"}}, http, "http://socks5h:u:PW@h:1"},
      // A scheme Go keeps, with a ':' but no "//" after it, names no host.
      {{{"HTTP_PROXY", "socks5:u:PW@h:1"}}, http, "error: Unsupported proxy syntax in 'socks5:***@h:1'"},
      {{{"HTTP_PROXY", "HTTPS:h:1"}}, http, "error: Unsupported proxy syntax in 'HTTPS:h:1'"},
      {{{"HTTP_PROXY", "Http:"}}, http, "error: Unsupported proxy syntax in 'Http:'"},
      {{{"HTTP_PROXY", "http:/u:a@Pw0rdXYZ@host:3128?q=1://x"}}, http,
       "error: Unsupported proxy syntax in 'http:***@host:3128?q=1://x'"},
      // User information is the authority's, before its last '@': the authority ends at the
      // first '/', '?' or '#', and an '@' after it is no user information's.
      {{{"HTTP_PROXY", "http://u:PW@proxy:3128/p@q"}}, http, "http://u:PW@proxy:3128"},
      {{{"HTTP_PROXY", "u:PW@proxy:3128?q@r"}}, http, "http://u:PW@proxy:3128"},
      {{{"HTTP_PROXY", "http://u:P@W@proxy:3128#f@g"}}, http, "http://u:P@W@proxy:3128"},
      {{{"HTTP_PROXY", "http://proxy:3128/u:PW@q"}}, http, "http://proxy:3128"},
      // A refusal masks all from the first ':' to the last '@', wherever the authority ends.
      {{{"HTTP_PROXY", "ftp://u:PW@h:1/p@q"}}, http, "error: Unsupported proxy scheme for 'ftp://u:***@q'"},
      {{{"HTTP_PROXY", "u:PW@h:0?q@r#f@g"}}, http, "error: Unsupported proxy syntax in 'u:***@g'"},
      // http and https each have their own setting, upper case first, and only these.
      {{{"HTTP_PROXY", "http.proxy.tld"}, {"HTTPS_PROXY", "secure.proxy.tld"}}, "http://insecure.tld/", "http://http.proxy.tld:80"},
      {{{"HTTP_PROXY", "http.proxy.tld"}, {"HTTPS_PROXY", "secure.proxy.tld"}}, "https://secure.tld/", "http://secure.proxy.tld:80"},
      {{{"HTTP_PROXY", "http.proxy.tld"}, {"HTTPS_PROXY", "https://secure.proxy.tld"}}, "https://secure.tld/", "https://secure.proxy.tld:443"},
      {{{"HTTP_PROXY", "http.proxy.tld"}}, "https://secure.tld/", "<nil>"},
      {{{"HTTP_PROXY", "http.proxy.tld"}}, "ftp://insecure.tld/", "<nil>"},
      {{{"HTTP_PROXY", "upper:1"}, {"http_proxy", "lower:2"}}, http, "http://upper:1"},
      {{{"HTTP_PROXY", ""}, {"http_proxy", "lower:2"}}, http, "http://lower:2"},
      {{{"HTTPS_PROXY", "upper:1"}, {"https_proxy", "lower:2"}}, "https://x.test/", "http://upper:1"},
      {{{"https_proxy", "lower:2"}}, "HTTPS://x.test/", "http://lower:2"},
      {{{"ALL_PROXY", "all:1"}, {"all_proxy", "all:2"}}, http, "<nil>"},
      {{}, http, "<nil>"},
      // A CGI program's HTTP_PROXY may be a request's header: refused for http, not https.
      {{{"HTTP_PROXY", "http://10.1.2.3:8080"}, {"REQUEST_METHOD", "GET"}}, http,
       "error: refusing to use HTTP_PROXY value in CGI environment; see golang.org/s/cgihttpproxy"},
      {{{"HTTPS_PROXY", "https://secure.proxy.tld"}, {"REQUEST_METHOD", "GET"}}, "https://secure.tld/",
       "https://secure.proxy.tld:443"},
      // This machine is never reached through a proxy; names that only look like it are.
      {{{"HTTP_PROXY", "p:1"}}, "http://localhost:8080/", "<nil>"},
      {{{"HTTP_PROXY", "p:1"}}, "http://127.0.0.2/", "<nil>"},
      {{{"HTTP_PROXY", "p:1"}}, "http://[::1]:80/", "<nil>"},
      {{{"HTTP_PROXY", "p:1"}}, "http://127.1:80/", "http://p:1"},
      {{{"HTTP_PROXY", "p:1"}}, "http://localhost.example/", "http://p:1"},
      // Exceptions.
      {{{"NO_PROXY", "example.com"}, {"HTTP_PROXY", "proxy"}}, http, "<nil>"},
      {{{"NO_PROXY", ".example.com"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"NO_PROXY", "ample.com"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"NO_PROXY", "example.com"}, {"HTTP_PROXY", "proxy"}}, "http://foo.example.com/", "<nil>"},
      {{{"NO_PROXY", ".foo.com"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"no_proxy", "example.com"}, {"HTTP_PROXY", "proxy"}}, http, "<nil>"},
      {{{"NO_PROXY", "other.com"}, {"no_proxy", "example.com"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"NO_PROXY", " ExAmple.COM "}, {"HTTP_PROXY", "proxy"}}, "http://WWW.EXAMPLE.COM/", "<nil>"},
      {{{"NO_PROXY", "a.test, *"}, {"HTTP_PROXY", "proxy"}}, http, "<nil>"},
      {{{"NO_PROXY", ":1, ,"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"NO_PROXY", "example.com:443"}, {"HTTPS_PROXY", "proxy"}}, "https://example.com/", "<nil>"},
      {{{"NO_PROXY", "example.com:443"}, {"HTTP_PROXY", "proxy"}}, http, "http://proxy:80"},
      {{{"NO_PROXY", "example.com:8080"}, {"HTTP_PROXY", "proxy"}}, "http://example.com:8080/", "<nil>"},
      {{{"NO_PROXY", "10.0.0.0/30"}, {"HTTP_PROXY", "proxy"}}, "http://[::ffff:10.0.0.1]/", "<nil>"},
      {{{"NO_PROXY", "::ffff:10.0.0.0/104"}, {"HTTP_PROXY", "proxy"}}, "http://10.9.9.9/", "<nil>"},
      {{{"NO_PROXY", "::/0"}, {"HTTP_PROXY", "proxy"}}, "http://10.9.9.9/", "http://proxy:80"},
      // A block's length is a decimal number, leading zeros allowed, at most the address's bits;
      // an entry that is no block is a name (which no host, holding no '/', matches).
      {{{"NO_PROXY", "192.0.2.2/0024"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "<nil>"},
      {{{"NO_PROXY", "192.0.2.2/024"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "<nil>"},
      {{{"NO_PROXY", "192.0.2.2/00000000024"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "<nil>"},
      {{{"NO_PROXY", "2001:db8::/00064"}, {"HTTP_PROXY", "proxy"}}, "http://[2001:db8::77]/", "<nil>"},
      {{{"NO_PROXY", "192.0.2.2/0033"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "http://proxy:80"},
      {{{"NO_PROXY", "192.0.2.2/4294967320"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "http://proxy:80"},
      {{{"NO_PROXY", "192.0.2.2/0x18, 192.0.2.2/+24"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.77/", "http://proxy:80"},
      // A name entry matches IP hosts by the same suffix rule, IPv6 hosts without brackets.
      {{{"NO_PROXY", ".0.0.1"}, {"HTTP_PROXY", "proxy"}}, "http://10.0.0.1/", "<nil>"},
      {{{"NO_PROXY", "0.2.2"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.2/", "<nil>"},
      {{{"NO_PROXY", "2"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.2/", "<nil>"},
      {{{"NO_PROXY", "*.2"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.2/", "<nil>"},
      {{{"NO_PROXY", "2:81"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.2/", "http://proxy:80"},
      {{{"NO_PROXY", "92.0.2.2x, 0.2"}, {"HTTP_PROXY", "proxy"}}, "http://192.0.2.2/", "http://proxy:80"},
      {{{"NO_PROXY", "0.0.1"}, {"HTTP_PROXY", "proxy"}}, "http://[::ffff:10.0.0.1]/", "<nil>"},
      {{{"NO_PROXY", "0.0.1]"}, {"HTTP_PROXY", "proxy"}}, "http://[::ffff:10.0.0.1]/", "http://proxy:80"},
      // Exceptions first: a setting that is never used is never read.
      {{{"NO_PROXY", "example.com"}, {"HTTP_PROXY", "ftp://x"}}, http, "<nil>"},
      // Settings that name no proxy to use.
      {{{"HTTP_PROXY", "ftp://user:pw@h:1"}}, http, "error: Unsupported proxy scheme for 'ftp://user:***@h:1'"},
      {{{"HTTP_PROXY", "http://h:99999"}}, http, "error: Unsupported proxy syntax in 'http://h:99999'"},
      {{{"HTTP_PROXY", "http://h:0"}}, http, "error: Unsupported proxy syntax in 'http://h:0'"},
      {{{"HTTP_PROXY", "http://h:8o"}}, http, "error: Unsupported proxy syntax in 'http://h:8o'"},
      {{{"HTTP_PROXY", "http://:8080"}}, http, "error: Unsupported proxy syntax in 'http://:8080'"},
      {{{"HTTP_PROXY", "http://[::1:8080"}}, http, "error: Unsupported proxy syntax in 'http://[::1:8080'"},
      {{{"HTTP_PROXY", "http://[proxy]:8080"}}, http, "error: Unsupported proxy syntax in 'http://[proxy]:8080'"},
      {{{"HTTP_PROXY", "http://pro xy:8080"}}, http, "error: Unsupported proxy syntax in 'http://pro xy:8080'"},
      {{{"HTTP_PROXY", "u:p@h:x"}}, http, "error: Unsupported proxy syntax in 'u:***@h:x'"},
      // What Go's URL parser refuses: control bytes anywhere, user information beyond its
      // characters, a '%' that starts no escape (where escapes are decoded: not in the query).
      {{{"HTTP_PROXY", "http://u:p%zz@proxy:3128"}}, http, "error: Unsupported proxy syntax in 'http://u:***@proxy:3128'"},
      {{{"HTTP_PROXY", "http://u%4:p@proxy:3128"}}, http, "error: Unsupported proxy syntax in 'http://u%4:***@proxy:3128'"},
      {{{"HTTP_PROXY", "http://proxy:3128/%4"}}, http, "error: Unsupported proxy syntax in 'http://proxy:3128/%4'"},
      {{{"HTTP_PROXY", "http://proxy:3128?q#%zz"}}, http, "error: Unsupported proxy syntax in 'http://proxy:3128?q#%zz'"},
      {{{"HTTP_PROXY", "http://proxy:3128/%41?%zz"}}, http, "http://proxy:3128"},
      {{{"HTTP_PROXY", "http://ü:ß@proxy:3128"}}, http, "error: Unsupported proxy syntax in 'http://ü:***@proxy:3128'"},
      {{{"HTTP_PROXY", "http://u:p\t@proxy:3128"}}, http, "error: Unsupported proxy syntax in 'http://u:***@proxy:3128'"},
      {{{"HTTP_PROXY", "http://proxy:3128/\x7f"}}, http, "error: Unsupported proxy syntax in 'http://proxy:3128/\\x7f'"},
      {{{"HTTP_PROXY", "socks5:u:Pw0rdXYZ[@0.0.0.0:3128/a://b"}}, http,
       "error: Unsupported proxy syntax in 'socks5:***@0.0.0.0:3128/a://b'"},
      {{{"HTTP_PROXY", "http://a-._~!$&'()*+,;=b:%41:@c@proxy:1"}}, http, "http://a-._~!$&'()*+,;=b:A:@c@proxy:1"},
      // Credentials go to libcurl as C strings: one holding a NUL is refused, not cut.
      {{{"HTTP_PROXY", "http://u:p%00w@h:1"}}, http, "error: Unsupported proxy syntax in 'http://u:***@h:1'"},
      {{{"HTTP_PROXY", "http://u%00@h:1"}}, http, "error: Unsupported proxy syntax in 'http://u%00@h:1'"},
      {{{"HTTP_PROXY", "http://u:p%2500w@h:1"}}, http, "http://u:p%00w@h:1"},
      // A SOCKS login Go's dialer refuses (an empty part, a part over 255 bytes) is the
      // proxy's to ask for: the setting is used (see TheSocksGreetingAndLoginAreGos).
      {{{"HTTP_PROXY", "socks5://:pw@h:1"}}, http, "socks5://:pw@h:1"},
      {{{"HTTPS_PROXY", "SOCKS5H://:@[::1]"}}, "https://x.test:8443/", "socks5://:@[::1]:1080"},
      {{{"HTTP_PROXY", "socks5h://u:" + std::string(255, 'p') + "%41@h:1"}}, http,
       "socks5://u:" + std::string(255, 'p') + "A@h:1"},
      {{{"HTTP_PROXY", "socks5://@h:1"}}, http, "socks5://:@h:1"},
      {{{"HTTP_PROXY", "http://:pw@h:1"}}, http, "http://:pw@h:1"},
      {{{"HTTP_PROXY", "http://ü.proxy:3128"}}, http, "http://ü.proxy:3128"},
      // The setting shows escaped as %q escapes, between the single quotes.
      {{{"HTTP_PROXY", "http://a\nb:1"}}, http, "error: Unsupported proxy syntax in 'http://a\\nb:1'"},
      {{{"HTTP_PROXY", "ftp://u:pw@h\"\x1b[2J"}}, http, "error: Unsupported proxy scheme for 'ftp://u:***@h\\\"\\x1b[2J'"},
      {{{"HTTP_PROXY", "http://h\xff\\:0"}}, http, "error: Unsupported proxy syntax in 'http://h\\xff\\\\:0'"},
      {{{"HTTP_PROXY", "http://ü.test:0"}}, http, "error: Unsupported proxy syntax in 'http://ü.test:0'"},
  };
  for (const Case& c : cases) {
    std::string vars;
    for (const auto& [k, v] : c.vars) vars += k + "=" + v + " ";
    EXPECT_EQ(chosen(c.vars, c.url), c.want) << vars << c.url;
  }
}

// Go's table of exceptions, each host asked for at port 80.
TEST(Proxy, NoProxyMatchesAsGoDoes) {
  const std::map<std::string, std::string> vars = {
      {"HTTP_PROXY", "proxy:3128"},
      {"NO_PROXY",
       "foobar.com, .barbaz.net, *.wildcard.io, 192.168.1.1, 192.168.1.2:81, 192.168.1.3:80, 10.0.0.0/30, "
       "2001:db8::52:0:1, [2001:db8::52:0:2]:443, [2001:db8::52:0:3]:80, 2002:db8:a::45/64"}};
  struct Case {
    std::string host;
    bool proxied;
  };
  const Case cases[] = {
      {"localhost", false},          {"127.0.0.1", false},          {"127.0.0.2", false},
      {"[::1]", false},              {"[::2]", true},               {"192.168.1.1", false},
      {"192.168.1.2", true},         {"192.168.1.3", false},        {"192.168.1.4", true},
      {"10.0.0.2", false},           {"[2001:db8::52:0:1]", false}, {"[2001:db8::52:0:2]", true},
      {"[2001:db8::52:0:3]", false}, {"[2002:db8:a::123]", false},  {"[fe80::424b:c8be:1643:a1b6]", true},
      {"barbaz.net", true},          {"www.barbaz.net", false},     {"foobar.com", false},
      {"www.foobar.com", false},     {"foofoobar.com", true},       {"baz.com", true},
      {"localhost.net", true},       {"local.localhost", true},     {"barbarbaz.net", true},
      {"wildcard.io", true},         {"nested.wildcard.io", false}, {"awildcard.io", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(chosen(vars, "http://" + c.host + ":80/"), c.proxied ? "http://proxy:3128" : "<nil>") << c.host;
}

// A name that merely starts like a loopback address goes through the proxy, for the API and
// for a download address alike; loopback hosts are reached directly though a proxy is set.
TEST(Proxy, NamesThatOnlyLookLoopbackGoThroughTheProxy) {
  ApiEnv env;
  FakeQuazel proxyServer;  // answers whatever it is asked, as a forward proxy would
  const std::string port = std::to_string(env.server().port());
  std::map<std::string, std::string> vars = env.env();
  vars["http_proxy"] = "http://127.0.0.1:" + std::to_string(proxyServer.port());

  proxyServer.onAny(Reply::ok(R"({"list":[],"page_info":{}})"));
  vars["QUAZEL_BASE_URL"] = "http://127.quazel.test:" + port + "/open_api/v1.3";
  auto r = runBinary({"ad", "get"}, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 1u);
  EXPECT_EQ(proxyServer.requests()[0].header("Host"), "127.quazel.test:" + port);

  proxyServer.onAny(Reply::raw(200, "text/csv", "a,b\n"));
  const std::string out = (env.dir().path() / "r.csv").string();
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("http://localhost.quazel.test:" + port + "/r.csv")));
  vars["QUAZEL_BASE_URL"] = env.server().baseURL();
  r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 2u);
  EXPECT_EQ(proxyServer.requests()[1].header("Host"), "localhost.quazel.test:" + port);

  env.server().on("/ad/get/", Reply::ok("{}"));
  for (const std::string host : {"127.0.0.1", "localhost"}) {
    vars["QUAZEL_BASE_URL"] = "http://" + host + ":" + port + "/open_api/v1.3";
    r = runBinary({"ad", "get"}, vars);
    EXPECT_EQ(r.status, 0) << host << ": " << r.err;
  }
  EXPECT_EQ(proxyServer.requests().size(), 2u);
}

// `ad get` against the API at `api`, with HTTP_PROXY set to `setting`.
RunResult adGetVia(ApiEnv& env, const std::string& setting, const std::string& api) {
  auto vars = env.env();
  vars["HTTP_PROXY"] = setting;
  vars["QUAZEL_BASE_URL"] = api;
  return runBinary({"ad", "get"}, vars);
}

// Settings built from the pieces of a URL, each with a token after a ':' (not the one of a
// leading "scheme://") and before a later '@', half of them with a path, query or fragment
// holding another '@' at the end. Wherever the token lies, a refusal never shows it. Where
// nothing between the scheme and that '@' ends the authority ('/', '?', '#'), the token is in
// the password: a setting forURL accepts has the token in its password. Where the authority
// ends before the token, the token is no credential: an accepted setting's proxy holds none
// of it. A few of the refused ones go through the built program too.
TEST(Proxy, ARefusedSettingNeverShowsItsPassword) {
  const std::string token = "Pw0rdXYZ";
  const std::vector<std::string> schemes = {"http", "HTTPS", "socks5", "ftp"};
  const std::vector<std::string> pieces = {"@", ":", "/", "://", "[", "]", "?q=1", "#", "%zz", "%41", "http", "ftp",
                                           "proxy.test", "0.0.0.0", "[::1]", "3128", ":3128", "u", "é"};
  const std::regex schemeName("[A-Za-z][A-Za-z0-9+.-]*"), schemeLead("^[A-Za-z][A-Za-z0-9+.-]*://");
  std::mt19937 random(7);
  auto some = [&] {
    std::string s;
    for (unsigned n = random() % 4; n > 0; --n) s += pieces[random() % pieces.size()];
    return s;
  };
  size_t accepted = 0, refusals = 0;
  std::vector<std::string> refused = {"ftp://u:a@" + token + "@host:3128/p@q?q=1@r#@f",
                                      "socks5:u:" + token + "[@0.0.0.0:3128/a://b"};  // and a few spread over the run
  for (int i = 0; i < 20000; ++i) {
    const std::string head = (random() % 2 ? schemes[random() % schemes.size()] + "://" : "") + some();
    const std::string tail = some();
    if (tail.starts_with("//") && std::regex_match(head, schemeName)) continue;  // its ':' would be the scheme's
    const std::string before = head + ":" + tail, mid = some();
    std::string setting = before + token + mid + "@" + some();
    if (random() % 2) setting += std::string(1, "/?#"[random() % 3]) + some() + "@" + some();
    std::smatch lead;
    const size_t authorityEnd =
        setting.find_first_of("/?#", std::regex_search(setting, lead, schemeLead) ? lead.length(0) : 0);
    auto p = proxy::forURL("http://example.com/", [&](std::string_view name) {
      return name == "HTTP_PROXY" ? setting : std::string();
    });
    // Whether the authority ends inside the token or after it, before the '@': the token is the
    // host's or the port's.
    const bool hosts = authorityEnd >= before.size() && authorityEnd < before.size() + token.size() + mid.size();
    if (!p) {
      EXPECT_EQ(p.error().text().find(token), std::string::npos) << setting << "\n" << p.error().text();
      if (refusals++ % 2500 == 0 && refused.size() < 8) refused.push_back(setting);
    } else if (authorityEnd < before.size()) {
      ASSERT_TRUE(*p) << setting;
      const std::string taken = (*p)->user.value_or("") + ":" + (*p)->password + "@" + (*p)->host + ":" + (*p)->port;
      EXPECT_EQ(taken.find(token), std::string::npos) << setting << "\n" << taken;
    } else if (!hosts) {
      ASSERT_TRUE(*p) << setting;
      EXPECT_NE((*p)->password.find(token), std::string::npos) << setting;
      ++accepted;
    }
    if (HasFailure()) break;  // the first setting that fails is enough to show
  }
  EXPECT_GT(accepted, 200u);
  EXPECT_GT(refusals, 1000u);

  ApiEnv env;
  for (const std::string& setting : refused) {
    const RunResult r = adGetVia(env, setting, "http://api.quazel.test/open_api/v1.3");
    EXPECT_EQ(r.status, 1) << setting;
    EXPECT_NE(r.err.find("Unsupported proxy"), std::string::npos) << setting << "\n" << r.err;
    EXPECT_EQ((r.out + r.err).find(token), std::string::npos) << setting << "\n" << r.out << r.err;
  }
}

// Passwords of letters that nothing else in a setting holds, nor any text the program prints,
// with ':', '@', '/', '?', '#' and '%' before, among and after them, in settings of many shapes
// (a scheme or none, one with no "//", user names holding '@', '/', '?' or '#', an '@' in the
// path, query or fragment): whatever forURL makes of a setting, no letter of its password
// shows, neither in its refusal nor in an error text of libcurl's that quotes the setting. A
// sample goes through the program: a refusal reaches nothing, and a setting used through a
// stand-in proxy that ends each connection fails showing none of its password either.
TEST(Proxy, NoPartOfAPasswordShowsWhereverItsMarksFall) {
  ApiEnv env;
  std::atomic<int> connections{0};
  RawServer standIn([&](int) { ++connections; });
  const std::string standInAt = "127.0.0.1:" + std::to_string(standIn.port());
  const std::string letters = "QZJWVX";
  // Half the passwords take only marks that keep them in the user information.
  const std::vector<std::string> inInfo = {":", "@", "%41", "%40", "%3A", "%25"};
  const std::vector<std::string> anywhere = {":",  "@",   "/",  "?",  "#",  "%",  "%zz", "%4",  "%41",
                                             "%00", "://", "//", "@/", "/@", "?@", "#@",  "%40", "%3A"};
  const std::vector<std::string> leads = {"",        "http://", "HTTP://", "https://", "socks5://", "socks5h://",
                                          "ftp://",  "//",      "http:",   "socks5:",  "http:/",    "u://"};
  const std::vector<std::string> users = {"", "", "u", "u", "a@b", "u/x", "u?x", "u#x", "%41", "u%00", "h:1", "u@"};
  const std::vector<std::string> hosts = {standInAt, standInAt, standInAt, "[::1]:1", "proxy.test", "…"};
  const std::vector<std::string> ends = {"", "", "", "/", "/p@q", "?q@r", "#f@g", "/%zz", "?%zz", "/x:y@z", "#%4"};
  const std::regex schemeName("[A-Za-z][A-Za-z0-9+.-]*");
  std::mt19937 random(11);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  auto password = [&] { return madePassword(random, letters, random() % 2 ? inInfo : anywhere); };
  auto shows = [&](std::string_view text) { return text.find_first_of(letters) != std::string_view::npos; };
  const std::string api = "http://api.quazel.test/open_api/v1.3";
  const std::string get = "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": ";
  auto forSetting = [](const std::string& setting) {
    return proxy::forURL("http://example.com/", [&](std::string_view name) {
      return name == "HTTP_PROXY" ? setting : std::string();
    });
  };
  auto quoted = [](const std::string& setting) {
    ScopedEnvironment scoped({{"HTTP_PROXY", setting}});
    return proxy::shownError("Could not use '" + setting + "' as a proxy");
  };

  // Settings whose password's ':' or '@' falls outside the authority, masked to their last '@'.
  struct Shown {
    std::string setting, refusal;
  };
  for (const Shown& c : std::vector<Shown>{
           {"//u:PW@127.0.0.1:3128", "Unsupported proxy syntax in '//u:***@127.0.0.1:3128'"},
           {"ftp://u/x:PW@…", "Unsupported proxy scheme for 'ftp://u/x:***@…'"},
           {"http://a@b:PW1#PW2@…", "Unsupported proxy syntax in 'http://a@b:***@…'"},
           {"https://u:P@W/x@…/%zz", "Unsupported proxy syntax in 'https://u:***@…/%zz'"},
       }) {
    SCOPED_TRACE(c.setting);
    EXPECT_EQ(failureOf(forSetting(c.setting)), c.refusal);
    EXPECT_EQ(quoted(c.setting), "Could not use " + c.refusal.substr(c.refusal.find('\'')) + " as a proxy");
    const RunResult r = env.run({"ad", "get"}, "", {{"HTTP_PROXY", c.setting}, {"QUAZEL_BASE_URL", api}});
    EXPECT_EQ(r.err, get + c.refusal + "\n");
    EXPECT_EQ(r.status, 1);
  }

  // Settings whose host stands after the password's ':' and before a later '@': what the user
  // meant as the password may have run into it, so an error names that proxy "***".
  const std::string closedAt = "127.0.0.1:" + std::to_string(closedPort());
  const TunnelProxy askingLogin(TunnelProxy::Kind::Socks5, closedPort(), 2);
  for (const Shown& c : std::vector<Shown>{
           {"http://u:QZ@JWVX.invalid/p@" + standInAt, "proxyconnect tcp: dial tcp: lookup ***: no such host"},
           {"http://u:QZ@" + closedAt + "/JW@VX", "proxyconnect tcp: dial tcp ***: connect: connection refused"},
           {"socks5://:QZ@127.0.0.1:" + std::to_string(askingLogin.port()) + "/JW@VX",
            "socks connect tcp ***->api.quazel.test:80: invalid username/password"},
       }) {
    SCOPED_TRACE(c.setting);
    const RunResult r = env.run({"ad", "get"}, "", {{"HTTP_PROXY", c.setting}, {"QUAZEL_BASE_URL", api}});
    EXPECT_EQ(r.err, get + c.refusal + "\n");
    EXPECT_EQ(r.status, 1);
  }

  size_t refusals = 0, usedWithPassword = 0;
  std::vector<std::string> refusedRuns, usedRuns;
  for (int i = 0; i < 20000; ++i) {
    const std::string before = pick(leads) + pick(users), secret = password();
    if (secret.starts_with("//") && std::regex_match(before, schemeName)) continue;  // its ':' would be the scheme's
    const std::string setting = before + ":" + secret + "@" + pick(hosts) + pick(ends);
    const std::string libcurls = quoted(setting);
    EXPECT_FALSE(shows(libcurls)) << setting << "\n" << libcurls;
    const auto p = forSetting(setting);
    if (!p) {
      EXPECT_FALSE(shows(p.error().text())) << setting << "\n" << p.error().text();
      if (refusals++ % 1000 == 0) refusedRuns.push_back(setting);
    } else {
      ASSERT_TRUE(*p) << setting;
      const bool holds = shows((*p)->password);
      usedWithPassword += holds ? 1 : 0;
      if (holds && qz::core::hostPort((*p)->host, (*p)->port) == standInAt && usedRuns.size() < 24 && random() % 8 == 0)
        usedRuns.push_back(setting);
    }
    if (HasFailure()) break;  // the first setting that fails is enough to show
  }
  EXPECT_GT(refusals, 5000u);
  EXPECT_GT(usedWithPassword, 1000u);
  EXPECT_GE(usedRuns.size(), 20u);

  for (const std::string& setting : refusedRuns) {
    SCOPED_TRACE(setting);
    const int before = connections;
    const RunResult r = env.run({"ad", "get"}, "", {{"HTTP_PROXY", setting}, {"QUAZEL_BASE_URL", api}});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with(get) && std::count(r.err.begin(), r.err.end(), '\n') == 1) << r.err;
    EXPECT_FALSE(shows(r.out + r.err)) << r.out << r.err;
    EXPECT_EQ(connections, before);
  }
  for (const std::string& setting : usedRuns) {
    SCOPED_TRACE(setting);
    const int before = connections;
    const RunResult r = env.run({"ad", "get"}, "", {{"HTTP_PROXY", setting}, {"QUAZEL_BASE_URL", api}});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with(get)) << r.err;
    EXPECT_FALSE(shows(r.out + r.err)) << r.out << r.err;
    EXPECT_GT(connections, before);
  }
}

// A proxy setting curl cannot use is quoted in its error with the password masked, in either
// output mode and for a download address too.
TEST(Proxy, ASettingsPasswordNeverShows) {
  ApiEnv env;
  const std::string api = "https://api.quazel.test:4443/open_api/v1.3";
  const std::string get = "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": ";
  const std::string fetch = "Error: Get \"https://files.quazel.test/r.csv\": ";
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("https://files.quazel.test/r.csv")));
  const std::string out = (env.dir().path() / "r.csv").string();
  struct Case {
    std::string setting, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"ftp://user:PASSWORD@127.0.0.1:3128", "Unsupported proxy scheme for 'ftp://user:***@127.0.0.1:3128'"},
           {"http://user:PASSWORD@127.0.0.1:99999", "Unsupported proxy syntax in 'http://user:***@127.0.0.1:99999'"},
           {"user:PASSWORD@127.0.0.1:99999", "Unsupported proxy syntax in 'user:***@127.0.0.1:99999'"},
           {"http://user:PA'S S@W/RD@127.0.0.1:99999", "Unsupported proxy syntax in 'http://user:***@127.0.0.1:99999'"},
           {"ftp://user:PASS/WORD@127.0.0.1:3128", "Unsupported proxy scheme for 'ftp://user:***@127.0.0.1:3128'"},
           {"ftp://user:PASS?WORD@127.0.0.1:3128/p", "Unsupported proxy scheme for 'ftp://user:***@127.0.0.1:3128/p'"},
           {"http://us%40er:PA%3ASS@127.0.0.1:99999", "Unsupported proxy syntax in 'http://us%40er:***@127.0.0.1:99999'"},
           {"http://user:PASSWORD@127.0.0.1:99999/\x1b[2J\n", "Unsupported proxy syntax in 'http://user:***@127.0.0.1:99999/\\x1b[2J\\n'"},
       }) {
    SCOPED_TRACE(c.setting);
    std::map<std::string, std::string> vars = env.env();
    vars["HTTPS_PROXY"] = c.setting;
    vars["QUAZEL_BASE_URL"] = api;
    for (const std::vector<std::string>& args : {std::vector<std::string>{"ad", "get"}, {"ad", "get", "--human"}}) {
      auto r = runBinary(args, vars);
      EXPECT_EQ(r.status, 1);
      EXPECT_EQ(r.err, get + c.shown + "\n");
    }
    vars["QUAZEL_BASE_URL"] = env.server().baseURL();
    auto r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, fetch + c.shown + "\n");
  }
}

// A setting Go's URL parser refuses is refused, password masked, and nothing reaches the
// proxy it names (a stand-in here): no bytes of it are sent as credentials.
TEST(Proxy, ASettingGoWouldNotParseSendsNothing) {
  ApiEnv env;
  FakeQuazel proxyServer;
  proxyServer.onAny(Reply::ok(R"({"list":[],"page_info":{}})"));
  const std::string at = "@127.0.0.1:" + std::to_string(proxyServer.port());
  const std::string api = "http://api.quazel.test/open_api/v1.3";
  struct Case {
    std::string setting, shown;
  };
  for (const Case& c : std::vector<Case>{
           {"http://u:PASS%zz" + at, "http://u:***" + at},
           {"http://u:PASS%4" + at, "http://u:***" + at},
           {"http://\xc3\xbc:PASS\xc3\x9f" + at, "http://\xc3\xbc:***" + at},
           {"http://u:PASS\x01" + at, "http://u:***" + at},
           {"http://u:PASS" + at + "/%4", "http://u:***" + at + "/%4"},
       }) {
    SCOPED_TRACE(c.setting);
    const RunResult r = adGetVia(env, c.setting, api);
    EXPECT_EQ(r.err, "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser +
                         "\": Unsupported proxy syntax in '" + c.shown + "'\n");
    EXPECT_EQ(r.status, 1);
  }
  EXPECT_TRUE(proxyServer.requests().empty());
  // The same proxy with a well-formed password is used, so the refusals above were the settings'.
  // Credentials go as decoded once, as Go sends them: an escaped '%' stays a '%'.
  RunResult r = adGetVia(env, "http://u:PASS%25zz" + at, api);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 1u);
  EXPECT_EQ(proxyServer.requests()[0].header("Proxy-Authorization"), "Basic dTpQQVNTJXp6");  // u:PASS%zz
  r = adGetVia(env, "http://u%2500:P%2541W" + at, api);
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_EQ(proxyServer.requests().size(), 2u);
  EXPECT_EQ(proxyServer.requests()[1].header("Proxy-Authorization"), "Basic dSUwMDpQJTQxVw==");  // u%00:P%41W
}

// Settings the program would have used otherwise than Go does are refused before anything is
// sent, the request's URL named as for any refusal: a scheme Go keeps with no "//" (so no
// host), user information holding a NUL. The stand-in proxy they name sees no connection,
// though it sees one from a setting Go uses.
TEST(Proxy, ASettingGoWouldNotUseReachesNothing) {
  ApiEnv env;
  std::atomic<int> connections{0};
  RawServer standIn([&](int) { ++connections; });
  const std::string at = "127.0.0.1:" + std::to_string(standIn.port());
  const std::string http = "http://api.quazel.test/open_api/v1.3", https = "https://api.quazel.test:8443/open_api/v1.3";
  struct Case {
    std::string setting, api, reason;
  };
  for (const Case& c : std::vector<Case>{
           {"socks5:u:PW@" + at, http, "Unsupported proxy syntax in 'socks5:***@" + at + "'"},
           {"SOCKS5:u:PW@" + at, http, "Unsupported proxy syntax in 'SOCKS5:***@" + at + "'"},
           {"Http:u:PW@" + at, http, "Unsupported proxy syntax in 'Http:***@" + at + "'"},
           {"https:/" + at, https, "Unsupported proxy syntax in 'https:/" + at + "'"},
           {"http://u:P%00W@" + at, http, "Unsupported proxy syntax in 'http://u:***@" + at + "'"},
           {"socks5://u%00:PW@" + at, http, "Unsupported proxy syntax in 'socks5://u%00:***@" + at + "'"},
       }) {
    SCOPED_TRACE(c.setting);
    const int before = connections;
    const RunResult r =
        env.run({"ad", "get"}, "", {{"HTTP_PROXY", c.setting}, {"HTTPS_PROXY", c.setting}, {"QUAZEL_BASE_URL", c.api}});
    EXPECT_EQ(r.err, "Error: Get \"" + c.api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": " + c.reason + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(connections, before);
  }
  // A setting Go uses reaches the stand-in.
  const RunResult r = env.run({"ad", "get"}, "", {{"HTTP_PROXY", "http://u:PW@" + at}, {"QUAZEL_BASE_URL", http}});
  EXPECT_EQ(r.status, 1);
  EXPECT_GT(connections, 0) << r.err;
}

// A SOCKS5 proxy is greeted as Go's dialer greets it, for a request and a download address
// alike: "no authentication" offered, and a login too whenever the setting has user
// information (an '@' in its authority, even an empty one), never GSS-API. A login the proxy
// asks for goes as decoded once from the setting. One Go's dialer refuses (an empty user name
// or password, either over 255 bytes) fails where the proxy asks for it, in that dialer's
// words, with nothing of it sent; a proxy that asks for no login lets the transfer through.
TEST(Proxy, TheSocksGreetingAndLoginAreGos) {
  ApiEnv env;
  env.server().onAny(Reply::ok(R"({"list":[],"page_info":{}})"));
  const TunnelProxy open(TunnelProxy::Kind::Socks5, env.server().port());
  const TunnelProxy asking(TunnelProxy::Kind::Socks5, env.server().port(), 2);
  const std::string port = std::to_string(env.server().port());
  const std::string out = (env.dir().path() / "r.csv").string();
  const std::string offerNone("\x05\x01\x00", 3), offerLogin("\x05\x02\x00\x02", 4);
  auto login = [](const std::string& user, const std::string& password) {
    return "\x01" + std::string(1, static_cast<char>(user.size())) + user +
           std::string(1, static_cast<char>(password.size())) + password;
  };
  const std::string u255(255, 'u'), p255(255, 'p');
  struct Case {
    std::string scheme, info;  // the setting's scheme, and what comes before the proxy's address
    bool asks;                 // the proxy asks for a login
    std::string greeting, login;  // what the proxy received: a login is only asked for where `asks`
    bool refused = false;
    bool https = false;  // the address asked for is https (the refused login fails before its TLS)
  };
  const Case cases[] = {
      {"socks5", "", false, offerNone, ""},
      {"socks5", "u:PW@", true, offerLogin, login("u", "PW")},
      {"socks5", "u:PW@", false, offerLogin, ""},
      {"socks5h", "u%25:P%2541W@", true, offerLogin, login("u%", "P%41W")},
      {"socks5", u255 + ":" + p255 + "@", true, offerLogin, login(u255, p255)},
      {"socks5", "@", false, offerLogin, ""},
      {"socks5", "@", true, offerLogin, "", true},
      {"socks5", ":PW@", true, offerLogin, "", true},
      {"socks5", "u@", false, offerLogin, ""},
      {"socks5", "u@", true, offerLogin, "", true},
      {"SOCKS5H", "u:@", true, offerLogin, "", true, true},
      {"socks5", std::string(256, 'u') + ":PW@", false, offerLogin, ""},
      {"socks5", std::string(256, 'u') + ":PW@", true, offerLogin, "", true},
      {"socks5", "u:" + p255 + "%41@", true, offerLogin, "", true},
  };
  for (const Case& c : cases) {
    const TunnelProxy& proxy = c.asks ? asking : open;
    const std::string proxyAt = "127.0.0.1:" + std::to_string(proxy.port());
    const std::string setting = c.scheme + "://" + c.info + proxyAt;
    const std::string host = c.https ? "api.quazel.test:8443" : "api.quazel.test:" + port;
    const std::string base = (c.https ? "https://" : "http://") + host;
    env.server().on("/report/task/download/", Reply::raw(200, "application/json", fileAnswer(base + "/r.csv")));
    struct Command {
      std::vector<std::string> args;
      std::string apiBase, shown;
    };
    for (const Command& cmd : {
             Command{{"ad", "get"}, base + "/open_api/v1.3", "Get \"" + base + "/open_api/v1.3/ad/get/?advertiser_id=" + kTestAdvertiser},
             Command{{"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, env.server().baseURL(),
                     "Get \"" + base + "/r.csv"},
         }) {
      SCOPED_TRACE(cmd.args[0] + " via " + setting);
      const size_t logins = asking.logins().size();
      const RunResult r = env.run(cmd.args, "", {{"HTTP_PROXY", setting}, {"HTTPS_PROXY", setting}, {"QUAZEL_BASE_URL", cmd.apiBase}});
      if (c.refused) {
        EXPECT_EQ(r.err, "Error: " + cmd.shown + "\": socks connect tcp " + proxyAt + "->" + host +
                             ": invalid username/password\n");
        EXPECT_EQ(r.status, 1);
      } else {
        EXPECT_EQ(r.status, 0) << r.err;
      }
      const std::vector<std::string> greetings = proxy.greetings(), taken = asking.logins();
      EXPECT_EQ(greetings.empty() ? "<none>" : greetings.back(), c.greeting);
      EXPECT_EQ(taken.size(), logins + (c.asks ? 1 : 0));
      if (c.asks && !taken.empty()) {
        EXPECT_EQ(taken.back(), c.login);
      }
    }
  }
}

// User information ends where the authority does: with an '@' in the path, query or fragment,
// the request goes through the proxy the authority names, with its user and password.
TEST(Proxy, AnAtAfterTheAuthorityLeavesTheCredentials) {
  ApiEnv env;
  FakeQuazel proxyServer;
  proxyServer.onAny(Reply::ok(R"({"list":[],"page_info":{}})"));
  const std::string proxy = "u:PW@127.0.0.1:" + std::to_string(proxyServer.port());
  for (const std::string& setting :
       {"http://" + proxy + "/p@q", "http://" + proxy + "?q@r", "http://" + proxy + "#f@g", proxy + "/p@q"}) {
    SCOPED_TRACE(setting);
    const size_t sent = proxyServer.requests().size();
    const RunResult r = adGetVia(env, setting, "http://api.quazel.test/open_api/v1.3");
    EXPECT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(proxyServer.requests().size(), sent + 1);
    EXPECT_EQ(proxyServer.requests().back().header("Host"), "api.quazel.test");
    EXPECT_EQ(proxyServer.requests().back().header("Proxy-Authorization"), "Basic dTpQVw==");  // u:PW
  }
}

// A proxy that cannot be reached is named as the connection that failed, as Go's client words
// it, for requests, uploads and download addresses.
TEST(Proxy, AProxyThatCannotBeReachedIsNamed) {
  ApiEnv env;
  const std::string api = "https://api.quazel.test:4443/open_api/v1.3";
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer("https://files.quazel.test/r.csv")));
  const std::string image = env.dir().file("a.png", "png bytes");
  const std::string out = (env.dir().path() / "r.csv").string();
  const std::string port = std::to_string(closedPort());
  struct Case {
    std::string setting, reason;
  };
  for (const Case& c : std::vector<Case>{
           {"http://user:PASSWORD@127.0.0.1:" + port,
            "proxyconnect tcp: dial tcp 127.0.0.1:" + port + ": connect: connection refused"},
           {"http://proxy.quazel.invalid:3128", "proxyconnect tcp: dial tcp: lookup proxy.quazel.invalid: no such host"},
       }) {
    SCOPED_TRACE(c.setting);
    std::map<std::string, std::string> vars = env.env();
    vars["HTTPS_PROXY"] = c.setting;
    vars["QUAZEL_BASE_URL"] = api;
    auto r = runBinary({"ad", "get"}, vars);
    EXPECT_EQ(r.err, "Error: Get \"" + api + "/ad/get/?advertiser_id=" + kTestAdvertiser + "\": " + c.reason + "\n");
    r = runBinary({"file", "image", "upload", "--image-file", image}, vars);
    EXPECT_EQ(r.err, "Error: Post \"" + api + "/file/image/ad/upload/\": " + c.reason + "\n");
    vars["QUAZEL_BASE_URL"] = env.server().baseURL();
    r = runBinary({"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, vars);
    EXPECT_EQ(r.err, "Error: Get \"https://files.quazel.test/r.csv\": " + c.reason + "\n");
    EXPECT_EQ(r.status, 1);
  }
}

// Where each request goes, for the API, an upload and a download address alike, with a
// stand-in HTTP proxy and a stand-in SOCKS proxy. api.quazel.test resolves nowhere, so a
// request to it that goes direct fails to look it up; 127.1 is this machine, reached directly
// unless a proxy is chosen for it (it is no IP literal by Go's rules).
TEST(Proxy, EachRequestGoesWhereTheRulesSay) {
  ApiEnv env;
  FakeQuazel httpProxy;
  TunnelProxy socks(TunnelProxy::Kind::Socks5, env.server().port());
  const std::string port = std::to_string(env.server().port());
  const std::string viaHTTP = "http://127.0.0.1:" + std::to_string(httpProxy.port());
  const std::string refused = "http://127.0.0.1:" + std::to_string(closedPort());
  const std::string image = env.dir().file("a.png", "png bytes");
  const std::string out = (env.dir().path() / "r.csv").string();
  const std::string answer = R"({"image_id":"i1","list":[],"page_info":{}})";
  httpProxy.onAny(Reply::ok(answer));
  env.server().onAny(Reply::ok(answer));

  enum class Goes { Proxy, Socks, Direct, Fails };
  struct Case {
    std::map<std::string, std::string> vars;
    std::string host;
    Goes goes;
    std::string reason;  // of a failure
  };
  const std::string unresolved = "dial tcp: lookup api.quazel.test: no such host";
  const Case cases[] = {
      {{{"HTTP_PROXY", viaHTTP}}, "api.quazel.test", Goes::Proxy},
      {{{"http_proxy", viaHTTP}}, "api.quazel.test", Goes::Proxy},
      {{{"HTTP_PROXY", viaHTTP}, {"http_proxy", refused}}, "api.quazel.test", Goes::Proxy},
      {{{"HTTP_PROXY", "127.0.0.1:" + std::to_string(httpProxy.port())}}, "api.quazel.test", Goes::Proxy},
      {{{"http_proxy", "localhost:" + std::to_string(httpProxy.port())}}, "api.quazel.test", Goes::Proxy},
      {{{"HTTPS_PROXY", viaHTTP}, {"ALL_PROXY", viaHTTP}, {"all_proxy", viaHTTP}}, "127.1", Goes::Direct},
      {{{"HTTP_PROXY", viaHTTP}}, "127.1", Goes::Proxy},
      {{{"HTTP_PROXY", viaHTTP}, {"NO_PROXY", "*.quazel.test"}}, "api.quazel.test", Goes::Fails, unresolved},
      {{{"HTTP_PROXY", viaHTTP}, {"NO_PROXY", "quazel.test:" + port}}, "api.quazel.test", Goes::Fails, unresolved},
      {{{"HTTP_PROXY", viaHTTP}, {"NO_PROXY", "quazel.test:1"}}, "api.quazel.test", Goes::Proxy},
      {{{"HTTP_PROXY", viaHTTP}, {"NO_PROXY", ".api.quazel.test"}}, "api.quazel.test", Goes::Proxy},
      {{{"HTTP_PROXY", viaHTTP}, {"no_proxy", "a.test, *, b.test"}}, "api.quazel.test", Goes::Fails, unresolved},
      {{{"http_proxy", "socks5://127.0.0.1:" + std::to_string(socks.port())}}, "api.quazel.test", Goes::Socks},
      {{{"http_proxy", "socks5h://127.0.0.1:" + std::to_string(socks.port())}}, "api.quazel.test", Goes::Socks},
      {{{"http_proxy", "socks5h://no-such-host.invalid:1080"}}, "api.quazel.test", Goes::Fails,
       "proxyconnect tcp: dial tcp: lookup no-such-host.invalid: no such host"},
      {{{"http_proxy", refused}}, "api.quazel.test", Goes::Fails,
       "proxyconnect tcp: dial tcp " + refused.substr(7) + ": connect: connection refused"},
  };
  for (const Case& c : cases) {
    const std::string base = "http://" + c.host + ":" + port;
    struct Command {
      std::vector<std::string> args;
      std::string apiBase, shown;
    };
    const Command commands[] = {
        {{"ad", "get"}, base + "/open_api/v1.3", "Get \"" + base + "/open_api/v1.3/ad/get/?advertiser_id=" + kTestAdvertiser},
        {{"file", "image", "upload", "--image-file", image}, base + "/open_api/v1.3",
         "Post \"" + base + "/open_api/v1.3/file/image/ad/upload/"},
        {{"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, env.server().baseURL(),
         "Get \"" + base + "/r.csv"},
    };
    env.server().on("/report/task/download/", Reply::raw(200, "application/json", fileAnswer(base + "/r.csv")));
    for (const Command& cmd : commands) {
      std::string trace = cmd.args[0] + " " + c.host;
      for (const auto& [k, v] : c.vars) trace += " " + k + "=" + v;
      SCOPED_TRACE(trace);
      std::map<std::string, std::string> vars = env.env();
      vars.insert(c.vars.begin(), c.vars.end());
      vars["QUAZEL_BASE_URL"] = cmd.apiBase;
      const bool fetch = cmd.args[0] == "report";  // the API itself is asked first, directly
      const size_t byProxy = httpProxy.requests().size(), bySocks = socks.asked().size();
      const size_t direct = env.server().requests().size() + (fetch ? 1 : 0);
      const RunResult r = runBinary(cmd.args, vars);
      if (c.goes == Goes::Fails) {
        EXPECT_EQ(r.err, "Error: " + cmd.shown + "\": " + c.reason + "\n");
        EXPECT_EQ(r.status, 1);
        continue;
      }
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(httpProxy.requests().size(), byProxy + (c.goes == Goes::Proxy ? 1 : 0));
      EXPECT_EQ(socks.asked().size(), bySocks + (c.goes == Goes::Socks ? 1 : 0));
      EXPECT_EQ(env.server().requests().size(), direct + (c.goes == Goes::Proxy ? 0 : 1));
      if (c.goes == Goes::Socks) {
        const std::vector<std::string> asked = socks.asked();
        EXPECT_EQ(asked.empty() ? "<none>" : asked.back(), "api.quazel.test:" + port);
      }
    }
  }
}

// Each address a download's redirects lead to is a request of its own, with its own proxy:
// out through the proxy and back directly, and the other way round.
TEST(Proxy, EachRedirectOfADownloadChoosesAnew) {
  ApiEnv env;
  FakeQuazel httpProxy;
  const std::string elsewhere = "http://files.quazel.test:" + std::to_string(env.server().port());
  const std::string out = (env.dir().path() / "r.csv").string();
  auto vars = env.env();
  vars["HTTP_PROXY"] = "http://127.0.0.1:" + std::to_string(httpProxy.port());
  auto redirect = [](const std::string& to) {
    Reply r = Reply::raw(302, "text/plain", "moved");
    r.headers = {{"Location", to}};
    return r;
  };
  const std::vector<std::string> fetch = {"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"};

  httpProxy.onAny(redirect(env.server().baseURL() + "/files/b.csv"));
  env.server().on("/files/b.csv", Reply::raw(200, "text/csv", "b,b\n"));
  env.server().on("/report/task/download/", Reply::raw(200, "application/json", fileAnswer(elsewhere + "/a.csv")));
  RunResult r = runBinary(fetch, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "b,b\n");
  ASSERT_EQ(httpProxy.requests().size(), 1u);
  EXPECT_EQ(env.server().requests().back().path, "/files/b.csv");

  httpProxy.onAny(Reply::raw(200, "text/csv", "c,c\n"));
  env.server().on("/files/a.csv", redirect(elsewhere + "/c.csv"));
  env.server().on("/report/task/download/",
                  Reply::raw(200, "application/json", fileAnswer(env.server().baseURL() + "/files/a.csv")));
  r = runBinary(fetch, vars);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "c,c\n");
  ASSERT_EQ(httpProxy.requests().size(), 2u);
  EXPECT_EQ(httpProxy.requests().back().header("Host"), elsewhere.substr(7));
}

// A CGI program's HTTP_PROXY may have come from a request's "Proxy:" header: it is refused
// for every http request, as Go refuses it.
TEST(Proxy, ACGIProgramRefusesHTTPProxy) {
  ApiEnv env;
  const RunResult r = runBinary({"ad", "get"}, [&] {
    auto vars = env.env();
    vars["HTTP_PROXY"] = "http://127.0.0.1:1";
    vars["REQUEST_METHOD"] = "GET";
    return vars;
  }());
  EXPECT_EQ(r.err, "Error: Get \"" + env.server().baseURL() + "/ad/get/?advertiser_id=" + kTestAdvertiser +
                       "\": refusing to use HTTP_PROXY value in CGI environment; see golang.org/s/cgihttpproxy\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(env.server().requests().empty());
}

// An address that is not a loopback IP literal by Go's rules but leads here anyway, with no
// proxy set, fails as the direct connection it is (the host named as the address gives it).
TEST(Proxy, ADirectFailureNeverNamesAProxy) {
  ApiEnv env;
  const std::string port = std::to_string(closedPort());
  for (const std::string host : {"127.1", "127.000.000.001", "2130706433", "0x7f.0.0.1", "[0:0:0:0:0:0:0:1]"}) {
    SCOPED_TRACE(host);
    auto vars = env.env();
    vars["QUAZEL_BASE_URL"] = "http://" + host + ":" + port + "/open_api/v1.3";
    const RunResult r = runBinary({"ad", "get"}, vars);
    EXPECT_EQ(r.err, "Error: Get \"" + vars["QUAZEL_BASE_URL"] + "/ad/get/?advertiser_id=" + kTestAdvertiser +
                         "\": dial tcp " + host + ":" + port + ": connect: connection refused\n");
  }
}

// A connection that is not made in time fails in the words of the timer that ended the wait.
// The dial's own limit names the connection: through a proxy, the proxy; directly, the host.
// The client's limits (a request's overall time-out, an upload's connection time-out or its
// stall limit) wait for the answer's head, as they do for a proxy that took the connection
// but never answered for the tunnel.
TEST(Proxy, AConnectionNotMadeInTimeFailsAsItsTimerSays) {
  using qz::core::Client;
  using qz::core::Timeouts;
  SilentPort silent;
  RawServer mute([](int fd) { readUntil(fd, "never sent"); });
  const std::string at = "127.0.0.1:" + std::to_string(silent.port());
  const Timeouts stallFirst{.total_ms = 500, .connect_ms = 3000, .stall_s = 1};
  const Timeouts connectFirst{.total_ms = 500, .connect_ms = 500, .stall_s = 3};
  const Timeouts dialFirst{.total_ms = 1000, .connect_ms = 1000, .stall_s = 3, .dial_ms = 300};
  const std::string waited = "context deadline exceeded (Client.Timeout exceeded while awaiting headers)";
  auto upload = [](Client& c, const Timeouts& t) {
    c.setTimeouts(t);
    return failureOf(c.PostMultipart("/file/image/ad/upload/", {{"advertiser_id", "1"}}, {}));
  };
  auto get = [](Client& c, const Timeouts& t) {
    c.setTimeouts(t);
    return failureOf(c.Get("/ad/get/", {}));
  };
  auto fetch = [](const std::string& url, const Timeouts& t) {
    return failureOf(qz::core::Fetch(url, [](std::string_view) { return qz::Status{}; }, t));
  };
  {
    ScopedEnvironment env({{"HTTP_PROXY", "http://" + at}, {"HTTPS_PROXY", "http://127.0.0.1:" + std::to_string(mute.port())}});
    const std::string dial = "proxyconnect tcp: dial tcp " + at + ": i/o timeout";
    Client c("http://api.quazel.test/open_api/v1.3", "t");
    const std::string post = "Post \"http://api.quazel.test/open_api/v1.3/file/image/ad/upload/\": ";
    EXPECT_EQ(upload(c, stallFirst), post + waited);
    EXPECT_EQ(upload(c, connectFirst), post + waited);
    EXPECT_EQ(upload(c, dialFirst), post + dial);
    EXPECT_EQ(get(c, stallFirst), "Get \"http://api.quazel.test/open_api/v1.3/ad/get/\": " + waited);
    EXPECT_EQ(get(c, dialFirst), "Get \"http://api.quazel.test/open_api/v1.3/ad/get/\": " + dial);
    EXPECT_EQ(fetch("http://files.quazel.test/r.csv", {.total_ms = 500}), "Get \"http://files.quazel.test/r.csv\": " + waited);
    EXPECT_EQ(fetch("http://files.quazel.test/r.csv", {.total_ms = 1000, .dial_ms = 300}),
              "Get \"http://files.quazel.test/r.csv\": " + dial);

    Client tunnel("https://api.quazel.test/open_api/v1.3", "t");
    const std::string post2 = "Post \"https://api.quazel.test/open_api/v1.3/file/image/ad/upload/\": ";
    EXPECT_EQ(upload(tunnel, stallFirst), post2 + waited);
    EXPECT_EQ(upload(tunnel, connectFirst), post2 + waited);
    EXPECT_EQ(upload(tunnel, dialFirst), post2 + waited);
  }
  {
    ScopedEnvironment env({});
    Client c("http://" + at + "/open_api/v1.3", "t");
    const std::string post = "Post \"http://" + at + "/open_api/v1.3/file/image/ad/upload/\": ";
    EXPECT_EQ(upload(c, stallFirst), post + waited);
    EXPECT_EQ(upload(c, connectFirst), post + waited);
    EXPECT_EQ(upload(c, dialFirst), post + "dial tcp " + at + ": i/o timeout");
  }
}

// An answer that is not HTTP at all is refused by a download address in the words the API's
// requests give it, not as a bad scheme.
TEST(Proxy, AnAnswerThatIsNotHTTPIsNamedAlike) {
  RawServer notHTTP([](int fd) {
    readUntil(fd, "\r\n\r\n");
    (void)::send(fd, "this is not http\r\n\r\n", 20, MSG_NOSIGNAL);
  });
  ScopedEnvironment env({});
  const std::string base = "http://127.0.0.1:" + std::to_string(notHTTP.port());
  EXPECT_EQ(failureOf(qz::core::Client(base, "t").Get("/ad/get/", {})),
            "Get \"" + base + "/ad/get/\": Received HTTP/0.9 when not allowed");
  EXPECT_EQ(failureOf(qz::core::Fetch(base + "/r.csv", [](std::string_view) { return qz::Status{}; }, {.total_ms = 5000})),
            "Get \"" + base + "/r.csv\": Received HTTP/0.9 when not allowed");
}

}  // namespace QZ_TU
