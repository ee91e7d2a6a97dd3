// How an answer's head is read, through the built program: its status line is its first line
// (or the first after a 1xx head other than 101), read as Go reads it; a later line that
// starts "HTTP/" is a header like any other, whatever digits follow it. An answer is one only
// once its head has ended, and a head is read as Go's reader reads it: its lengths, its first
// Location, field names as they stand, a first field line that starts with a blank; a head
// libcurl would frame otherwise (a line that starts with CR, a folded framing field) is refused.
#include <gtest/gtest.h>

#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "core/fsutil.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

namespace QZ_TU {

using namespace qz::test;

// A download address answering `head` (for /f), each case at a server of its own that answers
// /final with its own file.
TEST(AnswerHead, OnlyTheFirstLineIsTheStatusLine) {
  ApiEnv env;
  struct Case {
    const char* name;
    std::string answer;
    std::string saved;
    std::vector<std::string> asked;
  };
  const std::vector<std::string> once = {"/f"}, followed = {"/f", "/final"};
  const Case cases[] = {
      {"a later HTTP/ line of a 200",
       "HTTP/1.1 200 OK\r\nHTTP/x: 302\r\nLocation: /final\r\nContent-Length: 6\r\n\r\nFIRST!", "FIRST!", once},
      {"a later HTTP/ line of a 302",
       "HTTP/1.1 302 Found\r\nLocation: /final\r\nHTTP/x: 200\r\nContent-Length: 0\r\n\r\n", "a,b\n", followed},
      {"two blanks after the version", "HTTP/1.1  302 Found\r\nLocation: /final\r\nContent-Length: 0\r\n\r\n",
       "a,b\n", followed},
      {"a 1xx head first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 302 Found\r\nLocation: /final\r\nContent-Length: 0\r\n\r\n", "a,b\n",
       followed},
      {"a later HTTP/ line of too many digits",
       "HTTP/1.1 200 OK\r\nHTTP/x: 99999999999999999999\r\nContent-Length: 6\r\n\r\nFIRST!", "FIRST!", once},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    const std::string out = env.dir().file("r.csv", "old");
    RunResult r;
    {
      RawServer server([&](int fd) {
        const std::string target = readTarget(fd);
        asked.push_back(target);
        sendAll(fd, target == "/f" ? c.answer
                                   : "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\na,b\n");
      });
      r = fetchInto(env, "http://127.0.0.1:" + std::to_string(server.port()) + "/f", out);
    }  // the server has stopped: what it was asked is all in
    EXPECT_EQ(r.err, "fetched " + std::to_string(c.saved.size()) + " bytes from download_url to " + out + "\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), c.saved);
    EXPECT_EQ(asked, c.asked);
  }
}

// An API answer whose head carries a line starting "HTTP/" after its status line, or a field
// whose name has a blank before its colon: its coding and its data are taken as without it.
// A 101 is a final answer with no body, whatever its head says.
TEST(AnswerHead, AnAPIAnswerTakesOnlyTheHeadGoReads) {
  ApiEnv env;
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":{"list":[]}})";
  const std::string packed = gzip(envelope);
  struct Case {
    const char* name;
    std::string answer;
  };
  const Case cases[] = {
      {"after its coding",
       "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding: gzip\r\nContent-Length: " +
           std::to_string(packed.size()) + "\r\nHTTP/x: 1\r\n\r\n" + packed},
      {"of too many digits",
       "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nHTTP/x: 99999999999999999999\r\nContent-Length: " +
           std::to_string(envelope.size()) + "\r\n\r\n" + envelope},
      {"a coding with a blank before its colon",
       "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Encoding : gzip\r\nContent-Length: " +
           std::to_string(envelope.size()) + "\r\n\r\n" + envelope},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawServer server([&](int fd) {
      readUntil(fd, "\r\n\r\n");
      sendAll(fd, c.answer);
    });
    auto vars = env.env();
    vars["QUAZEL_BASE_URL"] = "http://127.0.0.1:" + std::to_string(server.port()) + "/open_api/v1.3";
    const RunResult r = runBinary({"ad", "get"}, vars, "", killAfter(std::chrono::seconds(20)));
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "{\n  \"list\": []\n}\n");
    EXPECT_EQ(r.status, 0);
  }
}

// A 101 that switches no protocol is a final answer with no body, whatever its head says and
// whatever follows it: `ad get` and an upload decode an empty answer.
TEST(AnswerHead, AFinal101CarriesNoBody) {
  ApiEnv env;
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":{"list":[]}})";
  const std::string head = "HTTP/1.1 101 Switching Protocols\r\nContent-Type: application/json\r\n";
  const std::string answers[] = {
      head + "\r\n" + envelope,
      head + "Content-Length: " + std::to_string(envelope.size()) + "\r\n\r\n" + envelope,
      head + "\r\n",
      head + "Transfer-Encoding: chunked\r\n\r\n" + "3\r\n{\"c\r\n0\r\n\r\n",
      head + "Upgrade: websocket\r\n\r\n" + envelope,             // no Connection: Upgrade
      head + "Connection: Upgrade\r\nUpgrade:\r\n\r\n" + envelope,  // an empty Upgrade
      // A Connection that lists "close" is dropped before the switch is looked for.
      head + "Connection: upgrade, close\r\nUpgrade: websocket\r\n\r\n" + envelope,
      head + "Connection: Upgrade\r\nConnection: close\r\nUpgrade: websocket\r\n\r\n" + envelope,
  };
  const std::string file = env.dir().file("pic.png", "PK\x03\x04 bytes");
  const std::vector<std::string> commands[] = {{"ad", "get"}, {"file", "image", "upload", "--image-file", file}};
  for (const std::string& answer : answers) {
    for (const auto& command : commands) {
      SCOPED_TRACE(answer + " to " + command[0]);
      RawServer server([&](int fd) {
        readRequest(fd);
        sendAll(fd, answer);
      });
      auto vars = env.env();
      vars["QUAZEL_BASE_URL"] = "http://127.0.0.1:" + std::to_string(server.port()) + "/open_api/v1.3";
      const RunResult r = runBinary(command, vars, "", killAfter(std::chrono::seconds(20)));
      EXPECT_EQ(r.err, "Error: decode response (status=101): unexpected end of JSON input body=\n");
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(r.status, 1);
    }
  }
}

// A download address whose answer's head never ends, or ends in a way Go's reader refuses: no
// file is written (the old one stays), nothing further is asked for, one error line naming the
// address that answered so. And the first Location is the one that counts, empty or not.
TEST(AnswerHead, AHeadIsAnAnswerOnlyOnceItHasEndedAsGoReadsIt) {
  ApiEnv env;
  const std::string broken = "net/http: HTTP/1.x transport connection broken: ";
  const std::string toG = "HTTP/1.1 302 Found\r\nLocation: /g\r\nContent-Length: 0\r\n\r\n";
  struct Case {
    const char* name;
    std::map<std::string, std::string> answers;  // by target; the rest answer a file
    std::string failedAt;                         // the target an error names
    std::string err;                              // after `Error: Get "ADDRESS": `; empty: saved
    std::vector<std::string> asked;
    std::string saved = "old";
  };
  const Case cases[] = {
      {"a redirect's head cut before its end",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation: /final\r\n"}}, "/f", broken + "unexpected EOF", {"/f"}},
      {"a status line and no more", {{"/f", "HTTP/1.1 200 OK\r\n"}}, "/f", broken + "unexpected EOF", {"/f"}},
      {"a head cut in a field", {{"/f", "HTTP/1.1 200 OK\r\nContent-Le"}}, "/f", broken + "unexpected EOF", {"/f"}},
      {"a 1xx head and no more", {{"/f", "HTTP/1.1 100 Continue\r\n\r\n"}}, "/f", broken + "unexpected EOF", {"/f"}},
      {"a signed length", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: +5\r\n\r\nhello"}}, "/f",
       broken + "bad Content-Length \"+5\"", {"/f"}},
      {"a redirect with two lengths",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation: /final\r\nContent-Length: 3\r\nContent-Length: 4\r\n\r\nabc"}},
       "/f", broken + "http: message cannot contain multiple Content-Length headers; got [\"3\" \"4\"]", {"/f"}},
      {"a folded first field after a redirect",
       {{"/f", toG}, {"/g", "HTTP/1.1 200 OK\r\n\tX: y\r\nContent-Length: 4\r\n\r\na,b\n"}}, "/g",
       broken + "malformed MIME header initial line: \tX: y", {"/f", "/g"}},
      {"a 1xx head folded after a redirect",
       {{"/f", toG}, {"/g", "HTTP/1.1 103 Early Hints\r\n Link: </s.css>\r\n\r\nHTTP/1.1 200 OK\r\n\r\n"}}, "/g",
       broken + "malformed MIME header initial line:  Link: </s.css>", {"/f", "/g"}},
      {"two equal lengths", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nContent-Length:  4\r\n\r\nabcd"}}, "", "",
       {"/f"}, "abcd"},
      {"a length of leading zeros", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 0004\r\n\r\nabcd"}}, "", "", {"/f"},
       "abcd"},
      {"a folded later field", {{"/f", "HTTP/1.1 200 OK\r\nX: a\r\n b\r\nContent-Length: 4\r\n\r\nabcd"}}, "", "",
       {"/f"}, "abcd"},
      {"the first Location, empty",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation:\r\nLocation: /final\r\nContent-Length: 5\r\n\r\nmoved"}}, "",
       "download_url returned http 302: moved", {"/f"}},
      {"the first of two Locations",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation: /final\r\nLocation: /other\r\nContent-Length: 0\r\n\r\n"}}, "",
       "", {"/f", "/final"}, "a,b\n"},
      // Framing fields that go on in a later line: libcurl reads their first line alone.
      {"a folded transfer coding",
       {{"/f", "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n chunked\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}, "/f",
       broken + "unsupported folded header \"Transfer-Encoding\"", {"/f"}},
      // Go takes a transfer coding as it stands, a length trimmed.
      {"a transfer coding folded into a blank line",
       {{"/f", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n \r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}, "/f",
       broken + "unsupported transfer encoding: \"chunked \"", {"/f"}},
      {"a transfer coding that ends in a CR",
       {{"/f", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\r\n\r\n3\r\nabc\r\n0\r\n\r\n"}}, "/f",
       broken + "unsupported transfer encoding: \"chunked\\r\"", {"/f"}},
      {"a length folded into a blank line", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n \r\n\r\nabc"}}, "", "",
       {"/f"}, "abc"},
      {"a length folded into two numbers", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n 4\r\n\r\nabc"}}, "/f",
       broken + "bad Content-Length \"3 4\"", {"/f"}},
      {"a length on its folded line", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length:\r\n 3\r\n\r\nabc"}}, "/f",
       "Invalid Content-Length: value", {"/f"}},
      // A line that starts with CR: libcurl would end the head at it.
      {"a line of a CR alone", {{"/f", "HTTP/1.1 200 OK\r\n\r\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed MIME header: missing colon: \"\\r\"", {"/f"}},
      {"a field after a CR", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\rX: y\r\n\r\nabc"}}, "/f",
       broken + "unsupported header line \"\\rX: y\"", {"/f"}},
      // A blank before the colon: a field of another name.
      {"a Location with a blank before its colon",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation : /final\r\nContent-Length: 5\r\n\r\nmoved"}}, "",
       "download_url returned http 302: moved", {"/f"}},
      {"a coding with a blank before its colon",
       {{"/f", "HTTP/1.1 200 OK\r\nContent-Encoding : gzip\r\nContent-Length: 4\r\n\r\nabcd"}}, "", "", {"/f"},
       "abcd"},
      {"a second length with a blank before its colon",
       {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\nContent-Length : 4\r\n\r\nabc"}}, "", "", {"/f"}, "abc"},
      // 101 is a final answer with no body, but where it switches protocols: then its body is
      // the rest of the connection.
      {"a 101", {{"/f", "HTTP/1.1 101 Switching Protocols\r\nContent-Length: 3\r\n\r\nabc"}}, "",
       "download_url returned http 101: ", {"/f"}},
      {"a 101 that switches protocols",
       {{"/f", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\nConnection: keep-alive, UPGRADE\r\n\r\nabc"}},
       "", "download_url returned http 101: abc", {"/f"}},
      {"a 101 whose Connection holds close",
       {{"/f", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\nConnection: Upgrade\r\nConnection: Close\r\n\r\nabc"}},
       "", "download_url returned http 101: ", {"/f"}},
      {"an HTTP/1.0 101 whose Connection holds close",
       {{"/f", "HTTP/1.0 101 Switching Protocols\r\nUpgrade: x\r\nConnection: close, Upgrade\r\n\r\nabc"}}, "",
       "download_url returned http 101: abc", {"/f"}},
      {"a 101 that switches protocols, framed by a length",
       {{"/f", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: x\r\nConnection: Upgrade\r\nContent-Length: 2\r\n\r\nabc"}},
       "/f", broken + "unsupported protocol switch framed by \"Content-Length\"", {"/f"}},
      // The status line as Go's reader reads it.
      {"no space in the status line", {{"/f", "HTTP/x\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP response \"HTTP/x\"", {"/f"}},
      {"a tab after the code", {{"/f", "HTTP/1.1 200\tOK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP status code \"200\\tOK\"", {"/f"}},
      {"a code of four characters", {{"/f", "HTTP/1.1 200x\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP status code \"200x\"", {"/f"}},
      {"HTTP/2 over HTTP/1.1", {{"/f", "HTTP/2 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP version \"HTTP/2\"", {"/f"}},
      {"a version in lower case", {{"/f", "http/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP version \"http/1.1\"", {"/f"}},
      {"a signed version", {{"/f", "HTTP/+1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP version \"HTTP/+1.1\"", {"/f"}},
      {"a signed version 1.0", {{"/f", "HTTP/+1.0 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP version \"HTTP/+1.0\"", {"/f"}},
      {"a version of two digits", {{"/f", "HTTP/20.0 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "/f",
       broken + "malformed HTTP version \"HTTP/20.0\"", {"/f"}},
      // Only the line's last CRLF ends it: a CR before it is the value's.
      {"a Location that ends in a CR",
       {{"/f", "HTTP/1.1 302 Found\r\nLocation: /final\r\r\nContent-Length: 0\r\n\r\n"}}, "/f",
       "failed to parse Location header \"/final\\r\": parse \"/final\\r\": net/url: invalid control character in URL",
       {"/f"}},
      {"a length that ends in a CR", {{"/f", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\r\n\r\nabc"}}, "", "", {"/f"},
       "abc"},
      {"HTTP/2.0 as Go and libcurl read it", {{"/f", "HTTP/2.0 200 OK\r\nContent-Length: 3\r\n\r\nabc"}}, "", "",
       {"/f"}, "abc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> asked;
    const std::string out = env.dir().file("r.csv", "old");
    RunResult r;
    std::string at;
    {
      RawServer server([&](int fd) {
        const std::string target = readTarget(fd);
        asked.push_back(target);
        const auto answer = c.answers.find(target);
        sendAll(fd, answer != c.answers.end() ? answer->second
                                              : "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\na,b\n");
      });
      at = "http://127.0.0.1:" + std::to_string(server.port());
      r = fetchInto(env, at + "/f", out);
    }  // the server has stopped: what it was asked is all in
    if (c.err.empty()) {
      EXPECT_EQ(r.err, "fetched " + std::to_string(c.saved.size()) + " bytes from download_url to " + out + "\n");
      EXPECT_EQ(r.status, 0);
    } else {
      EXPECT_EQ(r.err, c.failedAt.empty() ? "Error: " + c.err + "\n"
                                          : "Error: Get \"" + at + c.failedAt + "\": " + c.err + "\n");
      EXPECT_EQ(r.status, 1);
    }
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), c.saved);
    EXPECT_EQ(asked, c.asked);
  }
}

}  // namespace QZ_TU

namespace QZ_TU {

// A head line that starts with NUL, after another line libcurl read with it (a field, the
// status line, a 1xx head): libcurl would drop the rest of what it read and wait for more, here
// from a server that holds its connection open. The transfer ends at once, refused as a NUL
// inside a line is, over plain HTTP and TLS alike, for `ad get` and a download address; a body
// that starts with NUL is a body.
TEST(AnswerHead, AHeadLineThatStartsWithNulEndsTheTransferAtOnce) {
  using namespace std::string_literals;
  ApiEnv env;
  TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  struct Case {
    const char* name;
    std::string answer;
    bool refused = true;
  };
  const Case cases[] = {
      {"after a field", "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\0X: y\r\n\r\nhello\n"s},
      {"after the status line", "HTTP/1.1 200 OK\r\n\0X: y\r\nContent-Length: 6\r\n\r\nhello\n"s},
      {"after a 1xx head",
       "HTTP/1.1 100 Continue\r\n\r\n\0HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\nhello\n"s},
      {"inside a line", "HTTP/1.1 200 OK\r\nX: \0y\r\nContent-Length: 6\r\n\r\nhello\n"s},
      {"a body that starts with NUL", "HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n\0ello\n"s, false},
  };
  for (const bool tls : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (tls ? " over TLS" : ""));
      // Answers every request with the case's bytes, then holds the connection until the
      // client closes it.
      RawServer server([&](int fd) {
        if (!tls) {
          readTarget(fd);
          sendAll(fd, c.answer);
          readUntil(fd, "never sent");
          return;
        }
        TlsSession session(ca, fd);
        session.readRequest();
        session.write(c.answer);
        session.readRequest();
      });
      const std::string at = (tls ? "https" : "http") + std::string("://127.0.0.1:") + std::to_string(server.port());
      const std::map<std::string, std::string> trust = {{"SSL_CERT_FILE", ca.caFile()}};
      const std::string out = env.dir().file("r.csv", "old");
      const RunResult fetched = fetchInto(env, at + "/f", out, trust);
      auto vars = env.env();
      vars["QUAZEL_BASE_URL"] = at + "/open_api/v1.3";
      vars.insert(trust.begin(), trust.end());
      const RunResult got = runBinary({"ad", "get"}, vars, "", killAfter(std::chrono::seconds(20)));
      if (c.refused) {
        EXPECT_EQ(fetched.err, "Error: Get \"" + at + "/f\": Nul byte in header\n");
        EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
        EXPECT_EQ(got.err, "Error: Get \"" + at + "/open_api/v1.3/ad/get/?advertiser_id=" + env.env()["QUAZEL_ADVERTISER_ID"] +
                               "\": Nul byte in header\n");
        EXPECT_EQ(got.status, 1);
      } else {
        EXPECT_EQ(fetched.err, "fetched 6 bytes from download_url to " + out + "\n");
        EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "\0ello\n"s);
      }
      EXPECT_EQ(fetched.status, c.refused ? 1 : 0);
    }
  }
}

// libcurl's own limits, which Go's client does not have, are named as what they are, never as
// memory that ran out or a bad argument: a head line of 102400 bytes or more (a field's, a
// status line's, its line end counted), a CR in a field's name (which curl cannot store), a
// chunked body's trailer line of 4 KiB or more (a failure of the body), a request head of 1 MiB
// or more (an address that long; one longer than the 8000000 bytes libcurl takes of any text is
// refused before anything connects). Through `ad get` and a download address alike.
TEST(AnswerHead, LibcurlsOwnLimitsAreNamedAsWhatTheyAre) {
  ApiEnv env;
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":{}})";
  const std::string length = "Content-Length: " + std::to_string(envelope.size()) + "\r\n\r\n";
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  const std::string broken = "net/http: HTTP/1.x transport connection broken: ";
  const std::string tooLong = broken + "unsupported header line of 102400 bytes or more";
  auto chunkedWithTrailer = [&](size_t size) {
    char hex[16];
    const auto chunk = std::to_chars(hex, hex + sizeof hex, envelope.size(), 16);
    return ok + "Transfer-Encoding: chunked\r\n\r\n" + std::string(hex, chunk.ptr) + "\r\n" + envelope +
           "\r\n0\r\nX-T: " + std::string(size - 7, 't') + "\r\n\r\n";
  };
  struct Case {
    const char* name;
    std::string answer;
    std::string err;     // after `Error: Get "ADDRESS": `; empty: the answer taken
    bool inBody = false; // a failure of the body, which names no address
  };
  const Case cases[] = {
      {"a field line of 102400 bytes", ok + "X: " + std::string(102395, 'x') + "\r\n" + length + envelope, tooLong},
      {"a field line of 102399 bytes", ok + "X: " + std::string(102394, 'x') + "\r\n" + length + envelope, ""},
      {"a status line of 100 KiB", "HTTP/1.1 200 " + std::string(102400, 'K') + "\r\n" + length + envelope, tooLong},
      {"a CR in a field's name", ok + "X-A\r: b\r\n" + length + envelope,
       broken + "unsupported CR in header field name \"X-A\\r\""},
      {"a CR in a 1xx head's field name", "HTTP/1.1 103 Early Hints\r\nLink\r: </s.css>\r\n\r\n" + ok + length + envelope,
       broken + "unsupported CR in header field name \"Link\\r\""},
      {"a CR in a field's value", ok + "X-A: b\rc\r\n" + length + envelope, ""},
      {"a trailer line of 4096 bytes", chunkedWithTrailer(4096), "http: suspiciously long trailer after chunked body",
       true},
      {"a trailer line of 4095 bytes", chunkedWithTrailer(4095), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawServer server([&](int fd) {
      readRequest(fd);
      sendAll(fd, c.answer);
    });
    const std::string at = "http://127.0.0.1:" + std::to_string(server.port());
    const RunResult got = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", at}});
    const std::string out = env.dir().file("r.csv", "old");
    const RunResult fetched = fetchInto(env, at + "/f", out);
    if (c.err.empty()) {
      EXPECT_EQ(got.out, "{}\n");
      EXPECT_EQ(got.err, "");
      EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), envelope);
    } else {
      auto failed = [&](const std::string& url) {
        return "Error: " + (c.inBody ? "" : "Get \"" + url + "\": ") + c.err + "\n";
      };
      EXPECT_EQ(got.err, failed(at + "/ad/get/?advertiser_id=" + kTestAdvertiser));
      EXPECT_EQ(fetched.err, failed(at + "/f"));
      EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
    }
    EXPECT_EQ(got.status, c.err.empty() ? 0 : 1);
    EXPECT_EQ(fetched.status, c.err.empty() ? 0 : 1);
  }
  // Requests whose head libcurl does not build, the first once connected, the second before.
  RawServer taking([](int fd) { readUntil(fd, "\r\n\r\n"); });
  const std::string at = "http://127.0.0.1:" + std::to_string(taking.port());
  for (const size_t size : {size_t{1} << 20, size_t{8000000}}) {
    SCOPED_TRACE(size);
    const std::string base = at + "/" + std::string(size, 'p');
    const RunResult got = env.run({"ad", "get"}, "", {{"QUAZEL_BASE_URL", base}});
    EXPECT_EQ(got.err, "Error: Get \"" + base + "/ad/get/?advertiser_id=" + kTestAdvertiser +
                           "\": unsupported request head of 1048576 bytes or more\n");
    const std::string out = env.dir().file("r.csv", "old");
    const RunResult fetched = fetchInto(env, base, out);
    EXPECT_EQ(fetched.err, "Error: Get \"" + base + "\": unsupported request head of 1048576 bytes or more\n");
    EXPECT_EQ(qz::fsutil::readFile(out).value_or(""), "old");
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(fetched.status, 1);
  }
}

}  // namespace QZ_TU
