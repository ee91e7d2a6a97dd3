// The end of an answer that arrives in pieces: told as each piece comes, each byte looked at a
// bounded number of times however many pieces the answer comes in.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/json_scan.hpp"

namespace QZ_TU {

namespace scan = qz::json::scan;

// What the text so far is: one whole object or list, and nothing but white space after it.
bool wholeAnswer(std::string_view text) {
  const size_t last = text.find_last_not_of(" \t\r\n");
  return last != std::string_view::npos && (text[last] == '}' || text[last] == ']') && scan::document(text);
}

TEST(EndWatch, TellsAWholeDocumentAtEveryCut) {
  const std::string texts[] = {
      R"({"code":0,"data":{"id":"}"}})",
      R"(  [1,{"b":"\"]"},"\\"]  )" "\n",
      R"({"a":"x\\"})",
      R"({"a":"\u005d"})",
      "{\"a\":\"\x01\"}",  // a control character in a text: never a document
      R"({"a":1])",        // brackets that do not pair
      R"({} x)",
      R"({}{})",
      R"("text")",
      "12",
      "[[[]]]\r\n",
      "   ",
  };
  for (const std::string& text : texts) {
    // One byte a piece, then two pieces cut at every place.
    scan::EndWatch bytewise;
    for (size_t n = 1; n <= text.size(); ++n)
      EXPECT_EQ(bytewise.whole(std::string_view(text).substr(0, n)), wholeAnswer(text.substr(0, n))) << text << " @" << n;
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      scan::EndWatch watch;
      EXPECT_EQ(watch.whole(std::string_view(text).substr(0, cut)), wholeAnswer(text.substr(0, cut))) << text << " @" << cut;
      EXPECT_EQ(watch.whole(text), wholeAnswer(text)) << text << " cut at " << cut;
    }
  }
}

// An answer of 16 MB in 4,000 pieces that each end in '}': the watch looks at its bytes about
// twice in all (once following the brackets, once checking the whole at the close).
TEST(EndWatch, LooksAtEachByteABoundedNumberOfTimes) {
  std::string text = R"({"code":0,"data":{"list":[)";
  const std::string row = R"({"id":"1","name":"a \"quoted\" {name}","tags":["x","y"]})";
  while (text.size() < (size_t{16} << 20)) text += row + ",";
  text.back() = ']';
  text += "}}";
  scan::EndWatch watch;
  size_t pieces = 0;
  for (size_t at = 0; at < text.size();) {
    size_t next = text.find('}', std::min(text.size() - 1, at + 4096)) + 1;
    EXPECT_EQ(watch.whole(std::string_view(text).substr(0, next)), next == text.size());
    at = next;
    ++pieces;
  }
  EXPECT_GT(pieces, 3000u);
  EXPECT_LE(watch.looked(), 2 * text.size());
}

}  // namespace QZ_TU
