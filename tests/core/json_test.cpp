/*
 * Tests the qz::json reader, writer and record binder, holding its error texts, string decoding,
 * number formatting and escaping to what Go's encoding/json gives. Records declared in jsontest
 * with the QZ_JSON macro family go through json::decode or decodeInto to fill a struct, and
 * through marshal, tryMarshal or marshalIndent to write one. The lower-level tests read text with
 * json::parse into a Node tree, then encode, indent, compact or normalize it. Both helpers reduce
 * a result to "<ok>" or its error text, so each table row compares just one string.
 */
#include "core/json.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace json = qz::json;

namespace jsontest {

// Smallest record: Outer uses it as a list element, an optional and a map value, so its errors
// show up nested inside Outer's.
struct Inner {
  std::string id;
  int64_t n = 0;
};
// Encoding writes keys in the order listed here, as the marshalIndent check of Inner shows ("id"
// before "n").
QZ_JSON(Inner, id, n)

struct Outer {
  std::string name;
  bool on = false;
  int64_t count = 0;
  double rate = 0;
  // Unsigned 32-bit: decoding range-checks it, so both -1 and 4294967296 fail.
  uint32_t small = 0;
  std::vector<Inner> list;
  std::optional<Inner> one;
  std::optional<bool> flag;
  // Keeps 0 apart from absent: an explicit 0 leaves it engaged, while a missing key or null leaves
  // it disengaged.
  std::optional<int64_t> maybe;
  // Written in std::map order, so keys come out sorted whatever order they were inserted in.
  std::map<std::string, Inner> by_key;
  // Holds the member's source bytes verbatim when decoded, including a null as "null". Marshal
  // writes them compacted, and an empty Raw is written as null.
  json::Raw raw;
  // Accepts either a number or a string and keeps its text in value, so 21-digit integers survive.
  // An object is rejected.
  json::FlexID fid;
  // Generic value: duplicates resolve to the last one and keys are written sorted. An Any left
  // unset is empty and writes null.
  json::Any any;
  std::vector<std::string> tags;
};
// No field here has an omit option, so an unset Outer still writes every key, each in its empty
// form.
QZ_JSON(Outer, name, on, count, rate, small, list, one, flag, maybe, by_key, raw, fid, any, tags)

// Two fields whose keys differ only in case.
struct CaseKeys {
  std::string ad;
  std::string AD;
};
// List order decides folded matches: ad is listed first, so a key that folds to both names fills
// ad.
QZ_JSON(CaseKeys, ad, AD)

struct Mixed {
  std::string id;
  std::string note;
  // Marked kOmitEmpty, yet a set false is still written: omission looks at whether the optional is
  // engaged, not at its value.
  std::optional<bool> enabled;
  std::optional<int64_t> limit;
  std::vector<std::string> ids;
  json::Raw extra;
};
// Explicit keys with options: note, enabled, ids and extra are dropped when empty, while id and
// limit are written even when empty. An unset limit appears as null.
QZ_JSON_FIELDS(Mixed, QZ_JSON_KEY("id", id), QZ_JSON_KEY("note", note, json::kOmitEmpty),
               QZ_JSON_KEY("enabled", enabled, json::kOmitEmpty), QZ_JSON_KEY("limit", limit),
               QZ_JSON_KEY("ids", ids, json::kOmitEmpty), QZ_JSON_KEY("extra", extra, json::kOmitEmpty))

// One record for each way of declaring one.
struct Listed {
  std::string id;
};
QZ_JSON(Listed, id)
struct Omitting {
  std::string id;
};
QZ_JSON_OMITEMPTY(Omitting, id)
struct Keyed {
  std::string id;
};
QZ_JSON_FIELDS(Keyed, QZ_JSON_KEY("id", id))
struct Packaged {
  std::string id;
};
// The second argument is the type name reported when Packaged is the target type. Errors about one
// of its fields still call it Packaged.
QZ_JSON_NAMED_FIELDS(Packaged, "pkg.Packaged", QZ_JSON_KEY("id", id))
struct Holding {
  Packaged p;
};
QZ_JSON(Holding, p)
struct Derived : Keyed {};
// Derived reuses Keyed's field list but reports its own name in errors. DerivedAgain below shows
// that the reuse chains.
QZ_JSON_LIKE(Derived, Keyed)
struct DerivedAgain : Derived {};
QZ_JSON_LIKE(DerivedAgain, Derived)
struct Fieldless {};
// A record with no fields still demands an object: an array fails with its name.
QZ_JSON_FIELDS(Fieldless)

}  // namespace jsontest

namespace QZ_TU {

using jsontest::CaseKeys;
using jsontest::Mixed;
using jsontest::Outer;

// The text of the error decoding `text` into a T gives, "<ok>" when it decodes.
template <class T>
std::string errorDecoding(std::string_view text) {
  auto r = json::decode<T>(text);
  // A plain std::string result lets table rows hold a function pointer per record type, as
  // EveryDeclarationNamesItsRecord does.
  return r ? std::string("<ok>") : r.error().text();
}

// Stops at the syntax layer: only parse runs, so any error is a grammar error and never a binding
// error.
std::string errorOf(std::string_view text) {
  auto r = json::parse(text);
  return r ? std::string("<ok>") : r.error().text();
}

// Each text covers one grammar path: all four kinds of white space around a value, scalar
// top-level values, signed and capital exponents, mixed nesting, and string escapes including a
// surrogate pair and an escaped slash.
TEST(JsonParse, AcceptsValidDocuments) {
  for (std::string_view text : {"{\"a\":1}", "[]", " \t\r\n null \n", "\"x\"", "-0.5e+10", "0", "1E-2",
                                "[1,[2,{}],{\"k\":[true,false,null]}]", "\"\\u00e9\\ud83d\\ude00\\/\""}) {
    EXPECT_EQ(errorOf(text), "<ok>") << text;
  }
}

// Running out inside an object, array or string gives "unexpected end of JSON input". Running out
// inside a number, an escape or a true/false/null literal reports a space as the character
// instead, as "-", "1." and "tru" show. "01" ends its number at the 0, so the 1 comes after the
// top-level value.
TEST(JsonParse, RejectsWithTheDecodersMessages) {
  struct Case {
    std::string text, error;
  };
  const std::vector<Case> cases = {
      {"", "unexpected end of JSON input"},
      {"   ", "unexpected end of JSON input"},
      {"{", "unexpected end of JSON input"},
      {"[1,", "unexpected end of JSON input"},
      {"{\"a\"", "unexpected end of JSON input"},
      {"\"abc", "unexpected end of JSON input"},
      {"x", "invalid character 'x' looking for beginning of value"},
      {"{\"a\" 1}", "invalid character '1' after object key"},
      {"{\"a\":1 \"b\":2}", "invalid character '\"' after object key:value pair"},
      {"[1 2]", "invalid character '2' after array element"},
      {"{} x", "invalid character 'x' after top-level value"},
      {"01", "invalid character '1' after top-level value"},
      {"\"a\nb\"", "invalid character '\\n' in string literal"},
      {"\"a\tb\"", "invalid character '\\t' in string literal"},
      {"-", "invalid character ' ' in numeric literal"},
      {"-a", "invalid character 'a' in numeric literal"},
      {"1.", "invalid character ' ' after decimal point in numeric literal"},
      {"1.x", "invalid character 'x' after decimal point in numeric literal"},
      {"1e", "invalid character ' ' in exponent of numeric literal"},
      {"1e+x", "invalid character 'x' in exponent of numeric literal"},
      {"tru", "invalid character ' ' in literal true (expecting 'e')"},
      {"nul1", "invalid character '1' in literal null (expecting 'l')"},
      {"fals", "invalid character ' ' in literal false (expecting 'e')"},
      {"{,}", "invalid character ',' looking for beginning of object key string"},
      {"{\"a\":1,}", "invalid character '}' looking for beginning of object key string"},
      {"[1,]", "invalid character ']' looking for beginning of value"},
      {"\"\\x\"", "invalid character 'x' in string escape code"},
      {"\"\\", "invalid character ' ' in string escape code"},
      {"\"\\u12g4\"", "invalid character 'g' in \\u hexadecimal character escape"},
      {"'a'", "invalid character '\\'' looking for beginning of value"},
      {"\xc3\xa9", "invalid character '\xc3\x83' looking for beginning of value"},
      {"\x01", "invalid character '\\x01' looking for beginning of value"},
      {"\x85", "invalid character '\\u0085' looking for beginning of value"},
      {"[\\]", "invalid character '\\\\' looking for beginning of value"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf(c.text), c.error) << c.text;
}

TEST(JsonParse, NestingDepthIsLimited) {
  // kMaxDepth open brackets still parse. The next one fails at the '[' that crosses the limit,
  // before the missing closers are ever reached.
  const size_t max = json::kMaxDepth;
  EXPECT_EQ(errorOf(std::string(max, '[') + std::string(max, ']')), "<ok>");
  EXPECT_EQ(errorOf(std::string(max + 1, '[') + std::string(max + 1, ']')), "invalid character '[' exceeded max depth");
  // Objects count toward the same depth: the outer '[' plus kMaxDepth '{' is one level too many.
  // Although the text is unterminated, the depth error is reported first.
  std::string objects = "[";
  for (size_t i = 0; i < max; ++i) objects += "{\"a\":";
  EXPECT_EQ(errorOf(objects), "invalid character '{' exceeded max depth");
}

// Malformed UTF-16 escapes and malformed raw bytes are replaced rather than rejected. A lone
// surrogate gives one replacement, and a character following it is kept as is. Bytes that don't
// form valid UTF-8 give one replacement each: three bytes give three replacements.
TEST(JsonParse, DecodesStringsAsGoDoes) {
  struct Case {
    std::string text, decoded;
  };
  const std::vector<Case> cases = {
      {R"("\ud83d\ude00")", "\xf0\x9f\x98\x80"},
      {R"("\ud83d")", "\xef\xbf\xbd"},
      {R"("\ude00x")", "\xef\xbf\xbdx"},
      {R"("\ud83d\u0041")", "\xef\xbf\xbd" "A"},
      {R"("\ud83d\ud83d\ude00")", "\xef\xbf\xbd\xf0\x9f\x98\x80"},
      {"\"a\xff\xc3\"", "a\xef\xbf\xbd\xef\xbf\xbd"},
      {"\"\xed\xa0\x80\"", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
      {R"("\u0000")", std::string("\0", 1)},
      {"\"h\xc3\xa9\"", "h\xc3\xa9"},
  };
  for (const auto& c : cases) {
    auto n = json::parse(c.text);
    ASSERT_TRUE(n) << c.text << ": " << n.error().text();
    EXPECT_EQ(n->kind, json::Kind::String);
    // For a String node, text holds the decoded value, not the quoted source literal.
    EXPECT_EQ(n->text, c.decoded) << c.text;
  }
}

// Objects keep their members in source order with duplicates included, numbers keep their literal
// text (1e3, 2.50, -0), and begin/end give each node's byte span in the source.
TEST(JsonParse, KeepsOrderDuplicatesLiteralsAndSpans) {
  const std::string src = R"({"b": [1, 2.50], "a": 1e3, "b": -0, "n": 12345678901234567890123})";
  auto n = json::parse(src);
  ASSERT_TRUE(n);
  ASSERT_EQ(n->members.size(), 4u);
  EXPECT_EQ(n->members[0].first, "b");
  EXPECT_EQ(n->members[1].first, "a");
  EXPECT_EQ(n->members[1].second.text, "1e3");
  EXPECT_EQ(n->find("b")->text, "-0");  // the last duplicate
  // An integer too large for any machine type still parses, because only its text is stored.
  EXPECT_EQ(n->find("n")->text, "12345678901234567890123");
  const json::Node& arr = n->members[0].second;
  // begin and end form a half-open byte range, so the span takes the brackets and inner spaces
  // verbatim.
  EXPECT_EQ(src.substr(arr.begin, arr.end - arr.begin), "[1, 2.50]");
  EXPECT_EQ(arr.items[1].text, "2.50");
  EXPECT_EQ(n->begin, 0u);
  EXPECT_EQ(n->end, src.size());
  // A missing key gives a null pointer, not an error.
  EXPECT_EQ(n->find("zz"), nullptr);
}

TEST(JsonEncode, EscapesStringsAsGo) {
  struct Case {
    std::string in, html, plain;
  };
  const std::vector<Case> cases = {
      {"a\"b\\c/", R"("a\"b\\c/")", R"("a\"b\\c/")"},
      {"\n\r\t", R"("\n\r\t")", R"("\n\r\t")"},
      {"\b\f", R"("\u0008\u000c")", R"("\u0008\u000c")"},
      {std::string("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")", R"("\u0000\u0001\u001f")"},
      {"<a&b>", R"("\u003ca\u0026b\u003e")", R"("<a&b>")"},
      {"\xe2\x80\xa8\xe2\x80\xa9", R"("\u2028\u2029")", R"("\u2028\u2029")"},
      {"x\xffy\xc3", R"("x\ufffdy\ufffd")", R"("x\ufffdy\ufffd")"},
      {"h\xc3\xa9\xe6\x97\xa5\x7f", "\"h\xc3\xa9\xe6\x97\xa5\x7f\"", "\"h\xc3\xa9\xe6\x97\xa5\x7f\""},
  };
  for (const auto& c : cases) {
    const json::Node n = json::Node::fromString(c.in);
    EXPECT_EQ(json::encode(n), c.html) << c.in;
    EXPECT_EQ(json::encode(n, {false, 0}), c.plain) << c.in;
  }
}

TEST(JsonEncode, CompactAndIndentedLayouts) {
  json::Node o = json::Node::object();
  o.set("b", json::Node::fromInt(1));
  o.set("a", json::Node::array());
  o.set("e", json::Node::object());
  // set returns a reference to the stored child, so the list can be filled in place after it is
  // inserted.
  json::Node& list = o.set("l", json::Node::array());
  list.push(json::Node::fromString("x"));
  list.push(json::Node::fromBool(false));
  list.push(json::Node::null());
  o.set("r", json::Node::raw("{ \"k\" : [ 1 , \"<\" ] }"));
  // A number node with empty text is written as 0.
  o.set("n", json::Node::fromNumber(""));
  EXPECT_EQ(json::encode(o), R"({"b":1,"a":[],"e":{},"l":["x",false,null],"r":{"k":[1,"\u003c"]},"n":0})");
  EXPECT_EQ(json::encode(o, {false, 2}),
            "{\n  \"b\": 1,\n  \"a\": [],\n  \"e\": {},\n  \"l\": [\n    \"x\",\n    false,\n    null\n  ],\n"
            "  \"r\": {\n    \"k\": [\n      1,\n      \"<\"\n    ]\n  },\n  \"n\": 0\n}");
  // Raw text that is not valid JSON is written as null rather than making encode fail.
  EXPECT_EQ(json::encode(json::Node::raw("not json")), "null");
  // Empty containers stay on one line even when indenting.
  EXPECT_EQ(json::encode(json::Node::object(), {true, 2}), "{}");
  // Raw text deeper down is laid out at its own depth.
  json::Node deep = json::Node::array();
  // push also returns a reference to the new child, so the object can be filled right after it is
  // added.
  deep.push(json::Node::object()).set("r", json::Node::raw(R"([ {} , [ ] , {"x" : 1} ])"));
  EXPECT_EQ(json::encode(deep, {false, 2}),
            "[\n  {\n    \"r\": [\n      {},\n      [],\n      {\n        \"x\": 1\n      }\n    ]\n  }\n]");
}

// Plain decimals run up to 1e20, and exponent form starts at 1e21. On the small side 1e-6 stays
// plain and 1e-7 switches to exponent form, with no zero padding in the exponent. Digits are the
// shortest that read back to the same double, so 0.1+0.2 shows all 17.
TEST(JsonEncode, FromDoubleFollowsTheEncodersFloatRules) {
  struct Case {
    double v;
    std::string text;
  };
  const std::vector<Case> cases = {
      {0, "0"},          {1, "1"},
      {1.5, "1.5"},      {-0.25, "-0.25"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},   {1.5e300, "1.5e+300"},
      {1e-6, "0.000001"}, {1e-7, "1e-7"},
      {1.25e-10, "1.25e-10"}, {123456789.125, "123456789.125"},
  };
  for (const auto& c : cases) EXPECT_EQ(json::Node::fromDouble(c.v).text, c.text) << c.v;
}

struct Volumes {
  std::string id;
  std::optional<double> volume;
  std::vector<double> ratios;
};
// Every field is omitted when empty, so a disengaged volume or an empty ratios list vanishes from
// the output.
QZ_JSON_OMITEMPTY(Volumes, id, volume, ratios)

// JSON has no NaN or infinity: encoding one fails as Go's encoder fails, wherever it sits.
TEST(JsonEncode, RefusesNumbersJSONCannotHold) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    Volumes value;
    std::string error;
  };
  const Case cases[] = {
      {{"a", std::nan(""), {}}, "json: unsupported value: NaN"},
      {{"b", inf, {}}, "json: unsupported value: +Inf"},
      {{"c", std::nullopt, {1.5, -inf}}, "json: unsupported value: -Inf"},
      {{"d", -inf, {std::nan("")}}, "json: unsupported value: -Inf"},  // the first one met
  };
  for (const auto& c : cases) {
    const auto r = json::tryMarshal(c.value);
    // When a row unexpectedly succeeds, the mismatch message shows the text that was written.
    EXPECT_EQ(r ? "<ok: " + *r + ">" : r.error().text(), c.error) << c.value.id;
  }
  // tryEncode applies the same finiteness check to a bare Node built from a NaN.
  auto node = json::tryEncode(json::Node::fromDouble(std::nan("")));
  EXPECT_EQ(node ? *node : node.error().text(), "json: unsupported value: NaN");
  // Finite numbers encode as before; the unchecked form writes null in place of the others.
  const Volumes fine{"e", 0.5, {1, 1e21}};
  // 1e21 inside a list follows fromDouble's exponent rule.
  EXPECT_EQ(json::tryMarshal(fine).value_or("?"), R"({"id":"e","volume":0.5,"ratios":[1,1e+21]})");
  EXPECT_EQ(json::tryMarshal(fine).value_or("?"), json::marshal(fine));
  // The unchecked marshal writes the NaN volume as null. The empty ratios list is still omitted.
  EXPECT_EQ(json::marshal(cases[0].value), R"({"id":"a","volume":null})");
}

// indent validates the whole text and changes only the white space between tokens. Literals such
// as 1.50, 1e+02 and -0, and the escapes inside strings, stay byte for byte. Leading white space
// is dropped while trailing white space is kept.
TEST(JsonIndent, OnlyWhiteSpaceBetweenTokensChanges) {
  struct Case {
    std::string in, out;
  };
  const std::vector<Case> cases = {
      {R"({"b":1,"a":[]})", "{\n  \"b\": 1,\n  \"a\": []\n}"},
      {"[ ]", "[]"},
      {" { } ", "{} "},  // white space after the value stays, as with Go's json.Indent
      {"\n[1]\t\n", "[\n  1\n]\t\n"},
      {"null", "null"},
      {"1234567890123456789", "1234567890123456789"},
      {"[1.50, 1e+02, -0]", "[\n  1.50,\n  1e+02,\n  -0\n]"},
      {R"({"s":"\u00e9 \n <\/ , : {"})", "{\n  \"s\": \"\\u00e9 \\n <\\/ , : {\"\n}"},
      {R"({"a":{"b":[1,{"c":null}]}})",
       "{\n  \"a\": {\n    \"b\": [\n      1,\n      {\n        \"c\": null\n      }\n    ]\n  }\n}"},
  };
  for (const auto& c : cases) {
    auto r = json::indent(c.in);
    ASSERT_TRUE(r) << c.in << ": " << r.error().text();
    EXPECT_EQ(*r, c.out) << c.in;
  }
  // Empty input, a missing value, an unclosed array and trailing garbage must all fail rather than
  // give partial output.
  for (std::string_view bad : {"", " ", "{\"a\":}", "[1,2", "{}}"}) {
    auto r = json::indent(bad);
    EXPECT_FALSE(r) << bad;
  }
  EXPECT_EQ(json::indent("").error().text(), "unexpected end of JSON input");
  EXPECT_EQ(json::indent("{}}").error().text(), "invalid character '}' after top-level value");
}

// Tokens of every length are copied whole, at the end of the text too and across the pieces
// indentTo hands on; nesting as deep as the parser allows is laid out level by level.
TEST(JsonIndent, TokensOfEveryLengthAndDeepNesting) {
  // Collects indentTo's output through its function-plus-context callback into one string, so it
  // can be compared with indent's result.
  auto pieces = [](std::string_view text) {
    std::string out;
    auto st = json::indentTo(text, false, [](void* c, std::string_view p) { static_cast<std::string*>(c)->append(p); }, &out);
    EXPECT_TRUE(st) << text.substr(0, 80);
    return out;
  };
  // Lengths sit on and beside powers of two and run past 65,536 bytes, so a token's end falls at
  // many positions relative to any block or piece boundary.
  for (size_t n : {0, 1, 15, 16, 17, 47, 63, 64, 65, 127, 128, 129, 200, 70000, 140000}) {
    const std::string str = "\"" + std::string(n, 'x') + "\\\"\"";  // ends with an escaped quote
    // "-1" followed by n zeros: a valid number n+2 characters long.
    const std::string num = "-1" + std::string(n, '0');
    const std::string in = "[" + str + " ,\n" + num + "]";
    const std::string want = "[\n  " + str + ",\n  " + num + "\n]";
    EXPECT_EQ(*json::indent(in), want) << n;
    EXPECT_EQ(pieces(in), want) << n;
    // Alone at the top level, each token ends the text. The number also keeps its trailing white
    // space.
    EXPECT_EQ(*json::indent(str), str) << n;
    EXPECT_EQ(*json::indent(num + " \n"), num + " \n") << n;
  }
  std::string in, want;
  const int depth = json::kMaxDepth - 1;  // and the empty object inside
  // Even levels open an object under key k, odd levels an array. Each level of want is indented
  // two more spaces.
  for (int d = 0; d < depth; ++d) {
    in += d % 2 ? "[" : "{\"k\":";
    want += d % 2 ? "[\n" : "{\n";
    want += std::string(2 * (d + 1), ' ');
    if (d % 2 == 0) want += "\"k\": ";
  }
  in += "{}";
  // The empty object brings the nesting to exactly kMaxDepth, the deepest that
  // NestingDepthIsLimited accepts.
  want += "{}";
  // Closes the levels innermost first, each one indented back to its opening level.
  for (int d = depth - 1; d >= 0; --d) {
    in += d % 2 ? "]" : "}";
    want += "\n" + std::string(2 * d, ' ') + (d % 2 ? "]" : "}");
  }
  EXPECT_EQ(*json::indent(in), want);
  EXPECT_EQ(pieces(in), want);
}

TEST(JsonCompact, RemovesWhiteSpaceAndEscapesHTMLWhenAsked) {
  // The 26-digit integer must survive untouched. With escaping on, <, & and > and the
  // line-separator character are escaped, and the \n escape already in the string is left as
  // written.
  const std::string in = " { \"a\" : [ 1 , \"x y\\n\" , 25000000000000000000000001 ] , \"h\" : \"<&>\xe2\x80\xa8\" } ";
  EXPECT_EQ(*json::compact(in, false), "{\"a\":[1,\"x y\\n\",25000000000000000000000001],\"h\":\"<&>\xe2\x80\xa8\"}");
  EXPECT_EQ(*json::compact(in, true),
            "{\"a\":[1,\"x y\\n\",25000000000000000000000001],\"h\":\"\\u003c\\u0026\\u003e\\u2028\"}");
  EXPECT_EQ(json::compact("[1,", false).error().text(), "unexpected end of JSON input");
}

// Reading sorted gives what reading and then sorting gives, at every level, and the same errors.
TEST(JsonNode, ParseNormalizedIsParseThenNormalizeDeep) {
  std::string many = "{";
  // Sixty members whose keys are k followed by i*7 mod 23. Because 7 and 23 share no factor, all
  // 23 residues occur and every key repeats, so normalizing must keep only the last value of each.
  for (int i = 0; i < 60; ++i) many += (i ? ",\"k" : "\"k") + std::to_string((i * 7) % 23) + "\":" + std::to_string(i);
  many += "}";
  // The last three texts are invalid, so both readers must fail with the same message.
  const std::string cases[] = {
      R"({"z":1,"a":{"d":1,"c":[{"y":1,"x":2},{"b":1,"b":2}]},"z":3})",
      R"([{"k":1,"k":{"q":1,"p":[{"t":1,"s":2,"t":3}]}},[],{}])",
      R"({"b":null,"a":"x","b":{"n":1}})",
      R"("text")",
      "17",
      many,
      "[" + many + "," + many + "]",
      R"({"a":1,)",
      R"({"a" 1})",
      "",
  };
  for (const auto& text : cases) {
    auto read = json::parse(text);
    auto sorted = json::parseNormalized(text);
    ASSERT_EQ(read.has_value(), sorted.has_value()) << text;
    if (!read) {
      EXPECT_EQ(sorted.error().text(), read.error().text()) << text;
      continue;
    }
    // Sorts keys and drops earlier duplicates in place at every level, to match what
    // parseNormalized built directly.
    json::normalizeDeep(*read);
    EXPECT_EQ(json::encode(*sorted), json::encode(*read)) << text;
  }
  EXPECT_EQ(json::parseNormalized(many)->members.capacity(), 23u) << "room only for the 23 keys kept";
}

TEST(JsonNode, NormalizeSetFindAndEmptiness) {
  auto n = json::parse(R"({"z":1,"a":{"d":1,"c":[{"y":1,"x":2}]},"z":3})");
  ASSERT_TRUE(n);
  // Normalizing reaches into arrays: the object inside c is sorted too, and z keeps its last
  // value, 3.
  json::normalizeDeep(*n);
  EXPECT_EQ(json::encode(*n), R"({"a":{"c":[{"x":2,"y":1}],"d":1},"z":3})");

  auto d = json::parse(R"({"k":1,"m":2,"k":3})");
  // Setting a key that appears twice replaces the value at the first position and removes the
  // later copy.
  d->set("k", json::Node::fromString("v"));
  EXPECT_EQ(json::encode(*d), R"({"k":"v","m":2})");
  // A new key is appended after the existing members.
  d->set("new", json::Node::fromBool(true));
  EXPECT_EQ(json::encode(*d), R"({"k":"v","m":2,"new":true})");

  struct Case {
    std::string value;
    bool empty;
  };
  // Empty means null, "", [] or {}. A 0, false, a string holding a space, [0] and an object whose
  // only member is null are not empty.
  const std::vector<Case> cases = {{"null", true},  {"\"\"", true},  {"[]", true},     {"{}", true},
                                   {"0", false},    {"false", false}, {"\" \"", false}, {"[0]", false},
                                   {"{\"a\":null}", false}};
  for (const auto& c : cases) {
    auto v = json::parse(c.value);
    EXPECT_EQ(v->isEmptyValue(), c.empty) << c.value;
    // Raw nodes are judged by their text, with leading white space skipped.
    EXPECT_EQ(json::Node::raw(" " + c.value).isEmptyValue(), c.empty) << c.value;
    auto obj = json::parse("{\"k\":" + c.value + "}");
    EXPECT_EQ(json::isEmptyMember(*obj, "k"), c.empty) << c.value;
  }
  // A missing member counts as empty.
  EXPECT_TRUE(json::isEmptyMember(json::Node::object(), "k"));
  EXPECT_EQ(json::encode(json::Node::stringList({"a", "<b>"})), R"(["a","\u003cb\u003e"])");
}

TEST(JsonRecord, DecodesWithFoldedKeysOptionalsMapsAndSpecialFields) {
  // Keys match case-insensitively ("NAME", "On", "ID"), the unknown key is skipped, and the
  // 21-digit fid is kept as text.
  const std::string src = R"({"NAME":"n","On":true,"count":5,"rate":1.5,"small":7,
    "list":[{"id":"a","n":1},{"ID":"b"}],"one":{"id":"o"},"flag":false,"maybe":0,
    "by_key":{"x":{"id":"1"},"y":{"n":2}},"raw":{ "b" : 1,"a":[ ] },
    "fid":123456789012345678901,"any":{"b":1,"a":{"d":1,"c":2},"b":2},"tags":["t"],"unknown":[1]})";
  auto r = json::decode<Outer>(src);
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->name, "n");
  EXPECT_TRUE(r->on);
  EXPECT_EQ(r->count, 5);
  EXPECT_EQ(r->rate, 1.5);
  EXPECT_EQ(r->small, 7u);
  ASSERT_EQ(r->list.size(), 2u);
  EXPECT_EQ(r->list[1].id, "b");
  ASSERT_TRUE(r->one);
  EXPECT_EQ(r->one->id, "o");
  ASSERT_TRUE(r->flag.has_value());
  EXPECT_FALSE(*r->flag);
  ASSERT_TRUE(r->maybe.has_value());
  EXPECT_EQ(*r->maybe, 0);
  EXPECT_EQ(r->by_key.at("y").n, 2);
  EXPECT_EQ(r->raw.bytes, R"({ "b" : 1,"a":[ ] })");
  EXPECT_EQ(r->fid.value, "123456789012345678901");
  // any held a duplicate b. marshal writes its last value, with keys sorted at every level.
  EXPECT_EQ(json::marshal(r->any), R"({"a":{"c":2,"d":1},"b":2})");
  EXPECT_EQ(r->tags, std::vector<std::string>{"t"});

  // fid also takes a string, raw keeps a null as its literal, and optionals whose keys are absent
  // stay disengaged.
  auto s = json::decode<Outer>(R"({"fid":"77","raw":null})");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->fid.value, "77");
  EXPECT_EQ(s->raw.bytes, "null");
  EXPECT_FALSE(s->flag.has_value());
  EXPECT_FALSE(s->maybe.has_value());
  EXPECT_FALSE(s->one.has_value());
  EXPECT_TRUE(s->any.empty());
}

TEST(JsonRecord, ExactKeyFirstThenFolded) {
  auto r = json::decode<CaseKeys>(R"({"AD":"upper","ad":"lower"})");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->ad, "lower");
  EXPECT_EQ(r->AD, "upper");
  r = json::decode<CaseKeys>(R"({"Ad":"folded"})");  // the first field that folds equal
  EXPECT_EQ(r->ad, "folded");
  EXPECT_EQ(r->AD, "");
  r = json::decode<CaseKeys>("{\"a\xe2\x84\xaa\":\"kelvin\"}");  // no fold to "ad"
  EXPECT_EQ(r->ad, "");
  // Matching uses Unicode case folding, not ASCII lowercasing alone, and it does not skip
  // separators: ad_id and adid differ.
  EXPECT_TRUE(json::detail::keyMatches("\xe2\x84\xaaind", "kind"));  // Kelvin sign folds to k
  EXPECT_TRUE(json::detail::keyMatches("\xc3\x89t\xc3\xa9", "\xc3\xa9T\xc3\x89"));
  EXPECT_FALSE(json::detail::keyMatches("ad_id", "adid"));
}

TEST(JsonRecord, NullLeavesFieldsAndResetsOptionals) {
  Outer o;
  o.name = "keep";
  o.count = 9;
  o.flag = true;
  o.tags = {"x"};
  o.one = jsontest::Inner{"i", 1};
  // A null leaves plain fields as they were, but it disengages optionals and clears vectors.
  ASSERT_TRUE(json::decodeInto(R"({"name":null,"count":null,"flag":null,"tags":null,"one":null})", o));
  EXPECT_EQ(o.name, "keep");
  EXPECT_EQ(o.count, 9);
  EXPECT_FALSE(o.flag.has_value());
  EXPECT_TRUE(o.tags.empty());
  EXPECT_FALSE(o.one.has_value());
  Outer p;
  p.name = "kept";
  // A top-level null leaves the whole record untouched.
  ASSERT_TRUE(json::decodeInto("null", p));
  EXPECT_EQ(p.name, "kept");
}

// A number that has the right kind but doesn't fit shows its literal (1.5, 1e2, overflow). A wrong
// kind names only the kind. A nested failure names the innermost record, then the path from the
// top field, as in Inner.list.n. A bad list element reports the element type, string, not
// []string.
TEST(JsonRecord, WrongTypesFailWithGoMessages) {
  struct Case {
    std::string text, error;
  };
  const std::vector<Case> cases = {
      {R"({"count":"5"})", "json: cannot unmarshal string into Go struct field Outer.count of type int64"},
      {R"({"count":1.5})", "json: cannot unmarshal number 1.5 into Go struct field Outer.count of type int64"},
      {R"({"count":1e2})", "json: cannot unmarshal number 1e2 into Go struct field Outer.count of type int64"},
      {R"({"count":9223372036854775808})",
       "json: cannot unmarshal number 9223372036854775808 into Go struct field Outer.count of type int64"},
      {R"({"small":-1})", "json: cannot unmarshal number -1 into Go struct field Outer.small of type uint32"},
      {R"({"small":4294967296})",
       "json: cannot unmarshal number 4294967296 into Go struct field Outer.small of type uint32"},
      {R"({"rate":"x"})", "json: cannot unmarshal string into Go struct field Outer.rate of type float64"},
      {R"({"rate":1e400})", "json: cannot unmarshal number 1e400 into Go struct field Outer.rate of type float64"},
      {R"({"name":5})", "json: cannot unmarshal number into Go struct field Outer.name of type string"},
      {R"({"on":"true"})", "json: cannot unmarshal string into Go struct field Outer.on of type bool"},
      {R"({"tags":"x"})", "json: cannot unmarshal string into Go struct field Outer.tags of type []string"},
      {R"({"tags":[1]})", "json: cannot unmarshal number into Go struct field Outer.tags of type string"},
      {R"({"one":[]})", "json: cannot unmarshal array into Go struct field Outer.one of type Inner"},
      {R"({"list":[{"id":"a"},{"n":"x"}]})",
       "json: cannot unmarshal string into Go struct field Inner.list.n of type int64"},
      {R"({"by_key":{"k":{"n":true}}})",
       "json: cannot unmarshal bool into Go struct field Inner.by_key.n of type int64"},
      {R"({"by_key":[]})", "json: cannot unmarshal array into Go struct field Outer.by_key of type map[string]Inner"},
      {R"({"fid":{}})", "json: cannot unmarshal object into Go struct field Outer.fid of type FlexID"},
      {R"([])", "json: cannot unmarshal array into Go value of type Outer"},
      {R"({"name":"a",})", "invalid character '}' looking for beginning of object key string"},
  };
  for (const auto& c : cases) {
    auto r = json::decode<Outer>(c.text);
    ASSERT_FALSE(r) << c.text;
    EXPECT_EQ(r.error().text(), c.error) << c.text;
  }
  // Outside any record, the message says "Go value" and names the element type.
  auto v = json::decode<std::vector<int64_t>>("[1,\"2\"]");
  ASSERT_FALSE(v);
  EXPECT_EQ(v.error().text(), "json: cannot unmarshal string into Go value of type int64");
}

// Every way of declaring a record gives it its own name, which its decode errors carry: at the
// top level, as a list's element or a map's value, and as the record of a failing field.
TEST(JsonRecord, EveryDeclarationNamesItsRecord) {
  using namespace jsontest;
  struct Case {
    std::string text, error;
    // Each row carries the decoder for its own type, so one loop covers records, lists and maps.
    std::string (*decode)(std::string_view);
  };
  const Case cases[] = {
      {"[]", "json: cannot unmarshal array into Go value of type Listed", errorDecoding<Listed>},
      {"[]", "json: cannot unmarshal array into Go value of type Omitting", errorDecoding<Omitting>},
      {"[]", "json: cannot unmarshal array into Go value of type Keyed", errorDecoding<Keyed>},
      {"[]", "json: cannot unmarshal array into Go value of type pkg.Packaged", errorDecoding<Packaged>},
      {"[]", "json: cannot unmarshal array into Go value of type Derived", errorDecoding<Derived>},
      {"[]", "json: cannot unmarshal array into Go value of type DerivedAgain", errorDecoding<DerivedAgain>},
      {"[]", "json: cannot unmarshal array into Go value of type Fieldless", errorDecoding<Fieldless>},
      {"{}", "json: cannot unmarshal object into Go value of type []Fieldless", errorDecoding<std::vector<Fieldless>>},
      {"[]", "json: cannot unmarshal array into Go value of type map[string]Derived",
       errorDecoding<std::map<std::string, Derived>>},
      {R"({"id":1})", "json: cannot unmarshal number into Go struct field Listed.id of type string",
       errorDecoding<Listed>},
      {R"({"id":1})", "json: cannot unmarshal number into Go struct field Omitting.id of type string",
       errorDecoding<Omitting>},
      {R"({"id":1})", "json: cannot unmarshal number into Go struct field Keyed.id of type string",
       errorDecoding<Keyed>},
      {R"([{"id":1}])", "json: cannot unmarshal number into Go struct field Derived.id of type string",
       errorDecoding<std::vector<Derived>>},
      {R"({"id":1})", "json: cannot unmarshal number into Go struct field DerivedAgain.id of type string",
       errorDecoding<DerivedAgain>},
      // A package name qualifies the record as a type, never as the struct of a field.
      {R"({"id":1})", "json: cannot unmarshal number into Go struct field Packaged.id of type string",
       errorDecoding<Packaged>},
      {R"([{"id":1}])", "json: cannot unmarshal number into Go struct field Packaged.id of type string",
       errorDecoding<std::vector<Packaged>>},
      {R"({"p":[]})", "json: cannot unmarshal array into Go struct field Holding.p of type pkg.Packaged",
       errorDecoding<Holding>},
      {R"({"p":{"id":1}})", "json: cannot unmarshal number into Go struct field Packaged.p.id of type string",
       errorDecoding<Holding>},
  };
  for (const Case& c : cases) EXPECT_EQ(c.decode(c.text), c.error) << c.text;
}

struct Numbers {
  json::Number big, text, absent;
};
QZ_JSON(Numbers, big, text, absent)

// A json.Number keeps its literal whatever its size, from a number or a text holding one, and
// is written as that literal (0 when absent).
TEST(JsonRecord, NumberKeepsItsLiteral) {
  // 1E400 exceeds the double range but is accepted, since Number stores only text. A string that
  // holds a number is unwrapped.
  auto r = json::decode<Numbers>(R"({"big":1E400,"text":"-2.5e-400","absent":null})");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->big.literal, "1E400");
  EXPECT_EQ(r->text.literal, "-2.5e-400");
  EXPECT_TRUE(r->absent.empty());
  // Literals are written back unquoted and unchanged, and the empty absent field is written as 0.
  EXPECT_EQ(json::marshal(*r), R"({"big":1E400,"text":-2.5e-400,"absent":0})");
  // A string is accepted only if its whole content is a number literal, so a leading space fails.
  EXPECT_EQ(errorDecoding<Numbers>(R"({"text":" 1"})"),
            R"(json: invalid number literal, trying to unmarshal "\" 1\"" into Number)");
  EXPECT_EQ(errorDecoding<Numbers>(R"({"big":[1E400]})"),
            "json: cannot unmarshal array into Go struct field Numbers.big of type json.Number");
}

struct Counts {
  json::Int total;
  json::Int page;
};
QZ_JSON(Counts, total, page)

// Go's int is 64 bits: it holds what an int64 holds, and its errors call it "int".
TEST(JsonRecord, GoIntFieldsHoldSixtyFourBits) {
  // Both extremes fit: INT64_MAX and a negative value below the 32-bit range.
  auto r = json::decode<Counts>(R"({"total":9223372036854775807,"page":-3000000000})");
  ASSERT_TRUE(r) << r.error().text();
  EXPECT_EQ(r->total, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(r->page, -3000000000);
  EXPECT_EQ(json::marshal(*r), R"({"total":9223372036854775807,"page":-3000000000})");
  struct Case {
    std::string text, error;
  };
  const Case cases[] = {
      {R"({"total":"1"})", "json: cannot unmarshal string into Go struct field Counts.total of type int"},
      {R"({"page":1.5})", "json: cannot unmarshal number 1.5 into Go struct field Counts.page of type int"},
      {R"({"page":9223372036854775808})",
       "json: cannot unmarshal number 9223372036854775808 into Go struct field Counts.page of type int"},
  };
  for (const auto& c : cases) {
    auto bad = json::decode<Counts>(c.text);
    EXPECT_EQ(bad ? "<ok>" : bad.error().text(), c.error) << c.text;
  }
  Counts kept{7, 8};
  // A null leaves a json::Int unchanged, just as it leaves an int64 field.
  ASSERT_TRUE(json::decodeInto(R"({"total":null})", kept));
  EXPECT_EQ(kept.total, 7);
}

TEST(JsonRecord, EncodesInFieldOrderWithOmitEmpty) {
  Mixed m;
  // With nothing set, only id and limit appear. limit has no kOmitEmpty, so its disengaged
  // optional writes null.
  EXPECT_EQ(json::marshal(m), R"({"id":"","limit":null})");
  m.id = "1";
  m.note = "<n>";
  m.enabled = false;
  m.limit = 0;
  m.ids = {"a"};
  // extra's bytes are compacted when written, and note's angle brackets are HTML-escaped.
  m.extra.bytes = "{ \"z\" : 1 }";
  EXPECT_EQ(json::marshal(m),
            R"({"id":"1","note":"\u003cn\u003e","enabled":false,"limit":0,"ids":["a"],"extra":{"z":1}})");
  // marshalIndent lays fields out one per line, indented by two spaces.
  EXPECT_EQ(json::marshalIndent(jsontest::Inner{"x", 2}), "{\n  \"id\": \"x\",\n  \"n\": 2\n}");

  Outer o;
  o.rate = 0.5;
  // Entries inserted as b then a come out a then b, following std::map's key order.
  o.by_key["b"] = {"2", 0};
  o.by_key["a"] = {"1", 0};
  const std::string text = json::marshal(o);
  EXPECT_NE(text.find(R"("rate":0.5)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("by_key":{"a":{"id":"1","n":0},"b":{"id":"2","n":0}})"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("one":null,"flag":null,"maybe":null)"), std::string::npos) << text;
  // Empty forms without omit options: an empty Raw writes null, an empty FlexID writes "", an
  // empty Any writes null and empty tags write [].
  EXPECT_NE(text.find(R"("raw":null,"fid":"","any":null,"tags":[])"), std::string::npos) << text;

  // What was decoded encodes back: raw bytes compacted, generic values sorted.
  auto back = json::decode<Outer>(json::marshal(*json::decode<Outer>(R"({"raw":[1, 2],"any":{"b":1,"a":2}})")));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->raw.bytes, "[1,2]");
  EXPECT_EQ(json::marshal(back->any), R"({"a":2,"b":1})");
}

}  // namespace
