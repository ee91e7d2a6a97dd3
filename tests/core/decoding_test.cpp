// The chain of codings fed a body a write at a time, as a transfer hands it over, into room of
// a fixed size: where a stream may end, and how far back a deflate stream without a zlib header
// is read again.
#include "core/decoding.hpp"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "support/codings.hpp"

namespace QZ_TU {

using namespace qz::test;
namespace decoding = qz::core::decoding;

// Gives room of `size` bytes at every fill and keeps what is written there.
class Room final : public decoding::Target {
 public:
  explicit Room(size_t size) : room_(size, '\0') {}
  bool put(std::string_view bytes) override {
    text += bytes;
    return true;
  }
  bool fill(size_t (*write)(void*, char*, size_t), void* ctx) override {
    text.append(room_.data(), write(ctx, room_.data(), room_.size()));
    return true;
  }
  std::string text;

 private:
  std::string room_;
};

// Cuts after every byte of the first n.
std::vector<size_t> everyByte(size_t n) {
  std::vector<size_t> cuts;
  for (size_t i = 1; i <= n; ++i) cuts.push_back(i);
  return cuts;
}

TEST(Decoding, WritesIntoFixedRoom) {
  constexpr size_t kRoom = 4096;
  std::string roomful(kRoom, '\0'), small(1000, '\0');
  for (size_t i = 0; i < roomful.size(); ++i) roomful[i] = static_cast<char>('a' + i * 7 % 26);
  for (size_t i = 0; i < small.size(); ++i) small[i] = static_cast<char>('A' + i * 5 % 26);
  const std::string frame = zstd(roomful);
  const std::string raw = encoded("raw deflate", small);
  // A zlib header, then empty stored blocks (no output) for `size` bytes, then a block of no
  // type deflate knows. Read again as raw deflate, its first bytes are a stored block whose
  // lengths disagree.
  auto silentThenBad = [](size_t size) {
    std::string s = "\x78\x9c";
    while (s.size() < size) s += std::string("\x00\x00\x00\xff\xff", 5);
    return s + "\x06";
  };
  constexpr std::string_view kAsRaw = "Error while processing content unencoding: invalid stored block lengths";
  constexpr std::string_view kAsZlib = "Error while processing content unencoding: invalid block type";
  auto kilobytes = [](size_t n) {
    std::vector<size_t> cuts;
    for (size_t at = 1024; at < n; at += 1024) cuts.push_back(at);
    return cuts;
  };
  struct Case {
    std::string name, coding, body;
    std::vector<size_t> cuts;  // offsets where one write ends and the next begins
    std::string text;          // decoded, when nothing fails
    bool complete = true;      // when nothing fails
    std::string_view failure = "";
  };
  const std::vector<Case> cases = {
      {"zstd frames that fill the room exactly, one write each", "zstd", frame + frame, {frame.size()},
       roomful + roomful},
      {"zstd: a body that stops after the next frame's first byte", "zstd", frame + frame.substr(0, 1),
       {frame.size()}, roomful, false},
      {"raw deflate a byte at a time, four bytes after its end", "deflate", raw + "1234",
       everyByte(raw.size() + 4), small},
      {"raw deflate a byte at a time, five bytes after its end", "deflate", raw + "12345",
       everyByte(raw.size() + 5), "", false, "Failed writing received data to disk/application"},
      {"no output for 60 KiB in 1 KiB writes: read again as raw deflate", "deflate", silentThenBad(60 << 10),
       kilobytes(60 << 10), "", false, kAsRaw},
      {"no output for 70 KiB in 1 KiB writes: too far back to be read again", "deflate", silentThenBad(70 << 10),
       kilobytes(70 << 10), "", false, kAsZlib},
      {"no output for 70 KiB in one write: read again as raw deflate", "deflate", silentThenBad(70 << 10), {}, "",
       false, kAsRaw},
  };
  for (const Case& c : cases) {
    decoding::Chain chain;
    chain.add(c.coding);
    Room room(kRoom);
    bool ok = true;
    size_t at = 0;
    std::vector<size_t> ends = c.cuts;
    ends.push_back(c.body.size());
    for (size_t end : ends) {
      ok = chain.write(std::string_view(c.body).substr(at, end - at), room);
      at = end;
      if (!ok) break;
    }
    EXPECT_EQ(chain.failure(), c.failure) << c.name;
    if (!c.failure.empty()) continue;
    EXPECT_TRUE(ok) << c.name;
    EXPECT_TRUE(room.text == c.text) << c.name << ": " << room.text.size() << " bytes decoded";
    EXPECT_EQ(chain.complete(), c.complete) << c.name;
  }
}

}  // namespace QZ_TU
