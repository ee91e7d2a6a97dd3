// OrderedMap: a JSON object read as its members in the order received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/json.hpp"

namespace orderedmaptest {

struct Holder {
  qz::json::OrderedMap<std::vector<int64_t>> m;
};
QZ_JSON(Holder, m)

// Each entry as key=values, in order ("b=1,2;a=").
std::string flatten(const Holder& h) {
  std::string s;
  for (const auto& [k, v] : h.m) {
    if (!s.empty()) s += ";";
    s += k + "=";
    for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  }
  return s;
}

TEST(OrderedMap, DecodesMembersInTheOrderReceived) {
  struct Case {
    std::string json, entries, err;
  };
  const Case cases[] = {
      {R"({"m":{"zeta":[1],"alpha":[2,3],"mid":[]}})", "zeta=1;alpha=2,3;mid=", ""},
      {R"({"m":{"b":[1],"a":[2],"b":[3]}})", "b=3;a=2", ""},  // a repeated key keeps its first place
      {R"({"m":{"b":[1,2],"b":null}})", "b=", ""},            // each value decodes from zero
      {R"({"m":{}})", "", ""},
      {R"({"m":null})", "", ""},
      {R"({})", "", ""},
      {R"({"m":[1]})", "", "json: cannot unmarshal array into Go struct field Holder.m of type map[string][]int64"},
      {R"({"m":{"a":"x"}})", "", "json: cannot unmarshal string into Go struct field Holder.m of type []int64"},
  };
  for (const auto& c : cases) {
    Holder h;
    auto st = qz::json::decodeInto(c.json, h);
    if (!c.err.empty()) {
      ASSERT_FALSE(st) << c.json;
      EXPECT_EQ(st.error().text(), c.err) << c.json;
      continue;
    }
    ASSERT_TRUE(st) << c.json << ": " << st.error().text();
    EXPECT_EQ(flatten(h), c.entries) << c.json;
  }
}

TEST(OrderedMap, EncodesInOrderAndCountsAsEmptyWhenItHasNoEntries) {
  Holder h;
  EXPECT_EQ(qz::json::marshal(h), R"({"m":{}})");
  h.m.set("z", {1});
  h.m.set("a", {});
  h.m.set("z", {2, 3});
  EXPECT_EQ(qz::json::marshal(h), R"({"m":{"z":[2,3],"a":[]}})");
  ASSERT_NE(h.m.find("a"), nullptr);
  EXPECT_EQ(h.m.find("q"), nullptr);
  EXPECT_EQ(h.m.size(), 2u);
}

}  // namespace orderedmaptest
