// Checks on the multipart uploads that reach the fake platform, shared by the upload tests.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/cases.hpp"
#include "support/fake_quazel.hpp"

namespace qz::test {

// md5("hello"), computed independently of the program.
inline constexpr const char* kHelloMD5 = "5d41402abc4b2a76b9719d911017c592";

struct FilePartExpect {
  std::string field, filename, content;
};

// A POST multipart form whose text parts are exactly `fields` and whose last and only file
// part is `file`.
inline void expectMultipart(const Request& req, const std::map<std::string, std::string>& fields,
                            const FilePartExpect& file) {
  EXPECT_EQ(req.method, "POST");
  EXPECT_TRUE(req.header("Content-Type").starts_with("multipart/form-data; boundary=")) << req.header("Content-Type");
  EXPECT_EQ(req.header("Access-Token"), "test-token-0001");
  std::map<std::string, std::string> got;
  int fileParts = 0;
  for (const auto& p : req.parts) {
    if (p.filename.empty()) got[p.name] = p.content;
    else ++fileParts;
  }
  EXPECT_EQ(got, fields);
  ASSERT_EQ(fileParts, 1);
  ASSERT_FALSE(req.parts.empty());
  const Part& f = req.parts.back();  // fields come first, the file last
  EXPECT_EQ(f.name, file.field);
  EXPECT_EQ(f.filename, file.filename);
  EXPECT_EQ(f.content, file.content);
  EXPECT_EQ(f.content_type, "application/octet-stream");
}

// A POST with a JSON body (compared byte for byte).
inline void expectJSONPost(const Request& req, const std::string& body) {
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.header("Content-Type"), "application/json");
  EXPECT_TRUE(req.parts.empty());
  EXPECT_EQ(req.body, body);
}

// For command cases: an upload to `path` as a multipart form of exactly these text fields, in
// this order, followed by the one file part (sent as application/octet-stream).
inline Sent multipartPost(const std::string& path, const std::vector<std::pair<std::string, std::string>>& fields,
                          const FilePartExpect& file) {
  std::vector<Part> parts;
  for (const auto& [name, value] : fields) parts.push_back({name, "", "", value});
  parts.push_back({file.field, file.filename, "application/octet-stream", file.content});
  return {.method = "POST", .path = path, .parts = parts};
}

// For command cases: a POST to `path` with this JSON body, byte for byte.
inline Sent jsonPost(const std::string& path, const std::string& body) {
  return {.method = "POST", .path = path, .body = body, .content_type = "application/json"};
}

}  // namespace qz::test
