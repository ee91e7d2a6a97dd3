#include "core/md5.hpp"
#include "core/upload.hpp"

#include <string>

#include <gtest/gtest.h>

#include "support/runner.hpp"

namespace qz::md5 {
namespace QZ_TU {

TEST(MD5, DigestsFilesAndReportsOpeningErrors) {
  test::TempDir dir;
  auto fileMD5 = [](const std::string& path, std::string_view openPrefix = {}, std::string_view readPrefix = {}) {
    return core::LocalFile(path).md5(openPrefix, readPrefix);
  };
  EXPECT_EQ(fileMD5(dir.file("empty", "")).value_or("?"), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(fileMD5(dir.file("abc", "abc")).value_or("?"), "900150983cd24fb0d6963f7d28e17f72");
  const std::string big(200 * 1024 + 7, 'z');  // more than one read
  EXPECT_EQ(fileMD5(dir.file("big", big)).value_or("?"), "4a2a7a5dfe7e4e98fbe87b7d3270dff3");

  const std::string missing = (dir.path() / "missing.bin").string();
  auto r = fileMD5(missing);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().text(), "open " + missing + ": no such file or directory");
  auto wrapped = fileMD5(missing, "open file", "read file");
  ASSERT_FALSE(wrapped);
  EXPECT_EQ(wrapped.error().text(), "open file: open " + missing + ": no such file or directory");
  auto folder = fileMD5(dir.path().string(), "open file", "read file");
  ASSERT_FALSE(folder);
  EXPECT_EQ(folder.error().text(), "read file: read " + dir.path().string() + ": is a directory");
}

}  // namespace
}  // namespace qz::md5
