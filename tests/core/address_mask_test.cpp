// No part of a password in an address shows in anything the program prints: every address an
// error quotes (a base URL, a download address, a Location, the address a redirect leads to) is
// masked from the first ':' after its "scheme://" to its last '@', and so is any piece of it a
// reason quotes, wherever the password's ':', '@', '/', '?' and '#' fall.
#include <gtest/gtest.h>

#include <random>
#include <regex>
#include <string>
#include <vector>

#include "core/client.hpp"
#include "core/fsutil.hpp"
#include "core/url.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/secrets.hpp"

namespace QZ_TU {

using namespace qz::test;
namespace core = qz::core;

// The addresses of the issue's shapes, through the program: the base URL and a download address.
TEST(AddressMask, APasswordWithAMarkOfAnAddressShowsNowhere) {
  ApiEnv env;
  const std::string port = std::to_string(closedPort());
  const std::string closed = "127.0.0.1:" + port;
  struct Case {
    std::string address, err;  // err: after "Error: "
  };
  const Case bases[] = {
      {"http://carol:PW#X@host:1", R"(parse "http://carol:***": invalid port ":***" after host)"},
      {"http://carol:PW/X@host:1", R"(parse "http://carol:***@host:1/ad/get/?advertiser_id=)" + std::string(kTestAdvertiser) +
                                       R"(": invalid port ":***" after host)"},
      // Go reads "12" as the port of the host "carol": neither is named.
      {"http://carol:12/PW@" + closed, R"(Get "http://carol:***@)" + closed + "/ad/get/?advertiser_id=" +
                                           kTestAdvertiser + R"(": dial tcp: lookup ***: no such host)"},
  };
  for (const Case& c : bases) {
    SCOPED_TRACE(c.address);
    const RunResult r = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", c.address}});
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_EQ(r.status, 1);
  }
  const Case downloads[] = {
      {"https://u:P#W@h.test/x", R"(parse "https://u:***": invalid port ":***" after host)"},
      {"https://u:P?W@h.test/x", R"(parse "https://u:***@h.test/x": invalid port ":***" after host)"},
      {"http://u:P%zzW@" + closed + "/x", R"(parse "http://u:***@)" + closed + R"(/x": invalid URL escape "***")"},
      {"http://localhost:" + port + "/PW@h.test/x",
       R"(Get "http://localhost:***@h.test/x": dial tcp ***: connect: connection refused)"},
  };
  for (const Case& c : downloads) {
    SCOPED_TRACE(c.address);
    const std::string out = env.dir().file("r.csv", "old");
    const RunResult r = fetchInto(env, c.address, out);
    EXPECT_EQ(r.err, "Error: " + c.err + "\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
  }
  // Through a SOCKS proxy that asks for a login Go's dialer refuses: its refusal names no host
  // that stands where the password may be.
  TunnelProxy socks(TunnelProxy::Kind::Socks5, closedPort(), 2);
  const std::string out = env.dir().file("r.csv", "old");
  const std::string proxyAt = "127.0.0.1:" + std::to_string(socks.port());
  const RunResult r = fetchInto(env, "http://h.test:12/PW@files.test/x", out, {{"HTTP_PROXY", "socks5://@" + proxyAt}});
  EXPECT_EQ(r.err, "Error: Get \"http://h.test:***@files.test/x\": socks connect tcp " + proxyAt +
                       "->***: invalid username/password\n");
  EXPECT_EQ(r.status, 1);
}

// Passwords of letters that nothing else in an address holds, nor any text the program prints,
// with the marks of an address before, among and after them, in addresses of many shapes: no
// letter of one shows in what reading the address, sending it, following a redirect from it or
// to it, or naming the host it leads to prints. A sample goes through the program, as a base
// URL and as a download address.
TEST(AddressMask, NoPartOfAPasswordShowsWhereverItsMarksFall) {
  ApiEnv env;
  const std::string letters = "QZJWVX";
  const std::string closed = "127.0.0.1:" + std::to_string(closedPort());
  const std::vector<std::string> marks = {":",  "@",   "/",   "?",   "#",  "%",  "%zz", "%4", "%41", "%3A",
                                          "%40", "://", "//",  "@/",  "/@", "?@", "#@",  " ",  "[",   "]"};
  const std::vector<std::string> leads = {"http://", "https://", "HTTP://", "ftp://", "", "//", "http:", "http:/"};
  const std::vector<std::string> users = {"", "u", "u", "a@b", "u/x", "u?x", "u#x", "%41", "h:1", "u@"};
  const std::vector<std::string> hosts = {closed, closed, "[::1]:1", "h.test", "h.test:8o", "[::1"};
  const std::vector<std::string> ends = {"", "", "/", "/p@q", "?q@r", "#f@g", "/%zz", "?%zz", "/x:y@z", "#%4", "/a b"};
  const std::regex schemeName("[A-Za-z][A-Za-z0-9+.-]*");
  std::mt19937 random(7);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  auto password = [&] { return madePassword(random, letters, marks); };
  auto shows = [&](std::string_view text) { return text.find_first_of(letters) != std::string_view::npos; };
  // What an error prints of an address sent: the address quoted, and the host it dials.
  auto sentShows = [&](const core::NamedAddress& hop) {
    const core::Endpoint e = core::endpointOf(hop.shown);
    return shows(core::quotedURL(hop.shown)) || (!e.concealed && shows(core::hostPort(e.host, e.port)));
  };
  size_t refused = 0, sent = 0;
  std::vector<std::string> runs;
  for (int i = 0; i < 20000 && !HasFailure(); ++i) {
    const std::string before = pick(leads) + pick(users), secret = password();
    if (secret.starts_with("//") && std::regex_match(before, schemeName)) continue;  // its ':' would be the scheme's
    const std::string address = before + ":" + secret + "@" + pick(hosts) + pick(ends);
    SCOPED_TRACE(address);
    const auto read = core::readAddress(address);
    if (!read) {
      EXPECT_FALSE(shows(read.error().text())) << read.error().text();
      ++refused;
    } else {
      const core::NamedAddress first = core::named(*read);
      EXPECT_FALSE(sentShows(first)) << *read;
      const auto next = core::resolveLocation(*read, "../next?q");  // a redirect from it
      if (next) EXPECT_FALSE(sentShows(core::named(*next, first))) << *next;
      else EXPECT_FALSE(shows(next.error().text())) << next.error().text();
      ++sent;
    }
    const auto led = core::resolveLocation("http://base.test/d/f", address);  // a redirect to it
    if (led) EXPECT_FALSE(sentShows(core::named(*led, core::named("http://base.test/d/f")))) << *led;
    else EXPECT_FALSE(shows(led.error().text())) << led.error().text();
    if (i % 800 == 0 && address.find_first_of(" ") == std::string::npos) runs.push_back(address);
  }
  EXPECT_GT(refused, 5000u);
  EXPECT_GT(sent, 2000u);

  for (const std::string& address : runs) {
    SCOPED_TRACE(address);
    RunResult r = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", address}});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(shows(r.out + r.err)) << r.out << r.err;
    const std::string out = env.dir().file("r.csv", "old");
    r = fetchInto(env, address, out);
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(shows(r.out + r.err)) << r.out << r.err;
  }
}

}  // namespace QZ_TU
