// The one upload routine and its variants: the signature worked out by the routine or carried
// in the fields, and the wording of a file that does not open.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/client.hpp"
#include "core/upload.hpp"
#include "support/runner.hpp"

using namespace qz::test;

namespace QZ_TU {

// Every case uploads the same field {"id", "1"} under the file field "file". A success must send
// the fields in order, then the file part last. A failure must return an error and send nothing.
TEST(UploadVariant, SignatureAndOpenFailureWording) {
  TempDir dir;
  const std::string path = dir.file("skus.csv", "sku\n1\n");
  const std::string missing = (dir.path() / "none.csv").string();
  struct Case {
    std::string name, path;
    std::optional<qz::core::UploadSignature> sign;
    std::string openName;
    qz::core::FormFields wantFields;  // in the order sent
    std::string err;                  // "" when the upload is sent
  };
  const std::string notFound = "open " + missing + ": no such file or directory";
  // When openName is empty, the outer prefix of an open failure names the path. When it is set,
  // that name replaces the path, while the inner text keeps the real path. A computed signature
  // fails earlier, while reading the file for its digest.
  const Case cases[] = {
      {"computed signature", path, qz::core::UploadSignature{"sig", ""}, "",
       {{"id", "1"}, {"sig", "e9f0ac54326d8f3ba0ee6408ff86a470"}}, ""},
      {"given signature", path, qz::core::UploadSignature{"sig", "abc"}, "", {{"id", "1"}, {"sig", "abc"}}, ""},
      {"signature carried in the fields", path, std::nullopt, "file", {{"id", "1"}}, ""},
      {"missing file", missing, std::nullopt, "", {}, "open " + missing + ": " + notFound},
      {"missing file, own name", missing, std::nullopt, "profile_image", {}, "open profile_image: " + notFound},
      {"missing file, computed signature", missing, qz::core::UploadSignature{"sig", ""}, "", {},
       "compute MD5 of " + missing + ": " + notFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FakeQuazel server;
    server.on("/x/upload/", Reply::ok(R"({"id":"9"})"));
    qz::core::Client client(server.baseURL(), kTestToken);
    // An UploadSignature with an empty value has its value computed by the routine, one with a
    // value is sent as given, and nullopt adds no signature field.
    auto r = qz::core::uploadLocalFile(client, "/x/upload/", {{"id", "1"}}, "file", c.path, c.sign, c.openName);
    if (!c.err.empty()) {
      ASSERT_FALSE(r);
      EXPECT_EQ(r.error().text(), c.err);
      EXPECT_TRUE(server.requests().empty());
      continue;
    }
    ASSERT_TRUE(r) << r.error().text();
    EXPECT_EQ(*r, R"({"id":"9"})");
    auto req = server.only();
    // The +1 is the file part, which follows all form fields.
    ASSERT_EQ(req.parts.size(), c.wantFields.size() + 1);
    for (size_t i = 0; i < c.wantFields.size(); ++i) {
      EXPECT_EQ(req.parts[i].name, c.wantFields[i].first);
      EXPECT_EQ(req.parts[i].content, c.wantFields[i].second);
    }
    EXPECT_EQ(req.parts.back().name, "file");
    // The part's filename is the path's base name even when openName is "file".
    EXPECT_EQ(req.parts.back().filename, "skus.csv");
    EXPECT_EQ(req.parts.back().content, "sku\n1\n");
  }
}

}  // namespace
