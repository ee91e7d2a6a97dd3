/*
 * Tests the platform client in three layers. Pure helpers build addresses, encode queries, mask
 * secrets and format API errors; then come requests against a fake platform, then transport
 * failures and multipart uploads. Each ClientTest gets its own FakeQuazel and a Client aimed at
 * its base URL plus a trailing slash. A test registers a reply with server.on before calling, then
 * reads what arrived through server.only() or server.requests(). Error texts are compared whole,
 * so any change in wording, masking or cut length shows up here.
 */
#include "core/client.hpp"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "core/json.hpp"
#include "support/fake_quazel.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"

namespace qz::core {
namespace QZ_TU {

using test::FakeQuazel;
using test::Reply;
using test::closedPort;

// Long enough that a masked copy would differ from the original, so the header checks prove it is
// sent verbatim.
constexpr const char* kToken = "tok-0123456789";

// Wraps an unexpected success as "<success: ...>" so it can never equal the error text a case
// expects.
std::string errorOf(const Result<Data>& r) { return r ? "<success: " + *r + ">" : r.error().text(); }

// ---- pure helpers ---------------------------------------------------------------------------

TEST(ClientURL, JoinsBaseAndPathWithOneSlash) {
  struct Case {
    std::string base, path;
    Query q;
    std::string want;
  };
  // Slashes where base and path meet collapse to one, a missing one is added, and a query follows
  // a single "?".
  const Case cases[] = {
      {"https://h/open_api/v1.3//", "///ad/get/", {}, "https://h/open_api/v1.3/ad/get/"},
      {"https://h/open_api/v1.3", "ad/get/", {}, "https://h/open_api/v1.3/ad/get/"},
      {"https://h", "/a/b", {}, "https://h/a/b"},
      {"https://h/", "/x/", {{"advertiser_id", {"42"}}}, "https://h/x/?advertiser_id=42"},
  };
  for (const auto& c : cases) EXPECT_EQ(Client(c.base, kToken).url(c.path, c.q), c.want) << c.base << " + " << c.path;
}

TEST(ClientURL, EncodesQueryLikeAnHTMLForm) {
  struct Case {
    Query q;
    std::string want;
  };
  // Keys come out sorted, so "b" follows "a". Repeated values keep their order, and a space
  // becomes "+". Only letters, digits and -_.~ stay bare; "/", "+", "%" and each UTF-8 byte of ü
  // (%C3%BC) are percent-encoded.
  const Case cases[] = {
      {{}, ""},
      {{{"b", {"2"}}, {"a", {"1", "x y"}}}, "a=1&a=x+y&b=2"},
      {{{"fields", {R"(["ad_id","ad_name"])"}}}, "fields=%5B%22ad_id%22%2C%22ad_name%22%5D"},
      {{{"k&=", {"-_.~/ü+%"}}}, "k%26%3D=-_.~%2F%C3%BC%2B%25"},
      {{{"empty", {""}}}, "empty="},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeQuery(c.q), c.want);
}

TEST(ClientURL, MasksSecretQueryValues) {
  struct Case {
    std::string in, want;
  };
  // Only values of the listed secret keys are masked, after percent-decoding (r%2B becomes r+). A
  // long value keeps four bytes at each end around "…" (abcdefghijkl to abcd…ijkl), a short one
  // becomes "***", and an empty one "<unset>". The fragment survives, and "secretvalue" under the
  // key "other" is left alone.
  const Case cases[] = {
      {"https://h/oauth/?app_id=1&secret=abcdefghijkl", "https://h/oauth/?app_id=1&secret=abcd…ijkl"},
      {"https://h/x/?access_token=short&code=", "https://h/x/?access_token=***&code=<unset>"},
      {"https://h/x/?refresh_token=r%2Bxxxxxxxxxx9#frag", "https://h/x/?refresh_token=r+xx…xxx9#frag"},
      {"https://h/x/?client_secret=123456789&auth_code=a", "https://h/x/?client_secret=1234…6789&auth_code=***"},
      {"https://h/x/?app_secret=s&other=secretvalue", "https://h/x/?app_secret=***&other=secretvalue"},
      {"https://h/x/", "https://h/x/"},
  };
  for (const auto& c : cases) EXPECT_EQ(maskURLSecrets(c.in), c.want);
}

TEST(ClientError, ApiErrorText) {
  // The message is quoted with its inner quotes escaped; an empty request_id drops the whole
  // request_id field.
  EXPECT_EQ((ApiError{40001, R"(bad "id")", "r-9"}.text()), R"(quazel api error: code=40001 message="bad \"id\"" request_id=r-9)");
  EXPECT_EQ((ApiError{5, "m", ""}.text()), R"(quazel api error: code=5 message="m")");
}

// ---- against the fake platform ------------------------------------------------------------------

class ClientTest : public ::testing::Test {
 protected:
  FakeQuazel server;
  Client client{server.baseURL() + "/", kToken};
};

TEST_F(ClientTest, GetSendsQueryAndTokenOnlyAndReturnsDataBytes) {
  server.on("/ad/get/", Reply::ok(R"({"list": [1, 2],  "n":"\u003c"})"));
  auto r = client.Get("/ad/get/", {{"advertiser_id", {"7"}}, {"fields", {R"(["a"])"}}, {"name", {"a b"}}});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(*r, R"({"list": [1, 2],  "n":"\u003c"})");
  auto req = server.only();
  EXPECT_EQ(req.method, "GET");
  EXPECT_EQ(req.path, "/ad/get/");
  EXPECT_EQ(req.raw_query, "advertiser_id=7&fields=%5B%22a%22%5D&name=a+b");
  EXPECT_EQ(req.q("fields"), R"(["a"])");
  EXPECT_EQ(req.q("name"), "a b");
  EXPECT_EQ(req.header("Access-Token"), kToken);
  EXPECT_EQ(req.header("User-Agent"), "qzcli");
  for (const char* absent : {"Content-Type", "Accept", "Expect"})
    EXPECT_FALSE(req.hasHeader(absent)) << absent << ": " << req.header(absent);
}

TEST_F(ClientTest, EmptyQueryAddsNoQuestionMark) {
  server.on("/x/", Reply::ok("{}"));
  ASSERT_TRUE(client.Get("/x/", {}));
  EXPECT_EQ(server.only().raw_query, "");
}

TEST_F(ClientTest, PostSendsCompactedJsonWithHtmlEscapes) {
  server.on("/campaign/create/", Reply::ok(R"({"campaign_id":"1"})"));
  auto r = client.Post("/campaign/create/", "{\n  \"name\" : \"<a> & b\",\n  \"n\": 12345678901234567890 }");
  ASSERT_TRUE(r) << r.error().text();
  auto req = server.only();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.body, R"({"name":"\u003ca\u003e \u0026 b","n":12345678901234567890})");
  EXPECT_EQ(req.header("Content-Type"), "application/json");
  EXPECT_EQ(req.header("Access-Token"), kToken);
  EXPECT_FALSE(req.hasHeader("Expect"));
}

// A body that does not parse fails with the "marshal body: " prefix and the server sees no
// request.
TEST_F(ClientTest, PostRejectsInvalidJsonBeforeSending) {
  auto r = client.Post("/x/", "{nope");
  ASSERT_FALSE(r);
  EXPECT_TRUE(r.error().text().starts_with("marshal body: ")) << r.error().text();
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientTest, PostOfABodyThatCouldNotBeEncodedSendsNothing) {
  // tryEncode's failure for NaN is carried into Post and reported there, while a successful
  // encoding such as 0.5 is sent as its text.
  auto r = client.Post("/x/", json::tryEncode(json::Node::fromDouble(std::nan(""))));
  EXPECT_EQ(errorOf(r), "marshal body: json: unsupported value: NaN");
  EXPECT_TRUE(server.requests().empty());
  server.on("/x/", Reply::ok("{}"));
  ASSERT_TRUE(client.Post("/x/", json::tryEncode(json::Node::fromDouble(0.5))));
  EXPECT_EQ(server.only().body, "0.5");
}

// The NoAuth calls never send Access-Token, even from a client that has one, and work with an
// empty token. PostNoAuth still labels its JSON body.
TEST_F(ClientTest, TokenlessOperationsNeverSendTheToken) {
  server.on("/oauth2/token/", Reply::ok("{}"));
  ASSERT_TRUE(client.GetNoAuth("/oauth2/token/", {{"a", {"1"}}}));
  ASSERT_TRUE(client.PostNoAuth("/oauth2/token/", R"({"a":1})"));
  ASSERT_TRUE(Client(server.baseURL(), "").GetNoAuth("/oauth2/token/", {}));
  auto reqs = server.requests();
  ASSERT_EQ(reqs.size(), 3u);
  for (const auto& req : reqs) EXPECT_FALSE(req.hasHeader("Access-Token")) << req.method;
  EXPECT_EQ(reqs[1].header("Content-Type"), "application/json");
}

// Every operation that needs a token, GetRaw with its different result type included, fails with
// kErrMissingToken before any connection is made.
TEST_F(ClientTest, OperationsNeedingATokenFailWithoutSending) {
  Client noToken(server.baseURL(), "");
  const std::string want(kErrMissingToken);
  EXPECT_EQ(errorOf(noToken.Get("/x/", {})), want);
  EXPECT_EQ(errorOf(noToken.Post("/x/", "{}")), want);
  EXPECT_EQ(errorOf(noToken.GetWithHeaders("/x/", {}, {})), want);
  EXPECT_EQ(errorOf(noToken.PostMultipart("/x/", {}, {})), want);
  auto raw = noToken.GetRaw("/x/", {});
  ASSERT_FALSE(raw);
  EXPECT_EQ(raw.error().text(), want);
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(want.starts_with("QZCLI_TOKEN_MISSING: Quazel access token not configured. qzcli does NOT obtain"));
}

// Header names go out in canonical case (country-code becomes Country-Code), and a header whose
// value is empty is dropped entirely.
TEST_F(ClientTest, ExtraHeadersGoOutCanonicalAndOnlyWithValues) {
  server.on("/qcm/report/", Reply::ok("{}"));
  ASSERT_TRUE(client.GetWithHeaders("/qcm/report/", {}, {{"country-code", "US"}, {"x-trace-ID", ""}}));
  auto req = server.only();
  std::vector<std::string> names;
  for (const auto& [name, value] : req.headers) names.push_back(name + "=" + value);
  EXPECT_NE(std::find(names.begin(), names.end(), "Country-Code=US"), names.end()) << ::testing::PrintToString(names);
  EXPECT_FALSE(req.hasHeader("X-Trace-Id"));
  EXPECT_EQ(req.header("Access-Token"), kToken);
}

TEST_F(ClientTest, AnswerHandling) {
  const std::string page(1000, 'p');
  const std::string longGarbage = "<" + std::string(600, 'g');
  struct Case {
    const char* name;
    Reply reply;
    std::string want;  // data, or the error text
    bool ok;
  };
  // A 502 or 500 page that is no envelope gives "http N from quazel" with the body cut to 500
  // bytes plus "...". An envelope's code decides success whatever the status, so code 0 on 404
  // succeeds. Envelope keys match without case, and the last "data" wins. Absent data yields ""
  // and null yields "null". A syntax error anywhere outranks a wrong type, and among wrong types
  // the first in the document is reported.
  const Case cases[] = {
      {"502 page is cut", Reply::raw(502, "text/html", page), "http 502 from quazel: " + page.substr(0, 500) + "...", false},
      {"500 short body", Reply::raw(500, "text/plain", "oops"), "http 500 from quazel: oops", false},
      {"400 api error", [] { Reply r = Reply::apiError(40001, R"(bad "id")", "r-9"); r.status = 400; return r; }(),
       R"(quazel api error: code=40001 message="bad \"id\"" request_id=r-9)", false},
      {"200 api error without request id", Reply::apiError(40100, "no", ""), R"(quazel api error: code=40100 message="no")", false},
      {"404 code 0 is success", Reply::raw(404, "application/json", R"({"code":0,"data":{"x":1}})"), R"({"x":1})", true},
      {"200 not json", Reply::raw(200, "text/html", "<html>"),
       "decode response (status=200): invalid character '<' looking for beginning of value body=<html>", false},
      {"200 long garbage is cut", Reply::raw(200, "text/html", longGarbage),
       "decode response (status=200): invalid character '<' looking for beginning of value body=" +
           longGarbage.substr(0, 500) + "...",
       false},
      {"code of the wrong type", Reply::raw(200, "application/json", R"({"code":"0"})"),
       R"(decode response (status=200): json: cannot unmarshal string into Go struct field envelope.code of type int body={"code":"0"})",
       false},
      {"fractional code", Reply::raw(200, "application/json", R"({"code":1.5})"),
       R"(decode response (status=200): json: cannot unmarshal number 1.5 into Go struct field envelope.code of type int body={"code":1.5})",
       false},
      {"data absent", Reply::raw(200, "application/json", R"({"code":0,"message":"OK"})"), "", true},
      {"data null", Reply::raw(200, "application/json", R"({"code":0,"data":null})"), "null", true},
      {"keys match without case", Reply::raw(200, "application/json", R"({"Code":3,"MESSAGE":"m"})"),
       R"(quazel api error: code=3 message="m")", false},
      {"code beyond 32 bits", Reply::raw(200, "application/json", R"({"code":3000000000,"message":"m"})"),
       R"(quazel api error: code=3000000000 message="m")", false},
      {"data keeps its bytes", Reply::raw(200, "application/json", " {\"code\" : 0 , \"data\" : [ 1 , {\"a\" : \"\\u00e9\"} ] } \n"),
       R"([ 1 , {"a" : "\u00e9"} ])", true},
      {"the last data counts", Reply::raw(200, "application/json", R"({"data":[1],"code":0,"DATA":{"b":2}})"),
       R"({"b":2})", true},
      {"syntax error after the data", Reply::raw(200, "application/json", R"({"code":0,"data":{"x":1},})"),
       R"(decode response (status=200): invalid character '}' looking for beginning of object key string body={"code":0,"data":{"x":1},})",
       false},
      {"syntax error wins over a wrong type", Reply::raw(200, "application/json", R"({"code":"x","data":[1,]})"),
       R"(decode response (status=200): invalid character ']' looking for beginning of value body={"code":"x","data":[1,]})",
       false},
      {"not an object, with a syntax error", Reply::raw(200, "application/json", "[1,"),
       "decode response (status=200): unexpected end of JSON input body=[1,", false},
      {"null envelope", Reply::raw(200, "application/json", "null"), "", true},
      {"not an object", Reply::raw(200, "application/json", "[1]"),
       "decode response (status=200): json: cannot unmarshal array into Go value of type client.envelope body=[1]",
       false},
      {"first wrong type in the document counts", Reply::raw(200, "application/json", R"({"request_id":7,"code":"x"})"),
       R"(decode response (status=200): json: cannot unmarshal number into Go struct field envelope.request_id of type string body={"request_id":7,"code":"x"})",
       false},
  };
  // Re-registering /t/ replaces the previous reply, so each case sees only its own answer.
  for (const auto& c : cases) {
    server.on("/t/", c.reply);
    auto r = client.Get("/t/", {});
    EXPECT_EQ(r.has_value(), c.ok) << c.name;
    EXPECT_EQ(r ? *r : r.error().text(), c.want) << c.name;
  }
}

// Besides its text, the error keeps the parsed ApiError, so callers can branch on the code and
// request_id.
TEST_F(ClientTest, ApiErrorKeepsItsFields) {
  server.on("/t/", Reply::apiError(40002, "denied", "rid-3"));
  auto r = client.Get("/t/", {});
  ASSERT_FALSE(r);
  ASSERT_TRUE(r.error().api.has_value());
  EXPECT_EQ(r.error().api->code, 40002);
  EXPECT_EQ(r.error().api->request_id, "rid-3");
}

// GetRaw bypasses the envelope: below 500 it returns status, content type and body as they came,
// even for 404. From 500 up it fails with the same "http N" text as Get.
TEST_F(ClientTest, GetRawReturnsPagesBelow500AndFailsFrom500) {
  server.on("/dl/", Reply::raw(404, "text/html; charset=utf-8", "<h1>not here</h1>"));
  auto r = client.GetRaw("/dl/", {{"id", {"1"}}});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->body, "<h1>not here</h1>");
  EXPECT_EQ(r->content_type, "text/html; charset=utf-8");
  EXPECT_EQ(r->status, 404);
  EXPECT_EQ(server.only().header("Access-Token"), kToken);

  server.on("/dl/", Reply::raw(503, "text/plain", "down"));
  auto bad = client.GetRaw("/dl/", {});
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().text(), "http 503 from quazel: down");
}

// ---- transport failures -------------------------------------------------------------------------

TEST(ClientTransport, ConnectionRefusedIsOneClearErrorWithSecretsMasked) {
  // closedPort has no listener, so the connect fails at once. The access_token in the quoted URL
  // is masked like any secret value.
  const std::string hostport = "127.0.0.1:" + std::to_string(closedPort());
  const std::string base = "http://" + hostport + "/open_api/v1.3";
  auto r = Client(base, kToken).Get("/ad/get/", {{"access_token", {"abcdefghijkl"}}});
  EXPECT_EQ(errorOf(r), "Get \"" + base + "/ad/get/?access_token=abcd…ijkl\": dial tcp " + hostport +
                            ": connect: connection refused");
}

TEST(ClientTransport, UnusableBaseURLs) {
  struct Case {
    std::string base, want;
  };
  const Case cases[] = {
      {"::bad", R"(parse "::bad/ad/get/": missing protocol scheme)"},
      {"ftp://x", R"(Get "ftp://x/ad/get/": unsupported protocol scheme "ftp")"},
      {"api.example.com", R"(Get "api.example.com/ad/get/": unsupported protocol scheme "")"},
      {"http://", R"(Get "http:/ad/get/": http: no Host in request URL)"},  // trailing slashes go first
      {"http://a b", R"(parse "http://a b/ad/get/": invalid character " " in host name)"},
      {"http://h:x", R"(parse "http://h:x/ad/get/": invalid port ":x" after host)"},
      {"http://h:x/a%2", R"(parse "http://h:x/a%2/ad/get/": invalid port ":x" after host)"},
      {"ftp://x/a%2", R"(parse "ftp://x/a%2/ad/get/": invalid URL escape "%2/")"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(Client(c.base, kToken).Get("/ad/get/", {})), c.want) << c.base;
}

// A password in the base URL is written as "***" wherever an error shows the URL.
TEST(ClientTransport, PasswordsInTheURLAreRedacted) {
  const std::string hostport = "127.0.0.1:" + std::to_string(closedPort());
  auto refused = Client("http://user:secret@" + hostport + "/open_api/v1.3", kToken).Get("/ad/get/", {});
  EXPECT_EQ(errorOf(refused), "Get \"http://user:***@" + hostport + "/open_api/v1.3/ad/get/\": dial tcp " + hostport +
                                  ": connect: connection refused");
  struct Case {
    std::string base, want;
  };
  // The password becomes "***" even when empty, while a percent-encoded user name stays encoded. A
  // user without a password is left unchanged. In "a:b@c@h" the last "@" ends the credentials, so
  // "b@c" is hidden as the password.
  const Case cases[] = {
      {"http://user:secret@h:x", R"(parse "http://user:***@h:x/a/?access_token=abcd…ijkl": invalid port ":x" after host)"},
      {"http://us%40er:p%3Aw@h:x", R"(parse "http://us%40er:***@h:x/a/?access_token=abcd…ijkl": invalid port ":x" after host)"},
      {"http://user:@h:x", R"(parse "http://user:***@h:x/a/?access_token=abcd…ijkl": invalid port ":x" after host)"},
      {"http://a:b@c@h:x", R"(parse "http://a:***@h:x/a/?access_token=abcd…ijkl": invalid port ":x" after host)"},
      {"http://user@h:x", R"(parse "http://user@h:x/a/?access_token=abcd…ijkl": invalid port ":x" after host)"},
      {"ftp://u:pw@h", R"(Get "ftp://u:***@h/a/?access_token=abcd…ijkl": unsupported protocol scheme "ftp")"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(errorOf(Client(c.base, kToken).Get("/a/", {{"access_token", {"abcdefghijkl"}}})), c.want) << c.base;
}

TEST_F(ClientTest, SlowAnswerHitsTheOverallTimeout) {
  server.on("/slow/", [] { Reply r = Reply::ok("{}"); r.delay = std::chrono::milliseconds(3000); return r; }());
  // The 300 ms overall limit ends the 3 s wait. The 2 s bound leaves room for slow machines yet
  // shows the answer was not awaited.
  client.setTimeouts({.total_ms = 300});
  const auto start = std::chrono::steady_clock::now();
  auto r = client.Get("/slow/", {});
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(errorOf(r), "Get \"" + server.baseURL() + "/slow/\": context deadline exceeded (Client.Timeout exceeded while awaiting headers)");
  EXPECT_LT(took, std::chrono::milliseconds(2000));
}

TEST_F(ClientTest, DroppedConnection) {
  // reset closes the connection without an answer, which the client reports as a bare EOF.
  server.on("/drop/", [] { Reply r; r.reset = true; return r; }());
  EXPECT_EQ(errorOf(client.Post("/drop/", "{}")), "Post \"" + server.baseURL() + "/drop/\": EOF");
}

// ---- multipart uploads --------------------------------------------------------------------------

TEST_F(ClientTest, MultipartSendsFieldsThenFilesStreamedFromDisk) {
  test::TempDir dir;
  // The explicit length keeps the NUL byte, which would otherwise end the literal. CRLF, a "--x"
  // that looks like a boundary and a 0xff byte check that the file is sent unaltered.
  const std::string content("RIFF\0\r\n--x\xff", 11);
  const std::string path = dir.file("clip.mp4", content);
  server.on("/file/video/ad/upload/", Reply::ok(R"({"video_id":"v1"})"));
  // A file with a path is streamed from disk, and one with an empty path sends its fourth member
  // as inline content. Fields precede files in the order given, and both files go out as
  // application/octet-stream.
  auto r = client.PostMultipart("/file/video/ad/upload/",
                                {{"advertiser_id", "7"}, {"upload_type", "UPLOAD_BY_FILE"}, {"video_signature", "abc"}},
                                {{"video_file", "clip.mp4", path, ""}, {"image", "a.png", "", "PNG"}});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(*r, R"({"video_id":"v1"})");
  auto req = server.only();
  EXPECT_TRUE(req.header("Content-Type").starts_with("multipart/form-data; boundary=")) << req.header("Content-Type");
  EXPECT_EQ(req.header("Access-Token"), kToken);
  EXPECT_EQ(req.header("User-Agent"), "qzcli");
  EXPECT_FALSE(req.hasHeader("Expect"));
  ASSERT_EQ(req.parts.size(), 5u);
  const test::Part want[] = {
      {"advertiser_id", "", "", "7"},
      {"upload_type", "", "", "UPLOAD_BY_FILE"},
      {"video_signature", "", "", "abc"},
      {"video_file", "clip.mp4", "application/octet-stream", content},
      {"image", "a.png", "application/octet-stream", "PNG"},
  };
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(req.parts[i].name, want[i].name) << i;
    EXPECT_EQ(req.parts[i].filename, want[i].filename) << i;
    EXPECT_EQ(req.parts[i].content_type, want[i].content_type) << i;
    EXPECT_EQ(req.parts[i].content, want[i].content) << i;
  }
}

// A missing file fails at open, and a directory opens but fails at read under "copy file
// video_file". Both fail before anything is sent.
TEST_F(ClientTest, MultipartFileThatCannotBeReadFailsBeforeSending) {
  test::TempDir dir;
  const std::string missing = (dir.path() / "nope.mp4").string();
  EXPECT_EQ(errorOf(client.PostMultipart("/u/", {}, {{"video_file", "nope.mp4", missing, ""}})),
            "open " + missing + ": no such file or directory");
  const std::string folder = dir.path().string();
  EXPECT_EQ(errorOf(client.PostMultipart("/u/", {}, {{"video_file", "x", folder, ""}})),
            "copy file video_file: read " + folder + ": is a directory");
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(ClientTest, UploadsHaveNoOverallTimeoutButFailWhenStalled) {
  // Answered after 1.2 s: beyond the overall time-out, within the stall limit.
  server.on("/u/", [] { Reply r = Reply::ok("{}"); r.delay = std::chrono::milliseconds(1200); return r; }());
  // Uploads ignore total_ms: a 1.2 s answer succeeds under a 300 ms overall limit because the 3 s
  // stall limit is not reached. With stall_s at 1, four silent seconds fail with the stall message
  // naming the limit.
  client.setTimeouts({.total_ms = 300, .connect_ms = 1000, .stall_s = 3});
  EXPECT_EQ(errorOf(client.PostMultipart("/u/", {{"a", "1"}}, {})), "<success: {}>");

  // Nothing moves for longer than the stall limit.
  server.on("/u/", [] { Reply r = Reply::ok("{}"); r.delay = std::chrono::milliseconds(4000); return r; }());
  client.setTimeouts({.total_ms = 300, .connect_ms = 1000, .stall_s = 1});
  EXPECT_EQ(errorOf(client.PostMultipart("/u/", {{"a", "1"}}, {})),
            "Post \"" + server.baseURL() + "/u/\": transfer stalled: no data moved for 1 seconds");
}

}  // namespace
}  // namespace qz::core
