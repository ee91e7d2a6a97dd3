/*
 * Tests the body helpers: reading a body from a flag, a file or standard input, merging overrides
 * into it, checking required fields and parsing it as an object. Each table pairs inputs with the
 * exact expected text, success and error alike, so message wording is part of what is tested.
 */
#include "core/body.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/io.hpp"
#include "support/runner.hpp"

namespace body = qz::body;
namespace json = qz::json;

namespace QZ_TU {

// Folds a Result into one string, "<ok> " plus the value or else the error text, so a single
// comparison checks both which outcome came back and its text.
std::string errorText(const qz::Result<std::string>& r) { return r ? "<ok> " + *r : r.error().text(); }

TEST(BodyRead, SourcesAndTheirErrors) {
  qz::test::TempDir dir;
  const std::string file = dir.file("body.json", "{\"from\":\"file\"}\n");
  const std::string folder = dir.path().string();
  struct Case {
    std::string body, fromFile, result;
  };
  // --body "-" and any non-empty --body each conflict with a file. An inline body comes back
  // untrimmed, no source at all gives {}, and a file's text keeps its trailing newline. Read
  // failures carry the open or read error after the flag name.
  const std::vector<Case> cases = {
      {"-", file, "--body=- and --body-from-file are mutually exclusive"},
      {"{}", file, "--body and --body-from-file are mutually exclusive"},
      {" {\"a\":1} ", "", "<ok>  {\"a\":1} "},
      {"", "", "<ok> {}"},
      {"", file, "<ok> {\"from\":\"file\"}\n"},
      {"", "/nonexistent/x.json", "read --body-from-file: open /nonexistent/x.json: no such file or directory"},
      {"", folder, "read --body-from-file: read " + folder + ": is a directory"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorText(body::readBody(c.body, c.fromFile)), c.result) << c.body;
}

TEST(BodyRead, DashReadsAllOfStandardInput) {
  qz::io::Capture cap;
  cap.in = "{\"a\":\n1}";
  // While the capture is installed, readBody("-") reads its in text; the newline inside shows the
  // whole input is taken, not one line.
  qz::io::install(&cap);
  auto r = body::readBody("-", "");
  qz::io::install(nullptr);
  EXPECT_EQ(errorText(r), "<ok> {\"a\":\n1}");
}

TEST(BodyMerge, OverridesSortingAndNumbers) {
  struct Case {
    std::string body;
    body::Overrides overrides;
    std::string result;
  };
  const std::vector<Case> cases = {
      {R"({"advertiser_id":"111","x":1})", {body::text("advertiser_id", "222")}, R"({"advertiser_id":"222","x":1})"},
      {R"({"a":"body"})", {body::text("a", ""), body::text("b", "")}, R"({"a":"body"})"},
      {R"({"z":1,"a":{"d":1,"c":2}})", {}, R"({"a":{"c":2,"d":1},"z":1})"},
      {R"({"id":1234567890123456789,"big":1234567890123456789012345,"p":1.50,"e":1E+2})", {},
       R"({"big":1234567890123456789012345,"e":1E+2,"id":1234567890123456789,"p":1.50})"},
      {"null", {body::text("a", "x")}, R"({"a":"x"})"},
      {"", {body::text("a", "x")}, R"({"a":"x"})"},
      {"", {}, "{}"},
      {R"({"a":1,"a":{"y":1,"x":2}})", {}, R"({"a":{"x":2,"y":1}})"},
      {R"({"h":"<b>&","s":"\u00e9\/"})", {body::text("t", "<i>")},
       R"({"h":"\u003cb\u003e\u0026","s":"é/","t":"\u003ci\u003e"})"},
      {R"({"k":[3],"m":"keep"})", {{"k", json::Node::stringList({"a", "b"})}, {"m", json::Node::array()}},
       R"({"k":["a","b"],"m":"keep"})"},
      {R"({"f":false})", {{"f", json::Node::fromBool(true)}, {"n", json::Node::fromInt(0)}}, R"({"f":true,"n":0})"},
      {"[1]", {}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
      {"\"s\"", {}, "body is not a JSON object: json: cannot unmarshal string into Go value of type map[string]interface {}"},
      {"{", {}, "body is not a JSON object: unexpected end of JSON input"},
      {" ", {}, "body is not a JSON object: unexpected end of JSON input"},
  };
  for (const auto& c : cases) {
    auto r = body::MergeBodyOverrides(c.body, c.overrides);
    EXPECT_EQ(r ? *r : r.error().text(), c.result) << c.body;
  }
}

TEST(BodyValidate, RequiredFieldsInListOrder) {
  struct Case {
    std::string body;
    std::vector<std::string_view> required;
    std::string error;  // empty: passes
  };
  // An empty string, empty array, empty object or null counts as missing, while 0 and false count
  // as present. Missing names are listed in the order required, not the body's, and a duplicate
  // key is judged by its last value.
  const std::vector<Case> cases = {
      {"", {"a"}, "body is empty"},
      {"[]", {"a"}, "body is not a JSON object: json: cannot unmarshal array into Go value of type map[string]interface {}"},
      {"{", {"a"}, "body is not a JSON object: unexpected end of JSON input"},
      {R"({"a":0,"b":false,"c":"x","d":[0],"e":{"k":null}})", {"a", "b", "c", "d", "e"}, ""},
      {R"({"a":"","b":[],"c":{},"d":null})", {"z", "d", "c", "b", "a"}, "missing required fields: [z d c b a]"},
      {"null", {"advertiser_id", "request_id"}, "missing required fields: [advertiser_id request_id]"},
      {R"({"a":{"b":""}})", {"a"}, ""},
      {R"({"a":"x","a":""})", {"a"}, "missing required fields: [a]"},
      {"{}", {}, ""},
  };
  for (const auto& c : cases) {
    auto st = body::validateBodyHasFields(c.body, c.required);
    EXPECT_EQ(st ? std::string() : st.error().text(), c.error) << c.body;
  }
}

TEST(BodyParseObject, NullIsEmptyObject) {
  auto n = body::parseObject("null");
  ASSERT_TRUE(n);
  EXPECT_TRUE(n->isObject());
  EXPECT_TRUE(n->members.empty());
  auto o = body::parseObject(R"({"b":1,"a":2})");
  ASSERT_TRUE(o);
  // Parsing keeps members in written order, unlike the sorted text MergeBodyOverrides returns.
  EXPECT_EQ(o->members[0].first, "b");  // as written
  EXPECT_EQ(body::parseObject("1").error().text(),
            "body is not a JSON object: json: cannot unmarshal number into Go value of type map[string]interface {}");
}

}  // namespace
