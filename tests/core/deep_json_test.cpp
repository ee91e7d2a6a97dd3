// Deeply nested JSON on a small stack: every walk over a document recurses once per level,
// so the parser's depth limit is what keeps a hostile body or answer from overflowing the
// stack. These run on a 512 KB thread stack, a quarter of the smallest stack seen in use.
#include <pthread.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "core/body.hpp"
#include "core/client.hpp"
#include "core/json.hpp"

namespace qz {
namespace QZ_TU {

#ifdef QZCLI_SANITIZE
// AddressSanitizer puts red zones around every frame, which multiplies the stack a level
// takes; the limit is chosen for the program as it is shipped.
constexpr size_t kStack = size_t{4} << 20;
#else
constexpr size_t kStack = size_t{512} << 10;
#endif

// Runs f on a thread with a kStack stack.
void onSmallStack(const std::function<void()>& f) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, kStack), 0);
  pthread_t thread;
  auto body = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, body, const_cast<std::function<void()>*>(&f)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

// Objects and arrays in turn, `depth` levels: {"k":[{"k":[ ... 1 ... ]}]}.
std::string nested(int depth) {
  std::string open, close;
  for (int i = 0; i < depth; ++i) {
    open += i % 2 == 0 ? "{\"k\":" : "[";
    close.insert(0, i % 2 == 0 ? "}" : "]");
  }
  return open + "1" + close;
}

template <class T>
std::string outcome(const Result<T>& r) {
  return r ? std::string("<ok>") : r.error().text();
}

TEST(DeepJSON, LimitHoldsOnASmallStackForEveryWalk) {
  constexpr int kDeep = 8192;
  const std::string tooDeep = nested(kDeep);
  // The parser's error at the level past the limit, which opens an object or an array
  // depending on the levels around the document.
  auto depthError = [](int wrapping) {
    const char opens = (json::kMaxDepth - wrapping) % 2 == 0 ? '{' : '[';
    return std::string("invalid character '") + opens + "' exceeded max depth";
  };
  struct Case {
    const char* name;
    int wrapping;  // levels the operation puts around the document
    std::function<std::string(const std::string&)> run;
    std::string deepError;
  };
  const Case cases[] = {
      {"parse", 0, [](const std::string& d) { return outcome(json::parse(d)); }, depthError(0)},
      {"parse, copy and encode",
       0,
       [](const std::string& d) {
         auto n = json::parse(d);
         if (!n) return n.error().text();
         const json::Node copy = *n;
         return outcome(json::tryEncode(copy, {true, 2}));
       },
       depthError(0)},
      {"generic value", 0, [](const std::string& d) { return outcome(json::decode<json::Any>(d)); }, depthError(0)},
      {"indent", 0, [](const std::string& d) { return outcome(json::indent(d)); }, depthError(0)},
      {"compact", 0, [](const std::string& d) { return outcome(json::compact(d, true)); }, depthError(0)},
      {"body overrides",
       1,
       [](const std::string& d) { return outcome(body::MergeBodyOverrides("{\"a\":" + d + "}", {})); },
       "body is not a JSON object: " + depthError(1)},
      {"answer",
       1,
       [](const std::string& d) { return outcome(core::handleEnvelope(200, "{\"code\":0,\"data\":" + d + "}")); },
       "decode response (status=200): " + depthError(1) + " body=" +
           core::cutBody("{\"code\":0,\"data\":" + tooDeep + "}", 500)},
  };
  for (const auto& c : cases) {
    std::string atLimit, deep;
    onSmallStack([&] {
      atLimit = c.run(nested(json::kMaxDepth - c.wrapping));
      deep = c.run(tooDeep);
    });
    EXPECT_EQ(atLimit, "<ok>") << c.name;
    EXPECT_EQ(deep, c.deepError) << c.name;
  }
}

}  // namespace
}  // namespace qz
