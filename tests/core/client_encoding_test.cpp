// Answers with a Content-Encoding come decoded: envelopes, downloads written to a file and
// plain fetches of a signed address alike, and byte counts are of the decoded bytes.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/client.hpp"
#include "support/cases.hpp"
#include "support/fake_quazel.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

namespace QZ_TU {

using namespace qz::test;

// A gzip-encoded answer. (The fake's HTTP library compresses some bodies on its own, those
// of exactly "application/json" and of text/...; the types used here it leaves alone.)
Reply gzipped(const std::string& contentType, std::string_view body) {
  Reply r = Reply::raw(200, contentType, gzip(body));
  r.headers.push_back({"Content-Encoding", "gzip"});
  return r;
}

// A report of a few thousand lines: its gzip is a small fraction of it.
std::string report() {
  std::string csv = "day,ad_id,spend\n";
  for (int i = 0; i < 4000; ++i) csv += "2024-05-" + std::to_string(1 + i % 28) + ",70" + std::to_string(i) + ",1.5\n";
  return csv;
}

TEST(ClientEncoding, EnvelopeAnswersAreDecodedAndEncodingsAnnounced) {
  FakeQuazel server;
  qz::core::Client client(server.baseURL(), "tok");
  const std::string data = R"({"list":[)" + std::string(3000, ' ') + R"({"ad_id":"7"}]})";
  server.on("/ad/get/", gzipped("application/json; charset=utf-8",
                                R"({"code":0,"message":"OK","request_id":"r-1","data":)" + data + "}"));
  auto r = client.Get("/ad/get/", {});
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(*r, data);
  // A refusal in an encoded envelope reads as any refusal.
  server.on("/ad/get/", gzipped("application/json; charset=utf-8",
                                R"({"code":40105,"message":"token expired","request_id":"r-2"})"));
  r = client.Get("/ad/get/", {});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), R"(quazel api error: code=40105 message="token expired" request_id=r-2)");

  const std::string accepted = server.requests().front().header("Accept-Encoding");
  for (const char* coding : {"gzip", "deflate", "br"})
    EXPECT_NE(accepted.find(coding), std::string::npos) << coding << " missing from " << accepted;
}

TEST(ClientEncoding, DownloadsWriteTheDecodedFileAndCountItsBytes) {
  ApiEnv env;
  const std::string csv = report();
  const std::string n = std::to_string(csv.size());
  const std::string out = (env.dir().path() / "report.csv").string();
  const std::string signedURL = env.server().baseURL() + "/signed/report.csv?sig=abc";
  env.server().on("/signed/report.csv", gzipped("application/octet-stream", csv));
  struct Case {
    std::string path;  // where the platform answers
    Reply reply;
    std::vector<std::string> args;
    std::string out, err;
  };
  const std::vector<Case> cases = {
      {"/report/task/download/", gzipped("application/octet-stream", csv),
       {"report", "task", "download", "--task-id=T1", "--out=" + out},
       "",
       "wrote " + n + " bytes to " + out + "\n"},
      {"/report/task/download/",
       rawJSON(R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + signedURL +
               R"(","file_name":"report.csv","output_format":"CSV_DOWNLOAD"}})"),
       {"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"},
       "",
       "fetched " + n + " bytes from download_url to " + out + "\n"},
      {"/bc/invoice/download/", gzipped("application/octet-stream", csv),
       {"bc", "invoice", "download", "--bc-id=B1", "--invoice-id=I1", "--out=" + out},
       "{\n  \"bytes\": " + n + ",\n  \"content_type\": \"application/octet-stream\",\n  \"path\": \"" + out + "\"\n}\n",
       ""},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(out);
    env.server().on(c.path, c.reply);
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << label(c.args) << "\n" << r.err;
    EXPECT_EQ(r.out, c.out) << label(c.args);
    EXPECT_EQ(r.err, c.err) << label(c.args);
    EXPECT_TRUE(slurp(out) == csv) << label(c.args) << ": the file holds " << slurp(out).size() << " bytes";
  }
}

// A coded body that stops before the end of its stream is cut short, though its Content-Length
// matches what came: for every download and every answer, one error line, the old file kept
// with its bytes and mode, and nothing left beside it. After a whole gzip member, so is a body
// that stops within the next member, or within the 10 bytes read as its header, whatever they
// hold.
TEST(ClientEncoding, StreamsCutBeforeTheirEndFail) {
  ApiEnv env;
  const std::filesystem::path dir = env.dir().path() / "out";
  std::filesystem::create_directory(dir);
  const std::string out = (dir / "report.csv").string();
  const std::string csv = report();
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":{"list":[)" + csv.substr(0, 20) + "]}}";
  const Reply fetchAnswer = rawJSON(R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" +
                                    env.server().baseURL() + R"(/signed/report.csv?sig=abc","file_name":"r.csv"}})");
  struct Cut {
    std::string coding;
    size_t dropped;      // bytes left off the end; 0: half of them
    std::string more{};  // or, the stream left whole, what follows it
  };
  const std::string member = gzip(csv);  // a next member
  const std::vector<Cut> cuts = {{"gzip", 0},
                                 {"gzip", 8},
                                 {"gzip", 0, "\x1f"},
                                 {"gzip", 0, "more"},
                                 {"gzip", 0, std::string(9, '\0')},
                                 {"gzip", 0, member.substr(0, 9)},
                                 {"gzip", 0, member.substr(0, 10)},
                                 {"gzip", 0, member.substr(0, member.size() / 2)},
                                 {"deflate", 0},
                                 {"deflate", 4},
                                 {"br", 0},
                                 {"br", 1},
                                 {"zstd", 0},
                                 {"zstd", 1}};
  auto cutReply = [](const Cut& c, const std::string& contentType, std::string_view body) {
    std::string bytes = encoded(c.coding, body);
    if (!c.more.empty()) bytes += c.more;
    else bytes.resize(c.dropped ? bytes.size() - c.dropped : bytes.size() / 2);
    Reply r = Reply::raw(200, contentType, bytes);
    r.headers.push_back({"Content-Encoding", c.coding});
    return r;
  };
  for (const Cut& c : cuts) {
    const Reply file = cutReply(c, "application/octet-stream", csv);
    struct Run {
      std::string path;  // where the cut answer comes from
      Reply reply;
      std::vector<std::string> args;
    };
    const std::vector<Run> runs = {
        {"/report/task/download/", file, {"report", "task", "download", "--task-id=T1", "--out=" + out}},
        {"/signed/report.csv", file, {"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}},
        {"/bc/invoice/download/", file, {"bc", "invoice", "download", "--bc-id=B1", "--invoice-id=I1", "--out=" + out}},
        {"/ad/get/", cutReply(c, "application/json; charset=utf-8", envelope), {"ad", "get"}},
    };
    for (const Run& run : runs) {
      const std::string what = c.coding + (c.more.empty() ? " less " + std::to_string(c.dropped)
                                                          : " and " + std::to_string(c.more.size()) + " bytes more") +
                               ": " + label(run.args);
      std::ofstream(out, std::ios::trunc) << "old";
      ASSERT_EQ(::chmod(out.c_str(), 0604), 0);
      env.server().on("/report/task/download/", fetchAnswer);
      env.server().on(run.path, run.reply);
      auto r = env.run(run.args);
      EXPECT_EQ(r.status, 1) << what;
      EXPECT_EQ(r.out, "") << what;
      EXPECT_EQ(r.err, "Error: unexpected EOF\n") << what;
      EXPECT_EQ(slurp(out), "old") << what;
      EXPECT_EQ(modeOf(out), 0604u) << what;
      size_t entries = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++entries;
      EXPECT_EQ(entries, 1u) << what << ": a file was left beside the old one";
    }
  }
}

// The codings read as libcurl read them, with its texts for a body that is not what its coding
// says: aliases, stacked codings, raw deflate and several zstd frames are taken; unknown
// codings, bad streams and bytes after the end are refused. gzip members follow one another as
// Go's reader reads them: taken whole, each one checked; 10 bytes or more after the last that
// do not begin with a gzip header's first three are refused in Go's words. A zlib stream sent
// as gzip has no members after it.
TEST(ClientEncoding, CodingsAndTheirRefusals) {
  ApiEnv env;
  const std::string csv = report();
  const std::string out = (env.dir().path() / "report.csv").string();
  const std::string wrote = "wrote " + std::to_string(csv.size()) + " bytes to " + out + "\n";
  struct Case {
    std::string coding, body;
    std::string err;  // after `Error: ` (a body's failure names no address); empty: the file is written whole
  };
  // A gzip member whose check value does not match what it holds.
  auto badCheck = [](std::string member) {
    member[member.size() - 8] ^= 1;
    return member;
  };
  const std::string badMethod = std::string("\x1f\x8b\x07", 3) + std::string(7, '\0');  // the method is no deflate
  const std::vector<Case> cases = {
      {"x-gzip", gzip(csv), ""},
      {"gzip", gzip(csv.substr(0, 1000)) + gzip(csv.substr(1000)), ""},
      {"x-gzip", gzip("") + gzip(csv.substr(0, 1)) + gzip("") + gzip(csv.substr(1)) + gzip(""), ""},
      {"GZIP, identity", gzip(csv), ""},
      {"br, gzip", gzip(brotli(csv)), ""},
      {"deflate", encoded("raw deflate", csv), ""},
      {"zstd", zstd(csv.substr(0, 1000)) + zstd(csv.substr(1000)), ""},
      {"compress", csv, "Unrecognized content encoding type. libcurl understands deflate, gzip, br, zstd content encodings."},
      {"gzip", csv, "Error while processing content unencoding: incorrect header check"},
      {"gzip", gzip(csv) + "more, and no member", "gzip: invalid header"},
      {"x-gzip", gzip(csv) + std::string(10, '\0'), "gzip: invalid header"},
      {"gzip", gzip(csv.substr(0, 1000)) + gzip(csv.substr(1000)) + std::string(4096, '\0'), "gzip: invalid header"},
      {"gzip", gzip(csv) + badMethod + gzip(""), "gzip: invalid header"},
      {"gzip", gzip(csv.substr(0, 1000)) + badCheck(gzip(csv.substr(1000))),
       "Error while processing content unencoding: incorrect data check"},
      {"gzip", deflate(csv) + gzip(""), "Failed writing received data to disk/application"},
      {"br", brotli(csv) + "more", "Failed writing received data to disk/application"},
      {"br", csv, "Unrecognized or bad HTTP Content or Transfer-Encoding"},
      {"zstd", csv, "Unrecognized or bad HTTP Content or Transfer-Encoding"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(out);
    Reply reply = Reply::raw(200, "application/octet-stream", c.body);
    reply.headers.push_back({"Content-Encoding", c.coding});
    env.server().on("/report/task/download/", reply);
    auto r = env.run({"report", "task", "download", "--task-id=T1", "--out=" + out});
    if (c.err.empty()) {
      EXPECT_EQ(r.status, 0) << c.coding << ": " << r.err;
      EXPECT_EQ(r.err, wrote) << c.coding;
      EXPECT_TRUE(slurp(out) == csv) << c.coding << ": the file holds " << slurp(out).size() << " bytes";
    } else {
      EXPECT_EQ(r.status, 1) << c.coding;
      EXPECT_EQ(r.err, "Error: " + c.err + "\n") << c.coding;  // a body's failure names no address
      EXPECT_FALSE(std::filesystem::exists(out)) << c.coding;
    }
  }
}

// A gzip body of two members, the text split between them, however the pieces it comes in are
// cut: with the boundary inside a piece, or a piece ending in the first member's trailer, at its
// end, or within the second member's header. `ad get` prints the answer's data whole; a download
// and a fetched download address write the whole file. Bytes after the last member that are no
// member are refused, split across pieces alike, and the old file is left as it was.
TEST(ClientEncoding, GzipMembersWhereverThePiecesEnd) {
  ApiEnv env;
  const std::string out = (env.dir().path() / "report.csv").string();
  const std::string csv = report();
  const std::string data = R"({"list":[{"ad_id":"7","ad_name":"Ad 7"}]})";
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r1","data":)" + data + "}";
  const std::string api = env.server().baseURL();
  const std::string signedURL = api + "/signed/report.csv?sig=abc";
  struct Run {
    std::string path;  // where the gzip answer comes from
    std::string contentType, text;
    std::vector<std::string> args;
    std::string out, err;  // what a whole body shows
  };
  const std::vector<Run> runs = {
      {"/ad/get/", "application/json; charset=utf-8", envelope, {"ad", "get"},
       "{\n  \"list\": [\n    {\n      \"ad_id\": \"7\",\n      \"ad_name\": \"Ad 7\"\n    }\n  ]\n}\n", ""},
      {"/report/task/download/", "application/octet-stream", csv,
       {"report", "task", "download", "--task-id=T1", "--out=" + out}, "",
       "wrote " + std::to_string(csv.size()) + " bytes to " + out + "\n"},
      {"/signed/report.csv", "application/octet-stream", csv,
       {"report", "task", "download", "--task-id=T1", "--out=" + out, "--fetch"}, "",
       "fetched " + std::to_string(csv.size()) + " bytes from download_url to " + out + "\n"},
  };
  struct Case {
    std::string name;
    // Where the first piece ends, counted from the end of the first member (of the last, when
    // bytes follow it); none: sent whole, with a Content-Length.
    std::optional<long> split;
    std::string after;  // bytes after the last member
    std::string err;    // after `Error: `; empty: the body is whole
  };
  const std::vector<Case> cases = {
      {"sent whole", std::nullopt, "", ""},
      {"first piece ends in the trailer", -3, "", ""},
      {"first piece ends with the first member", 0, "", ""},
      {"header split 1 + 9", 1, "", ""},
      {"header split 5 + 5", 5, "", ""},
      {"header split 9 + 1", 9, "", ""},
      {"header in the first piece, the member's data in the next", 10, "", ""},
      {"zeros after, sent whole", std::nullopt, std::string(16, '\0'), "gzip: invalid header"},
      {"junk after, split 4 + 11", 4, "junk, no member", "gzip: invalid header"},
  };
  for (const Case& c : cases) {
    for (const Run& run : runs) {
      const std::string what = c.name + ": " + label(run.args);
      // The text split inside it: in the middle of the envelope's data, or of the file.
      const size_t at = run.text == envelope ? envelope.find("ad_name") : run.text.size() / 2;
      const std::string first = gzip(run.text.substr(0, at));
      const std::string body = first + gzip(run.text.substr(at)) + c.after;
      Reply reply = Reply::raw(200, run.contentType, body);
      reply.headers.push_back({"Content-Encoding", "gzip"});
      if (c.split) {
        reply.chunked = true;
        reply.first_chunk = static_cast<size_t>(*c.split + static_cast<long>(c.after.empty() ? first.size()
                                                                                             : body.size() - c.after.size()));
        reply.first_chunk_pause = std::chrono::milliseconds(30);
      }
      env.server().on("/report/task/download/",
                      rawJSON(R"({"code":0,"message":"OK","request_id":"r1","data":{"download_url":")" + signedURL +
                              R"(","file_name":"report.csv"}})"));
      env.server().on(run.path, reply);
      std::ofstream(out, std::ios::trunc) << "old";
      auto r = env.run(run.args);
      if (c.err.empty()) {
        EXPECT_EQ(r.status, 0) << what << "\n" << r.err;
        EXPECT_TRUE(r.out == run.out) << what << ": printed " << r.out;
        EXPECT_EQ(r.err, run.err) << what;
        EXPECT_TRUE(slurp(out) == (run.out.empty() ? csv : "old")) << what << ": the file holds " << slurp(out).size() << " bytes";
      } else {
        EXPECT_EQ(r.status, 1) << what;
        EXPECT_EQ(r.out, "") << what;
        EXPECT_EQ(r.err, "Error: " + c.err + "\n") << what;
        EXPECT_EQ(slurp(out), "old") << what;
      }
    }
  }
}

// An answer of several megabytes whose length is not announced (sent in chunks, encoded, or
// both) arrives whole, as the same answer with a Content-Length does.
TEST(ClientEncoding, AnswersOfUnknownLengthArriveWhole) {
  FakeQuazel server;
  qz::core::Client client(server.baseURL(), "tok");
  std::string data = R"({"list":[)";
  for (int i = 0; data.size() < (size_t{5} << 20); ++i)
    data += (i ? "," : "") + std::string(R"({"ad_id":"70)") + std::to_string(i) + R"(","ad_name":"Ad )" + std::to_string(i) + R"("})";
  data += "]}";
  const std::string envelope = R"({"code":0,"message":"OK","request_id":"r-1","data":)" + data + "}";
  struct Case {
    std::string name, coding;  // coding: "" for none
    bool chunked;
  };
  for (const Case& c : std::vector<Case>{{"with a length", "", false},
                                         {"chunked", "", true},
                                         {"gzip", "gzip", false},
                                         {"gzip, chunked", "gzip", true},
                                         {"zstd, chunked", "zstd", true}}) {
    Reply r = Reply::raw(200, "application/json; charset=utf-8", c.coding.empty() ? envelope : encoded(c.coding, envelope));
    if (!c.coding.empty()) r.headers.push_back({"Content-Encoding", c.coding});
    r.chunked = c.chunked;
    server.on("/ad/get/", r);
    auto got = client.Get("/ad/get/", {});
    ASSERT_TRUE(got) << c.name << ": " << got.error().text();
    EXPECT_TRUE(*got == data) << c.name << ": " << got->size() << " bytes of " << data.size();
  }
}

// Every coding, alone and stacked, at decoded sizes that fill the room they are decoded into
// exactly (an answer's grows by doubling, a file's is written from a 256 KiB buffer) and one
// byte beside it (gzip also as two members, the first holding half the text, so that a member
// ends where a room is full); sent whole or with its first byte alone (a one-byte first chunk). The answer's
// data is printed, and the file written, byte for byte. One test per coding, so that they run
// side by side.
struct Coding {
  const char* name;
  const char* header;  // Content-Encoding
  std::string (*encode)(std::string_view);
};
const Coding kCodings[] = {
    {"gzip", "gzip", [](std::string_view t) { return gzip(t); }},
    {"gzip-members", "gzip", [](std::string_view t) { return gzip(t.substr(0, t.size() / 2)) + gzip(t.substr(t.size() / 2)); }},
    {"deflate", "deflate", [](std::string_view t) { return deflate(t); }},
    {"raw-deflate", "deflate", [](std::string_view t) { return encoded("raw deflate", t); }},
    {"br", "br", [](std::string_view t) { return brotli(t); }},
    {"zstd", "zstd", [](std::string_view t) { return zstd(t); }},
    {"gzip+br", "gzip, br", [](std::string_view t) { return brotli(gzip(t)); }},
    {"zstd+raw-deflate", "zstd, deflate", [](std::string_view t) { return encoded("raw deflate", zstd(t)); }},
};
// Printed as its name, which ctest then gives its test.
void PrintTo(const Coding& c, std::ostream* os) { *os << c.name; }
class EveryRoomSize : public testing::TestWithParam<Coding> {};

TEST_P(EveryRoomSize, AnswersAndFilesSentWholeOrFirstByteAlone) {
  const Coding& coding = GetParam();
  ApiEnv env;
  const std::string out = (env.dir().path() / "report.csv").string();
  // An envelope of exactly `size` bytes: one ad whose name fills it.
  const std::string head = R"({"code":0,"message":"OK","request_id":"r-1","data":{"list":[{"ad_id":"7","ad_name":")";
  const std::string tail = R"("}]}})";
  for (int k = 16; k <= 20; ++k) {
    for (size_t size : {(size_t{1} << k) - 1, size_t{1} << k, (size_t{1} << k) + 1}) {
      std::string name(size - head.size() - tail.size(), ' ');
      for (size_t i = 0; i < name.size(); ++i) name[i] = static_cast<char>('a' + (i * 7 + i / 61) % 26);
      const std::string body = head + name + tail;
      const std::string bytes = coding.encode(body);
      for (bool firstByteAlone : {false, true}) {
        const std::string what = std::to_string(size) + " bytes" + (firstByteAlone ? ", first byte alone" : ", whole");
        auto reply = [&](const char* contentType) {
          Reply r = Reply::raw(200, contentType, bytes);
          r.headers.push_back({"Content-Encoding", coding.header});
          r.chunked = firstByteAlone;
          r.first_chunk = firstByteAlone ? 1 : 0;
          return r;
        };
        env.server().on("/ad/get/", reply("application/json; charset=utf-8"));
        auto r = env.run({"ad", "get"});
        EXPECT_EQ(r.status, 0) << what << ": ad get";
        EXPECT_EQ(r.err, "") << what << ": ad get";
        EXPECT_TRUE(r.out == "{\n  \"list\": [\n    {\n      \"ad_id\": \"7\",\n      \"ad_name\": \"" + name +
                                 "\"\n    }\n  ]\n}\n")
            << what << ": ad get printed " << r.out.size() << " bytes";

        std::filesystem::remove(out);
        env.server().on("/report/task/download/", reply("application/octet-stream"));
        r = env.run({"report", "task", "download", "--task-id=1", "--out=" + out});
        EXPECT_EQ(r.status, 0) << what << ": download";
        EXPECT_EQ(r.out, "") << what << ": download";
        EXPECT_EQ(r.err, "wrote " + std::to_string(size) + " bytes to " + out + "\n") << what << ": download";
        EXPECT_TRUE(slurp(out) == body) << what << ": the file holds " << slurp(out).size() << " bytes";
      }
    }
  }
}
INSTANTIATE_TEST_SUITE_P(ClientEncoding, EveryRoomSize, testing::ValuesIn(kCodings));

}  // namespace QZ_TU
