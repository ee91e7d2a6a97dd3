#include "core/gofmt.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace gofmt = qz::gofmt;
namespace json = qz::json;

namespace QZ_TU {

TEST(Gofmt, FloatVerbs) {
  struct Case {
    const char* format;
    double v;
    std::string out;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      {"%g", 20, "20"},
      {"%g", 1500.5, "1500.5"},
      {"%g", 0.25, "0.25"},
      {"%g", 1e6, "1e+06"},
      {"%g", 1.5e-05, "1.5e-05"},
      {"%g", 0.0001, "0.0001"},
      {"%g", 123456, "123456"},
      {"%g", 1234567, "1.234567e+06"},
      {"%g", 1e21, "1e+21"},
      {"%g", 1e100, "1e+100"},
      {"%g", 0.1 + 0.2, "0.30000000000000004"},
      {"%g", 0, "0"},
      {"%g", -0.0, "-0"},
      {"%g", 5e-324, "5e-324"},
      {"%g", inf, "+Inf"},
      {"%g", -inf, "-Inf"},
      {"%g", std::nan(""), "NaN"},
      {"%v", 1e6, "1e+06"},
      {"%v", 100, "100"},
      {"%v", 12345678901234567890.0, "1.2345678901234567e+19"},
      {"%.3g", 1234.5678, "1.23e+03"},
      {"%.3g", 100, "100"},
      {"%.3g", 1.5, "1.5"},
      {"%.3g", 0, "0"},
      {"%G", 1e-7, "1E-07"},
      {"%f", 1, "1.000000"},
      {"%.2f", 3.14159, "3.14"},
      {"%.2f", 2.675, "2.67"},
      {"%.2f", 1e21, "1000000000000000000000.00"},
      {"%.0f", 0.5, "0"},
      {"%.0f", 1.5, "2"},
      {"%.1f", -0.04, "-0.0"},
      {"%.1f%%", 12.34, "12.3%"},
      {"%08.3f", 3.14159, "0003.142"},
      {"%08.3f", -3.14159, "-003.142"},
      {"%+.1f", 2, "+2.0"},
      {"% .1f", 2, " 2.0"},
      {"%8.2f|", 3.14159, "    3.14|"},
      {"%-8.2f|", 3.14159, "3.14    |"},
      {"%e", 1234.5678, "1.234568e+03"},
      {"%.2E", 0.000123, "1.23E-04"},
      {"%.0e", 5, "5e+00"},
      {"%e", 1e100, "1.000000e+100"},
      {"%05.1f", inf, " +Inf"},
      {"%d", 1.5, "%!d(float64=1.5)"},
  };
  for (const auto& c : cases) EXPECT_EQ(gofmt::sprintf(c.format, c.v), c.out) << c.format << " " << c.v;
}

TEST(Gofmt, IntegerVerbs) {
  struct Case {
    std::string got, want;
  };
  const std::vector<Case> cases = {
      {gofmt::sprintf("%d", 42), "42"},
      {gofmt::sprintf("%5d|", 42), "   42|"},
      {gofmt::sprintf("%-5d|", 42), "42   |"},
      {gofmt::sprintf("%05d", -42), "-0042"},
      {gofmt::sprintf("%+d", 5), "+5"},
      {gofmt::sprintf("% d", 5), " 5"},
      {gofmt::sprintf("%.3d", 7), "007"},
      {gofmt::sprintf("%d", std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
      {gofmt::sprintf("%d", std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
      {gofmt::sprintf("%x %X %#x %o %b", 255, 255, 255, 8, 5), "ff FF 0xff 10 101"},
      {gofmt::sprintf("%c%c", 0xE9, 0x65E5), "\xc3\xa9\xe6\x97\xa5"},
      {gofmt::sprintf("%q", 120), "'x'"},
      {gofmt::sprintf("%q", 39), R"('\'')"},
      {gofmt::sprintf("%U", 0x1F600), "U+1F600"},
      {gofmt::sprintf("%v", static_cast<size_t>(3)), "3"},
      {gofmt::sprintf("%s", 5), "%!s(int=5)"},
      {gofmt::sprintf("%t", 1), "%!t(int=1)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Gofmt, StringBoolAndListVerbs) {
  struct Case {
    std::string got, want;
  };
  const std::vector<std::string> strs = {"a", "b c"};
  const std::vector<int64_t> ints = {1, -2};
  const std::vector<double> floats = {1.5, 1e6};
  const std::vector<std::string> none;
  const std::string hello = "h\xc3\xa9llo";  // 5 characters, 6 bytes
  const std::vector<Case> cases = {
      {gofmt::sprintf("%-30s|", hello), hello + std::string(25, ' ') + "|"},
      {gofmt::sprintf("%8s|", "\xe6\x97\xa5\xe6\x9c\xac"), "      \xe6\x97\xa5\xe6\x9c\xac|"},
      {gofmt::sprintf("%-3s|", "toolong"), "toolong|"},
      {gofmt::sprintf("%.2s", "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"), "\xe6\x97\xa5\xe6\x9c\xac"},
      {gofmt::sprintf("%s=%v", "k", std::string("v")), "k=v"},
      {gofmt::sprintf("%x % X", "hi", "hi"), "6869 68 69"},
      {gofmt::sprintf("%t %v %6t|", true, false, true), "true false   true|"},
      {gofmt::sprintf("%v", strs), "[a b c]"},
      {gofmt::sprintf("%q", strs), R"(["a" "b c"])"},
      {gofmt::sprintf("%v %d", ints, ints), "[1 -2] [1 -2]"},
      {gofmt::sprintf("%v", floats), "[1.5 1e+06]"},
      {gofmt::sprintf("%v", none), "[]"},
      {gofmt::sprintf("%d", strs), "[%!d(string=a) %!d(string=b c)]"},
      {gofmt::sprintf("%d", "x"), "%!d(string=x)"},
      {gofmt::sprintf("%d"), "%!d(MISSING)"},
      {gofmt::sprintf("%s", "a", 1), "a%!(EXTRA int=1)"},
      {gofmt::sprintf("%z", 1), "%!z(int=1)"},
      {gofmt::sprintf("100%%"), "100%"},
      {gofmt::sprintf("50%"), "50%!(NOVERB)"},
      {gofmt::sprintf("%w", "boom"), "boom"},
      {gofmt::sprintf("%*d|%-*d|", 4, 7, 3, 8), "   7|8  |"},
      {gofmt::sprintf("%.*f", 1, 2.25), "2.2"},
      {gofmt::sprintf("%#v", "q"), "\"q\""},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(Gofmt, QuoteAsGo) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {"plain", R"("plain")"},
      {"a\"b\\c", R"("a\"b\\c")"},
      {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
      {std::string("\x00\x01\x7f", 3), R"("\x00\x01\x7f")"},
      {"h\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80", "\"h\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80\""},
      {"ab\xff", R"("ab\xff")"},
      {"cut\xe6\x97", R"("cut\xe6\x97")"},
      {"\xc2\xa0", R"("\u00a0")"},
      {"\xc2\x85", R"("\u0085")"},
      {"a\xe2\x80\x8d" "b", R"("a\u200db")"},
      {"\xee\x80\x80", R"("\ue000")"},
      {"\xf4\x8f\xbf\xbf", R"("\U0010ffff")"},
      {"'", R"("'")"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gofmt::q(c.in), c.out) << c.in;
    EXPECT_EQ(gofmt::sprintf("%q", c.in), c.out) << c.in;
  }
  EXPECT_EQ(gofmt::sprintf("%+q", "h\xc3\xa9"), R"("h\u00e9")");
  EXPECT_EQ(gofmt::sprintf("%#q", "ab"), "`ab`");
  EXPECT_EQ(gofmt::sprintf("%8q|", "a"), "     \"a\"|");
}

TEST(Gofmt, GenericJSONValues) {
  struct Case {
    std::string json, v;
  };
  const std::vector<Case> cases = {
      {R"({"c":null,"b":["x","y"],"a":1})", "map[a:1 b:[x y] c:<nil>]"},
      {R"({"m":{"z":true,"y":1500.5},"e":{},"l":[]})", "map[e:map[] l:[] m:map[y:1500.5 z:true]]"},
      {R"({"a":1,"a":2})", "map[a:2]"},
      {R"({"B":1,"a":2,"_":3})", "map[B:1 _:3 a:2]"},
      {"12345678901234567890", "1.2345678901234567e+19"},
      {"20", "20"},
      {"1e6", "1e+06"},
      {"1.5e-05", "1.5e-05"},
      {"0.25", "0.25"},
      {R"("text")", "text"},
      {"null", "<nil>"},
      {"true", "true"},
      {R"([{"k":"v"},[1,2]])", "[map[k:v] [1 2]]"},
      {R"({"m":{"b":1,"a":2,"b":3},"m":{"z":[],"y":{"k":1,"k":null}}})", "map[m:map[y:map[k:<nil>] z:[]]]"},
      {"[1E2,-0,1.5e300,1e-7,0.000001,123456789012345678901,-1.5E-300]",
       "[100 -0 1.5e+300 1e-07 1e-06 1.2345678901234568e+20 -1.5e-300]"},
      {R"("tab\there \"q\" back\\slash \u00e9\ud83d\ude00 lone\ud800 \/ <&>")",
       "tab\there \"q\" back\\slash \u00e9\U0001F600 lone\uFFFD / <&>"},
      {R"({"\u0062":1,"a":2,"ab":3,"\u00e9":4,"z":5,"a\u0061":6})", "map[a:2 aa:6 ab:3 b:1 z:5 \u00e9:4]"},
      {R"({"a":1,"\u0061":2})", "map[a:2]"},
      {R"({ "b" : [ 1 , { } , [ ] ] , "a" : { "d" : [ "x" ] , "c" : null } })",
       "map[a:map[c:<nil> d:[x]] b:[1 map[] []]]"},
      {R"([{"b":[1],"a":{"d":[2],"c":{"f":[3],"e":4}}},{"x":{}},[[{"q":[]}]]])",
       "[map[a:map[c:map[e:4 f:[3]] d:[2]] b:[1]] map[x:map[]] [[map[q:[]]]]]"},
  };
  // A value prints alike as a node and as a generic value read through its text.
  for (const auto& c : cases) {
    auto n = json::parse(c.json);
    ASSERT_TRUE(n) << c.json;
    EXPECT_EQ(gofmt::v(*n), c.v) << c.json;
    EXPECT_EQ(gofmt::sprintf("%v", *n), c.v) << c.json;
    auto any = json::decode<json::Any>(c.json);
    ASSERT_TRUE(any) << c.json;
    EXPECT_EQ(gofmt::v(*any), c.v) << c.json;
    EXPECT_EQ(gofmt::sprintf("%v", json::Node::raw(c.json)), c.v) << c.json;
  }
  const json::Any any = *json::decode<json::Any>(R"({"b":"x","a":[true]})");
  EXPECT_EQ(gofmt::sprintf("<%v>", any), "<map[a:[true] b:x]>");
  EXPECT_EQ(gofmt::sprintf("%q|%d", any, json::Any{}), R"(map["a":[%!q(bool=true)] "b":"x"]|%!d(<nil>))");
  EXPECT_EQ(gofmt::v(json::Node::object()), "map[]");
  EXPECT_EQ(gofmt::sprintf("%q", *json::parse(R"({"k":["a"]})")), R"(map["k":["a"]])");
  EXPECT_EQ(gofmt::sprintf("%d", json::Node::null()), "%!d(<nil>)");
  EXPECT_EQ(gofmt::v(json::Node::raw(R"({"b":1,"a":"x"})")), "map[a:x b:1]");
}

TEST(Gofmt, SingleVerbHelpers) {
  EXPECT_EQ(gofmt::g(1e6), "1e+06");
  EXPECT_EQ(gofmt::g(1500.5), "1500.5");
  EXPECT_EQ(gofmt::t(true), "true");
  EXPECT_EQ(gofmt::t(false), "false");
  EXPECT_EQ(gofmt::sprintf("%-4s|", "\xe6\x97\xa5\xe6\x9c\xac"), "\xe6\x97\xa5\xe6\x9c\xac  |");
  EXPECT_EQ(gofmt::sprintf("%4s|", "ab"), "  ab|");
  EXPECT_EQ(gofmt::sprintf("%-3s|", "toolong"), "toolong|");
  EXPECT_EQ(gofmt::runeCount("a\xc3\xa9\xff"), 3u);
}

TEST(Gofmt, FormatFloatAsStrconv) {
  struct Case {
    double v;
    char fmt;
    int prec;
    std::string out;
  };
  const std::vector<Case> cases = {
      {1e21, 'f', -1, "1000000000000000000000"},
      {1e-6, 'f', -1, "0.000001"},
      {0.1, 'f', -1, "0.1"},
      {-2.5, 'f', -1, "-2.5"},
      {0, 'e', -1, "0e+00"},
      {1.7976931348623157e308, 'g', -1, "1.7976931348623157e+308"},
      {1234.5678, 'e', 2, "1.23e+03"},
      {0.000012345, 'g', 3, "1.23e-05"},
      {123456789, 'g', -1, "1.23456789e+08"},
      {0.5, 'f', 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(gofmt::formatFloat(c.v, c.fmt, c.prec), c.out) << c.v;
}

}  // namespace
