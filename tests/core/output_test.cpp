#include "core/output.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io.hpp"
#include "core/page.hpp"

namespace json = qz::json;
namespace output = qz::output;

namespace QZ_TU {

// Captures both streams for the length of a test.
class Output : public ::testing::Test {
 protected:
  void SetUp() override {
    qz::io::install(&cap_);
    qz::io::resetRun();
  }
  void TearDown() override {
    qz::io::install(nullptr);
  }
  qz::io::Capture cap_;
};

TEST_F(Output, PrintRawJSONReindentsWithoutReencoding) {
  struct Case {
    std::string raw, printed;
  };
  const std::vector<Case> cases = {
      {R"({"b":1,"a":[]})", "{\n  \"b\": 1,\n  \"a\": []\n}\n"},
      {R"({"id":1234567890123456789})", "{\n  \"id\": 1234567890123456789\n}\n"},
      {"null", "null\n"},
      {R"( {"s":"\u003c\/b\u003e","e":{ },"n":1.50})", "{\n  \"s\": \"\\u003c\\/b\\u003e\",\n  \"e\": {},\n  \"n\": 1.50\n}\n"},
  };
  for (const auto& c : cases) {
    cap_.out.clear();
    auto st = output::PrintRawJSON(c.raw);
    ASSERT_TRUE(st) << c.raw << ": " << st.error().text();
    EXPECT_EQ(cap_.out, c.printed) << c.raw;
  }
}

TEST_F(Output, PrintRawJSONOfInvalidInputWritesNothing) {
  struct Case {
    std::string raw, error;
  };
  const std::vector<Case> cases = {
      {"", "unexpected end of JSON input"},
      {"{\"a\":", "unexpected end of JSON input"},
      {"{x}", "invalid character 'x' looking for beginning of object key string"},
  };
  for (const auto& c : cases) {
    auto st = output::PrintRawJSON(c.raw);
    ASSERT_FALSE(st) << c.raw;
    EXPECT_EQ(st.error().text(), c.error);
  }
  EXPECT_EQ(cap_.out, "");
  EXPECT_EQ(cap_.err, "");
}

// A document larger than the writer's buffer comes out in pieces that join to the indented
// text; an error at its very end still leaves nothing written.
TEST_F(Output, PrintRawJSONOfALargeDocument) {
  std::string doc = "[";
  for (int i = 0; i < 5000; ++i) doc += (i ? "," : "") + std::string(R"({"id":"7012345678901234567","v":[1.50,{}], "s":"a\"b"})");
  doc += "]";
  ASSERT_GT(doc.size(), 2 * json::kIndentChunk);
  ASSERT_TRUE(output::PrintRawJSON(doc));
  EXPECT_EQ(cap_.out, *json::indent(doc) + "\n");
  cap_.out.clear();
  doc.back() = ',';
  EXPECT_EQ(output::PrintRawJSON(doc).error().text(), "unexpected end of JSON input");
  EXPECT_EQ(cap_.out, "");
}

TEST_F(Output, PrintJSONIndentsAndLeavesHTMLAlone) {
  ASSERT_TRUE(output::PrintJSON(json::Node::fromString("<b>x & y</b>")));
  EXPECT_EQ(cap_.out, "\"<b>x & y</b>\"\n");
  cap_.out.clear();
  json::Node o = json::Node::object();
  o.set("path", json::Node::fromString("/tmp/a&b"));
  o.set("bytes", json::Node::fromInt(12));
  o.set("list", json::Node::array());
  ASSERT_TRUE(output::PrintJSON(o));
  EXPECT_EQ(cap_.out, "{\n  \"path\": \"/tmp/a&b\",\n  \"bytes\": 12,\n  \"list\": []\n}\n");
}

TEST_F(Output, PagingLine) {
  output::PrintPaging(qz::core::PageInfo{.page = 1, .page_size = 10, .total_number = 25, .total_page = 3});
  EXPECT_EQ(cap_.err, "page 1/3 (total=25, page_size=10)\n");
  EXPECT_EQ(cap_.out, "");
}

TEST(OutputTruncate, CutsBytes) {
  struct Case {
    std::string in;
    size_t n;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"abcdef", 5, "abcd…"},
      {"abcde", 5, "abcde"},
      {"", 3, ""},
      {"ab", 1, "…"},
      {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 4, "\xe6\x97\xa5…"},
      {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", 9, "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"},
  };
  for (const auto& c : cases) EXPECT_EQ(output::Truncate(c.in, c.n), c.out) << c.in << " " << c.n;
}

}  // namespace
