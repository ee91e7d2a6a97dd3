// The policies for an answer's `data`, typed decoding of user JSON, raw object members.
#include "core/decode.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/api.hpp"

namespace decodetest {
// Two members, a string and a 64-bit integer, so that a string given for n fails with the field
// named as Item.n of type int64, as the policy cases expect.
struct Item {
  std::string id;
  int64_t n = 0;
};
// Registers id and n as the members the JSON helpers read; opsOf<Item>() later yields the table
// this builds, and its address identifies Item in a data check.
QZ_JSON(Item, id, n)
struct Empty {};
// A record with no members still refuses a value that is not an object: decoding the number 1 into
// it fails naming type Empty.
QZ_JSON(Empty)
struct Cell {
  std::vector<std::string> object_ids;
};
// Cell is read from user text, where keys match object_ids without regard to case and unknown
// members such as "extra" are skipped.
QZ_JSON_OMITEMPTY(Cell, object_ids)

// Records nested in records, lists, optionals and maps, for the decoder that reads them
// straight from the text.
struct Leaf {
  std::string id;
  int64_t n = 0;
  // Holds up to 9223372036854775807, but a literal with an exponent such as 1e2 is refused and
  // reported as type int.
  qz::json::Int i;
  // Only -2147483648 through 2147483647 fit; 2147483648 is refused with the literal quoted in the
  // error.
  int small = 0;  // 32 bits, named "int"
  // A value too large such as -1e309 is refused, while a value too small such as 1e-400 is read as
  // 0.
  double f = 0;
  std::vector<std::string> tags;
  // Keeps the member's bytes exactly as received, spaces and escapes included, and the bytes null
  // for a JSON null.
  qz::json::Raw extra;
};
QZ_JSON(Leaf, id, n, i, small, f, tags, extra)
struct Mid {
  std::vector<Leaf> leaves;
  std::optional<Leaf> best;
  // Iterated in key order by summary; its type shows in errors as map[string]Leaf.
  qz::json::OrderedMap<Leaf> by;
};
QZ_JSON(Mid, leaves, best, by)
struct Top {
  std::string name;
  bool on = false;
  Mid mid;
  std::vector<Mid> mids;
  qz::json::Raw raw;
  // Keeps a number's text, whether given bare or inside a string, so 30 digits survive whole;
  // "0x1" in a string is refused as an invalid number literal.
  qz::json::FlexID fid;
  // Printed back through marshal, which writes object keys sorted.
  qz::json::Any any;
  std::map<std::string, std::vector<Leaf>> groups;
  // Tells a present 0 apart from an absent member; a JSON null empties it again.
  std::optional<int64_t> maybe;
};
QZ_JSON(Top, name, on, mid, mids, raw, fid, any, groups, maybe)
}  // namespace decodetest

namespace QZ_TU {

using qz::core::DataPolicy;
using decodetest::Empty;
using decodetest::Item;

// Each policy decides what a missing, null, mistyped or misshapen data does; an empty data string
// here stands for an answer with no data member at all.
TEST(DecodeAnswer, Policies) {
  struct Case {
    DataPolicy policy;
    std::string data;  // "" = the answer carried no `data`
    std::string err;   // "" = success
    std::string id;    // the decoded id on success
  };
  // Strict needs data to be present and IgnoreFailure turns a bad record into an empty one;
  // ObjectOrNull checks only the shape, so {"id":"11",...} succeeds yet leaves id empty.
  const std::vector<Case> cases = {
      {DataPolicy::Strict, R"({"id":"7","n":1})", "", "7"},
      {DataPolicy::Strict, "", "decode response: unexpected end of JSON input", ""},
      {DataPolicy::Strict, "null", "", ""},
      {DataPolicy::Strict, R"({"n":"x"})",
       "decode response: json: cannot unmarshal string into Go struct field Item.n of type int64", ""},
      {DataPolicy::WhenPresent, "", "", ""},
      {DataPolicy::WhenPresent, R"({"id":"8"})", "", "8"},
      {DataPolicy::WhenPresent, "[1]", "decode response: json: cannot unmarshal array into Go value of type Item", ""},
      {DataPolicy::IgnoreFailure, "", "", ""},
      {DataPolicy::IgnoreFailure, R"({"id":"9"})", "", "9"},
      {DataPolicy::IgnoreFailure, R"({"id":"9","n":"x"})", "", ""},
      {DataPolicy::Never, R"({"id":"10"})", "", ""},
      {DataPolicy::Never, "", "", ""},
      {DataPolicy::ObjectOrNull, R"({"id":"11","anything":[1]})", "", ""},
      {DataPolicy::ObjectOrNull, "null", "", ""},
      {DataPolicy::ObjectOrNull, "[]", "decode response: json: cannot unmarshal array into Go value of type Item", ""},
      {DataPolicy::ObjectOrNull, "\"x\"", "decode response: json: cannot unmarshal string into Go value of type Item", ""},
      {DataPolicy::ObjectOrNull, "", "decode response: unexpected end of JSON input", ""},
  };
  for (const auto& c : cases) {
    // Wraps the text as a successful call result, so only the policy decides the outcome.
    auto a = qz::core::decodeAnswer<Item>(qz::Result<qz::core::Data>(c.data), c.policy);
    if (!c.err.empty()) {
      ASSERT_FALSE(a) << c.data;
      EXPECT_EQ(a.error().text(), c.err) << c.data;
      continue;
    }
    ASSERT_TRUE(a) << c.data << ": " << a.error().text();
    EXPECT_EQ(a->response.id, c.id) << c.data;
    // The raw text comes back unchanged whether the policy decoded the record, skipped it or
    // swallowed its failure.
    EXPECT_EQ(a->raw, c.data);
  }
}

// A failed call's error comes back untouched even under Never; giving a string in place of a
// policy makes it the prefix of the error, "decode data" rather than "decode response".
TEST(DecodeAnswer, CallErrorsAndPrefixPassThrough) {
  auto a = qz::core::decodeAnswer<Item>(qz::Result<qz::core::Data>(std::unexpected(qz::Error("boom"))),
                                        DataPolicy::Never);
  ASSERT_FALSE(a);
  EXPECT_EQ(a.error().text(), "boom");
  auto b = qz::core::decodeAnswer<Empty>(qz::Result<qz::core::Data>("1"), "decode data");
  ASSERT_FALSE(b);
  EXPECT_EQ(b.error().text(), "decode data: json: cannot unmarshal number into Go value of type Empty");
}

// What the client was told its caller reads comes back with each answer's data: the decoding
// keeps the records and the text as asked, and with Raw the check made in the envelope's pass
// travels with the data, so that decoding it needs no pass of its own.
TEST(DecodeAnswer, ReadsWhatTheClientWasToldToRead) {
  using qz::core::Reads;
  // The address of Item's registered table; a data check made for Item carries this same pointer
  // as its type.
  const auto* item = &qz::json::detail::opsOf<Item>();
  const std::string good = R"({"id":"7","n":1})", bad = R"({"n":"x"})";
  const std::string badText = "decode response: json: cannot unmarshal string into Go struct field Item.n of type int64";
  struct Case {
    qz::core::AnswerUse use;
    std::string data;
    std::optional<Reads> decodeAs;  // the endpoint's own choice at its decoding
    bool checked;                   // the envelope's pass checked the data
    std::string id, err;
  };
  // Raw with a type makes the envelope's pass check the data, so the records stay unread (id "")
  // unless the endpoint asks for Both; with a null type nothing is checked and the error comes
  // from decodeAnswer.
  const std::vector<Case> cases = {
      {{}, good, std::nullopt, false, "7", ""},
      {{Reads::Both, item}, good, std::nullopt, false, "7", ""},
      {{Reads::Records, item}, good, std::nullopt, false, "7", ""},
      {{Reads::Raw, item}, good, std::nullopt, true, "", ""},
      {{Reads::Raw, nullptr}, good, std::nullopt, false, "", ""},
      {{Reads::Raw, item}, good, Reads::Both, true, "7", ""},
      {{Reads::Raw, item}, bad, std::nullopt, true, "", badText},
      {{Reads::Raw, nullptr}, bad, std::nullopt, false, "", badText},
      {{Reads::Records, item}, bad, std::nullopt, false, "", badText},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    // Cases are numbered in the trace because several share the same data text.
    SCOPED_TRACE("case " + std::to_string(i));
    // The envelope succeeds even when the data is bad: a failed check travels with the data and
    // surfaces at decodeAnswer as badText.
    auto data = qz::core::handleEnvelope(200, R"({"code":0,"data":)" + c.data + "}", c.use);
    ASSERT_TRUE(data) << data.error().text();
    EXPECT_EQ(*data, c.data);
    // What the caller reads is carried through the envelope unchanged.
    EXPECT_EQ(data->reads, c.use.reads);
    EXPECT_EQ(data->check.has_value(), c.checked);
    if (data->check) {
      EXPECT_EQ(data->check->type, item);
    }
    // Without a choice of its own, decodeAnswer follows the Reads the data carries; decodeAs
    // overrides it.
    auto a = c.decodeAs ? qz::core::decodeAnswer<Item>(std::move(data), *c.decodeAs)
                        : qz::core::decodeAnswer<Item>(std::move(data));
    if (!c.err.empty()) {
      ASSERT_FALSE(a);
      EXPECT_EQ(a.error().text(), c.err);
      continue;
    }
    ASSERT_TRUE(a) << a.error().text();
    EXPECT_EQ(a->response.id, c.id);
    EXPECT_EQ(a->raw, c.data);
  }
}

// The message given to decodeUser becomes the prefix of every error, for broken syntax and wrong
// types alike.
TEST(DecodeUser, FlagWordingAndCaseInsensitiveKeys) {
  struct Case {
    std::string text;
    std::string err;  // "" = success
    std::vector<std::vector<std::string>> cells;
  };
  // null and [] both give an empty list; when two keys match object_ids, the later one wins, so
  // the second case keeps "y".
  const std::vector<Case> cases = {
      {R"([{"object_ids":["1","2"],"extra":true},{"OBJECT_IDS":["3"]}])", "", {{"1", "2"}, {"3"}}},
      {R"([{"Object_Ids":["x"],"object_ids":["y"]}])", "", {{"y"}}},
      {"null", "", {}},
      {"[]", "", {}},
      {R"({"object_ids":["1"]})",
       "--cells is not a valid JSON array: json: cannot unmarshal object into Go value of type []Cell", {}},
      {"[1", "--cells is not a valid JSON array: unexpected end of JSON input", {}},
      {R"([{"object_ids":[1]}])",
       "--cells is not a valid JSON array: json: cannot unmarshal number into Go struct field Cell.object_ids of type string",
       {}},
  };
  for (const auto& c : cases) {
    auto r = qz::json::decodeUser<std::vector<decodetest::Cell>>(c.text, "--cells is not a valid JSON array");
    if (!c.err.empty()) {
      ASSERT_FALSE(r) << c.text;
      EXPECT_EQ(r.error().text(), c.err);
      continue;
    }
    ASSERT_TRUE(r) << c.text << ": " << r.error().text();
    std::vector<std::vector<std::string>> got;
    for (const auto& cell : *r) got.push_back(cell.object_ids);
    EXPECT_EQ(got, c.cells) << c.text;
  }
}

// A decoded Top in a few words: the fields a case looks at, "<error text>" on failure.
std::string summary(std::string_view text, decodetest::Top t = {}) {
  // Decodes into the copy passed in, so fields absent from the text keep their starting values; a
  // failure returns only the error, in angle brackets.
  if (auto st = qz::json::decodeInto(text, t); !st) return "<" + st.error().text() + ">";
  // Name, fid and raw are always printed, so even {} gives "name= fid= raw=".
  std::string s = "name=" + t.name + (t.on ? " on" : "") + " fid=" + t.fid.value + " raw=" + t.raw.bytes;
  auto leaves = [&](const std::vector<decodetest::Leaf>& l) {
    s += "[";
    // Each leaf prints as id:n:i:small:f:tag count:extra; f goes through Node::fromDouble, so -0
    // stays "-0" and 1.5E+3 prints as 1500.
    for (const auto& x : l)
      s += x.id + ":" + std::to_string(x.n) + ":" + std::to_string(x.i.value) + ":" + std::to_string(x.small) + ":" +
           qz::json::Node::fromDouble(x.f).text + ":" + std::to_string(x.tags.size()) + ":" + x.extra.bytes + ";";
    s += "]";
  };
  // The comma operator appends the label and then the list; empty leaves are omitted, while each
  // entry of mids and groups prints even when empty, as "mid[]".
  if (!t.mid.leaves.empty()) s += " leaves=", leaves(t.mid.leaves);
  if (t.mid.best) s += " best=" + t.mid.best->id;
  for (const auto& [k, v] : t.mid.by) s += " by." + k + "=" + v.id;
  for (const auto& m : t.mids) s += " mid", leaves(m.leaves);
  for (const auto& [k, v] : t.groups) s += " group." + k, leaves(v);
  // A generic value is shown only when set, written with marshal.
  if (!t.any.empty()) s += " any=" + qz::json::marshal(t.any);
  if (t.maybe) s += " maybe=" + std::to_string(*t.maybe);
  return s;
}

TEST(DecodeDirect, NestedRecordsKeysAndNumbers) {
  struct Case {
    std::string text, want;
  };
  // The path in a type error holds field names only, never array indices or map keys: a leaf under
  // groups["g"] is reported as Leaf.groups.i.
  const std::vector<Case> cases = {
      // records in lists, optionals and maps
      {R"({"mid":{"leaves":[{"id":"a","n":1},{"id":"b","tags":["x","y"]}],"best":{"id":"c"},"by":{"k":{"id":"d"}}}})",
       "name= fid= raw= leaves=[a:1:0:0:0:0:;b:0:0:0:0:2:;] best=c by.k=d"},
      {R"({"mids":[{"leaves":[{"id":"a"}]},{},{"leaves":[]}],"groups":{"g":[{"id":"e"}],"h":[]}})",
       "name= fid= raw= mid[a:0:0:0:0:0:;] mid[] mid[] group.g[e:0:0:0:0:0:;] group.h[]"},
      // a later duplicate overwrites; the exact key and one equal without regard to case both count
      {R"({"name":"a","name":"b"})", "name=b fid= raw="},
      {R"({"NAME":"x","name":"y"})", "name=y fid= raw="},
      {R"({"name":"y","NAME":"x"})", "name=x fid= raw="},
      {R"({"Mid":{"LEAVES":[{"ID":"q"}]}})", "name= fid= raw= leaves=[q:0:0:0:0:0:;]"},
      // keys with escapes are compared after decoding them
      {R"({"n\u0061me":"esc","\u004FN":true,"na\u00e9":"unknown"})", "name=esc on fid= raw="},
      // literal numbers at the edges
      {R"({"mid":{"leaves":[{"n":-9223372036854775808,"i":9223372036854775807,"small":-2147483648}]}})",
       "name= fid= raw= leaves=[:-9223372036854775808:9223372036854775807:-2147483648:0:0:;]"},
      {R"({"mid":{"leaves":[{"n":-0,"f":-0,"small":2147483647},{"f":1e-400},{"f":1.5E+3}]}})",
       "name= fid= raw= leaves=[:0:0:2147483647:-0:0:;:0:0:0:0:0:;:0:0:0:1500:0:;]"},
      {R"({"fid":123456789012345678901234567890})", "name= fid=123456789012345678901234567890 raw="},
      {R"({"fid":"-1.5e-3"})", "name= fid=-1.5e-3 raw="},
      // raw values keep their bytes wherever they sit
      {R"({"raw" : { "a" : [1, {"b":"\u00e9"}] } ,"mid":{"leaves":[{"extra": [ 1 , 2 ] },{"extra":"s\"t"},{"extra":null}]}})",
       R"(name= fid= raw={ "a" : [1, {"b":"\u00e9"}] } leaves=[:0:0:0:0:0:[ 1 , 2 ];:0:0:0:0:0:"s\"t";:0:0:0:0:0:null;])"},
      // a generic value is read whole, its keys sorted; unknown members are skipped whatever they hold
      {R"({"any":{"b":[1,{"d":2,"c":3}],"a":"x"},"zz":{"deep":[[[{}]]],"s":"\"}"},"maybe":0})",
       R"(name= fid= raw= any={"a":"x","b":[1,{"c":3,"d":2}]} maybe=0)"},
      // wrong types deep inside name the innermost record and the whole path
      {R"({"mids":[{"leaves":[{"id":"a"},{"n":"x"}]}]})",
       "<json: cannot unmarshal string into Go struct field Leaf.mids.leaves.n of type int64>"},
      {R"({"mid":{"best":{"tags":[1]}}})",
       "<json: cannot unmarshal number into Go struct field Leaf.mid.best.tags of type string>"},
      {R"({"groups":{"g":[{"i":1e2}]}})", "<json: cannot unmarshal number 1e2 into Go struct field Leaf.groups.i of type int>"},
      {R"({"mid":{"leaves":[{"small":2147483648}]}})",
       "<json: cannot unmarshal number 2147483648 into Go struct field Leaf.mid.leaves.small of type int>"},
      {R"({"mid":{"leaves":[{"n":9223372036854775808}]}})",
       "<json: cannot unmarshal number 9223372036854775808 into Go struct field Leaf.mid.leaves.n of type int64>"},
      {R"({"mid":{"leaves":[{"n":-9223372036854775809}]}})",
       "<json: cannot unmarshal number -9223372036854775809 into Go struct field Leaf.mid.leaves.n of type int64>"},
      {R"({"mid":{"leaves":[{"f":-1e309}]}})",
       "<json: cannot unmarshal number -1e309 into Go struct field Leaf.mid.leaves.f of type float64>"},
      {R"({"mid":{"leaves":{}}})", "<json: cannot unmarshal object into Go struct field Mid.mid.leaves of type []Leaf>"},
      {R"({"mid":{"by":"x"}})", "<json: cannot unmarshal string into Go struct field Mid.mid.by of type map[string]Leaf>"},
      {R"({"groups":[]})", "<json: cannot unmarshal array into Go struct field Top.groups of type map[string][]Leaf>"},
      {R"({"mids":[true]})", "<json: cannot unmarshal bool into Go struct field Top.mids of type Mid>"},
      {R"({"maybe":"1"})", "<json: cannot unmarshal string into Go struct field Top.maybe of type int64>"},
      {R"({"fid":"0x1"})", R"(<json: invalid number literal, trying to unmarshal "\"0x1\"" into Number>)"},
      {R"("top")", "<json: cannot unmarshal string into Go value of type Top>"},
      // a syntax error anywhere wins over a wrong type met before it
      {R"({"name":5,"x":[1,}]})", "<invalid character '}' looking for beginning of value>"},
      {R"({"mids":[{"leaves":[{"n":"x"}]}],"z":tru})", "<invalid character '}' in literal true (expecting 'e')>"},
      {R"({"name":5} x)", "<invalid character 'x' after top-level value>"},
      {R"({"fid":"abc","raw":[1 2]})", "<invalid character '2' after array element>"},
      {R"({"mid":{"leaves":[{"id":"a\x"}]}})", "<invalid character 'x' in string escape code>"},
      {R"({"mid":{"leaves":[{"n":01}]}})", "<invalid character '1' after object key:value pair>"},
      {"{\"name\":\"a\tb\"}", "<invalid character '\\t' in string literal>"},
      {R"({"mid":{"leaves":[)", "<unexpected end of JSON input>"},
      // a list is counted before its text is checked: a broken one sets little aside
      {R"({"mids":[)" + std::string(1 << 20, ',') + "]}", "<invalid character ',' looking for beginning of value>"},
  };
  // summary starts each case from a default Top, so absent members show as zeros and empty
  // strings.
  for (const auto& c : cases) EXPECT_EQ(summary(c.text), c.want) << c.text;
}

TEST(DecodeDirect, NullLeavesFieldsAndEmptiesContainers) {
  // Every field is given a value first, so the cases can show which ones a null leaves in place
  // and which it empties.
  decodetest::Top full;
  full.name = "kept";
  full.on = true;
  full.fid.value = "7";
  full.maybe = 5;
  full.mid.leaves = {{.id = "l"}};
  full.mid.best = decodetest::Leaf{.id = "b"};
  full.mid.by.set("k", {.id = "o"});
  full.mids = {{}};
  full.groups["g"] = {{.id = "g"}};
  // Decoding "1" gives a non-empty generic value, which prints as any=1.
  full.any = *qz::json::decode<qz::json::Any>("1");
  struct Case {
    std::string text, want;
  };
  // A top-level null changes nothing, and null on a string, bool, number text or nested record
  // leaves it too; a null list inside a map still adds its key as empty (group.h[]); null on raw,
  // optionals, the generic value, lists and maps empties them, raw taking the bytes null.
  const std::vector<Case> cases = {
      {"null", "name=kept on fid=7 raw= leaves=[l:0:0:0:0:0:;] best=b by.k=o mid[] group.g[g:0:0:0:0:0:;] any=1 maybe=5"},
      {R"({"name":null,"on":null,"fid":null,"mid":null,"groups":{"h":null}})",
       "name=kept on fid=7 raw= leaves=[l:0:0:0:0:0:;] best=b by.k=o mid[] group.g[g:0:0:0:0:0:;] group.h[] any=1 "
       "maybe=5"},
      {R"({"raw":null,"maybe":null,"any":null,"mids":null,"groups":null,"mid":{"leaves":null,"best":null,"by":null}})",
       "name=kept on fid=7 raw=null"},
  };
  // full is passed by value, so every case starts from the same filled Top.
  for (const auto& c : cases) EXPECT_EQ(summary(c.text, full), c.want) << c.text;
}

// The validator, the decoder and the parser agree on what is JSON and on the error texts, for
// a document cut at every byte and with every byte dropped or replaced.
TEST(DecodeDirect, AgreesWithTheParserOnBrokenText) {
  // Covers every field kind, escapes in keys and strings, and an unknown member zz, so each
  // variant tests a real parsing path.
  const std::string doc =
      R"({"name":"n\u00e9","on":true,"mid":{"leaves":[{"id":"a","n":-1,"i":2,"f":1.5e3,"tags":["x"],)"
      R"("extra":{"k":[null,false]}}],"by":{"k":{}}},"fid":"12","any":[{"b":1},"s"],"groups":{"g":[]},)"
      R"("zz":[1,{"q":"\"\\"}]})";
  // Twenty replacement characters: the structural ones, the quote and backslash, number
  // characters, letters that start literals or escapes, and a space and a tab.
  const std::string swaps = "{}[],:\"\\ 0-.eEtfnux\t";
  std::vector<std::string> texts;
  // For a document of length L this builds L+1 prefixes, L drops and 20L replacements, 22L+1 texts
  // in all.
  for (size_t i = 0; i <= doc.size(); ++i) {
    texts.push_back(doc.substr(0, i));
    // Stops after the full document, as substr(i + 1) would be out of range there.
    if (i == doc.size()) break;
    texts.push_back(doc.substr(0, i) + doc.substr(i + 1));
    for (char c : swaps) texts.push_back(doc.substr(0, i) + c + doc.substr(i + 1));
  }
  for (const auto& t : texts) {
    const auto parsed = qz::json::parse(t);
    const std::string parseError = parsed ? "" : parsed.error().text();
    const auto valid = qz::json::validate(t);
    // The validator must agree with the parser on success and give the same error text on failure.
    EXPECT_EQ(valid ? "" : valid.error().text(), parseError) << t;
    const auto decoded = qz::json::decode<decodetest::Top>(t);
    // Broken text must fail to decode with the parser's exact text; well-formed text may still
    // fail, but only on a type mismatch or a bad number literal.
    if (!parsed) {
      EXPECT_EQ(decoded ? "<ok>" : decoded.error().text(), parseError) << t;
    } else if (!decoded) {
      EXPECT_TRUE(decoded.error().text().starts_with("json: cannot unmarshal ") ||
                  decoded.error().text().starts_with("json: invalid number literal"))
          << t << ": " << decoded.error().text();
    }
  }
}

// Duplicate keys keep the place of their first appearance but the value of their last, and
// anything other than a complete object, empty text included, gives no members rather than an
// error.
TEST(ObjectMembers, RawValuesInOrderReceived) {
  using M = qz::json::RawMember;
  struct Case {
    std::string text;
    std::vector<M> want;
  };
  const std::vector<Case> cases = {
      {R"({"z":[1, 2.50],"a":{"k":"\u00e9"},"m":null})", {{"z", "[1, 2.50]"}, {"a", R"({"k":"\u00e9"})"}, {"m", "null"}}},
      {R"({"a":1,"b":2,"a":3})", {{"a", "3"}, {"b", "2"}}},
      {"{}", {}},
      {"[1]", {}},
      {"null", {}},
      {"", {}},
      {"{", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(qz::json::objectMembers(c.text), c.want) << c.text;
}

}  // namespace
