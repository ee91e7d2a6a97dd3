// Answers with a Content-Encoding come decoded: envelopes, downloads written to a file and
// plain fetches of a signed address alike, and byte counts are of the decoded bytes.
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

}  // namespace QZ_TU
