#include "core/decoding.hpp"

#include <brotli/decode.h>
#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "core/dynlib.hpp"
#include "core/gofmt.hpp"

namespace qz::core::decoding {

namespace {

// libcurl's texts for a body that is not what its coding says, as the program has always
// reported them.
constexpr std::string_view kBadEncoding = "Unrecognized or bad HTTP Content or Transfer-Encoding";
constexpr std::string_view kAfterEnd = "Failed writing received data to disk/application";  // bytes after the end
// Go's gzip reader's, for what follows a gzip member and is not another one.
constexpr std::string_view kInvalidHeader = "gzip: invalid header";
constexpr std::string_view kUnknown =
    "Unrecognized content encoding type. libcurl understands deflate, gzip, br, zstd content encodings.";

// The functions of a decoder library, resolved with dlsym at the first body that needs it.
// Each library is looked for once; a failure is the same every time.
template <class Api>
Result<const Api*> loadLibrary(const char* file, bool (*resolve)(void* lib, Api& api)) {
  static const Result<const Api*> loaded = [&]() -> Result<const Api*> {
    void* lib = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!lib) return fail(std::string("load ") + file + ": " + ::dlerror());
    static Api api;
    if (!resolve(lib, api)) return fail(std::string("load ") + file + ": missing symbol");
    return &api;
  }();
  return loaded;
}
using dynlib::symbol;

// ---- gzip and deflate (zlib) -----------------------------------------------------------------

struct ZlibApi {
  int (*inflateInit2_)(z_streamp, int, const char*, int);
  int (*inflate)(z_streamp, int);
  int (*inflateReset)(z_streamp);
  int (*inflateEnd)(z_streamp);
};
Result<const ZlibApi*> zlib() {
  return loadLibrary<ZlibApi>("libz.so.1", [](void* lib, ZlibApi& a) {
    return symbol(lib, "inflateInit2_", a.inflateInit2_) && symbol(lib, "inflate", a.inflate) &&
           symbol(lib, "inflateReset", a.inflateReset) && symbol(lib, "inflateEnd", a.inflateEnd);
  });
}

// gzip takes a gzip or a zlib header; deflate takes a zlib stream, or, when the first bytes
// are no zlib header, a raw deflate stream followed by up to four bytes (some servers send
// it so). Nothing may follow the end of the stream, save, after a gzip member, more members,
// read one after the other as Go's reader reads them: the body may end where a member ends;
// otherwise what follows is taken as the next member's 10-byte header, and refused when it is
// none.
class Zlib final : public Stage {
 public:
  Zlib(const ZlibApi& api, bool gzip) : api_(api), windowBits_(gzip ? kGzipBits : MAX_WBITS) {}
  ~Zlib() override { end(); }

  Result<size_t> step(std::string_view& in, char* out, size_t room) override {
    size_t wrote = 0;
    if (!replay_.empty()) {
      // What earlier calls gave, read again as raw deflate before anything new.
      std::string_view rest = std::string_view(replay_).substr(replayed_);
      const size_t before = rest.size();
      QZ_TRY_ASSIGN(wrote, inflate(rest, out, room));
      replayed_ += before - rest.size();
      if (replayed_ < replay_.size()) return wrote;  // the room is full
      replay_ = std::string();
      replayed_ = 0;
      if (wrote == room) return wrote;
    }
    QZ_TRY_ASSIGN(const size_t more, inflate(in, out + wrote, room - wrote));
    return wrote + more;
  }
  bool ended() const override { return (ended_ && headerSize_ == 0) || !open_; }

 private:
  static constexpr int kGzipBits = MAX_WBITS + 32;  // a gzip or a zlib header
  // Until output comes out, a deflate stream may still turn out to be raw deflate, to be read
  // again from its first byte: what it took in earlier calls is kept, up to this much.
  static constexpr size_t kHeld = size_t{64} << 10;

  // Inflates member after member: stops once `in` is all taken, the room is full, or the
  // stream has ended for good.
  Result<size_t> inflate(std::string_view& in, char* out, size_t room) {
    size_t wrote = 0;
    for (;;) {
      if (ended_) {
        if (!members_) {
          QZ_TRY(afterEnd(in));
          return wrote;
        }
        QZ_TRY_ASSIGN(const bool next, nextMember(in));
        if (!next) return wrote;
      }
      QZ_TRY_ASSIGN(const size_t more, inflateOnce(in, out + wrote, room - wrote));
      wrote += more;
      if (!ended_ || !members_ || in.empty() || wrote == room) return wrote;
    }
  }
  Result<size_t> inflateOnce(std::string_view& in, char* out, size_t room) {
    if (!open_) {
      if (api_.inflateInit2_(&z_, windowBits_, ZLIB_VERSION, static_cast<int>(sizeof(z_stream))) != Z_OK)
        return failure();
      open_ = true;
    }
    const std::string_view given = in;
    z_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z_.avail_in = static_cast<uInt>(std::min<size_t>(in.size(), UINT_MAX));
    z_.next_out = reinterpret_cast<Bytef*>(out);
    z_.avail_out = static_cast<uInt>(std::min<size_t>(room, UINT_MAX));
    const uInt before = z_.avail_in;
    const uInt outBefore = z_.avail_out;
    const bool fresh = z_.total_in == 0;
    const int rc = api_.inflate(&z_, Z_NO_FLUSH);
    const size_t taken = before - z_.avail_in;
    // A gzip stream begins with 0x1f, which no zlib header does: once it ends, members may follow.
    if (fresh && taken > 0 && windowBits_ == kGzipBits) members_ = given[0] == '\x1f';
    in.remove_prefix(taken);
    const size_t wrote = outBefore - z_.avail_out;
    started_ = started_ || wrote > 0;
    switch (rc) {
      case Z_OK:
      case Z_BUF_ERROR:
        hold(given.substr(0, taken));
        return wrote;
      case Z_STREAM_END:
        ended_ = true;
        held_ = std::string();
        if (members_) return wrote;  // the state is kept, reset for the next member
        end();
        QZ_TRY(afterEnd(in));
        return wrote;
      case Z_DATA_ERROR:
        if (windowBits_ == MAX_WBITS && !started_ && z_.total_in == held_.size() + taken) {
          // No zlib header: read all of it again as raw deflate, what earlier calls gave first.
          end();
          windowBits_ = -MAX_WBITS;
          trailer_ = 4;
          replay_ = std::exchange(held_, std::string());
          in = given;
          return step(in, out, room);
        }
        return failure();
      default:
        return failure();
    }
  }
  // Keeps what a deflate stream took while it may still be read again; once it can no longer
  // be (output came out, or more than kHeld bytes would be kept), lets it go.
  void hold(std::string_view taken) {
    const size_t kept = held_.size() + taken.size();
    if (windowBits_ == MAX_WBITS && !started_ && kept == z_.total_in && kept <= kHeld) held_.append(taken);
    else if (!held_.empty()) held_ = std::string();
  }
  // After a gzip member: what follows is the next member's header, taken whole (it may come in
  // several pieces) before it is judged, as Go reads it. True once the next member has begun;
  // false while its header is not all in, `in` then all taken.
  Result<bool> nextMember(std::string_view& in) {
    const size_t n = std::min(in.size(), sizeof header_ - headerSize_);
    std::memcpy(header_ + headerSize_, in.data(), n);
    headerSize_ += n;
    in.remove_prefix(n);
    if (headerSize_ < sizeof header_) return false;
    headerSize_ = 0;
    if (header_[0] != 0x1f || header_[1] != 0x8b || header_[2] != Z_DEFLATED) return fail(std::string(kInvalidHeader));
    if (api_.inflateReset(&z_) != Z_OK) return failure();
    ended_ = false;
    // The header, read from its copy: it gives no output.
    Bytef none = 0;
    z_.next_in = header_;
    z_.avail_in = sizeof header_;
    z_.next_out = &none;
    z_.avail_out = 0;
    const int rc = api_.inflate(&z_, Z_NO_FLUSH);
    if ((rc != Z_OK && rc != Z_BUF_ERROR) || z_.avail_in != 0) return failure();
    return true;
  }
  // What follows the end of the stream: the trailer tolerated, or a refusal.
  Status afterEnd(std::string_view& in) {
    const size_t tolerated = std::min(in.size(), trailer_);
    trailer_ -= tolerated;
    in.remove_prefix(tolerated);
    if (!in.empty()) return fail(std::string(kAfterEnd));
    return {};
  }
  std::unexpected<Error> failure() const {
    return fail(std::string("Error while processing content unencoding: ") +
                (z_.msg ? z_.msg : "Unknown failure within decompression software."));
  }
  void end() {
    if (open_) api_.inflateEnd(&z_);
    open_ = false;
  }

  const ZlibApi& api_;
  int windowBits_;
  z_stream z_{};
  bool open_ = false;
  bool started_ = false;  // output has come out
  bool ended_ = false;
  bool members_ = false;  // a gzip stream: members may follow the one that ended
  Bytef header_[10]{};    // the next member's header, as far as it has come
  size_t headerSize_ = 0;
  size_t trailer_ = 0;  // bytes still tolerated after the end
  std::string held_;    // what the stream took in earlier calls while it could be read again
  std::string replay_;  // being read again as raw deflate
  size_t replayed_ = 0;  // of replay_
};

// ---- br -----------------------------------------------------------------------------------------

struct BrotliApi {
  BrotliDecoderState* (*create)(brotli_alloc_func, brotli_free_func, void*);
  BrotliDecoderResult (*decompress)(BrotliDecoderState*, size_t*, const uint8_t**, size_t*, uint8_t**, size_t*);
  void (*destroy)(BrotliDecoderState*);
};
Result<const BrotliApi*> brotli() {
  return loadLibrary<BrotliApi>("libbrotlidec.so.1", [](void* lib, BrotliApi& a) {
    return symbol(lib, "BrotliDecoderCreateInstance", a.create) &&
           symbol(lib, "BrotliDecoderDecompressStream", a.decompress) &&
           symbol(lib, "BrotliDecoderDestroyInstance", a.destroy);
  });
}

class Brotli final : public Stage {
 public:
  explicit Brotli(const BrotliApi& api) : api_(api) {}
  ~Brotli() override {
    if (state_) api_.destroy(state_);
  }

  Result<size_t> step(std::string_view& in, char* out, size_t room) override {
    if (ended_) {
      if (!in.empty()) return fail(std::string(kAfterEnd));
      return 0;
    }
    if (!state_ && !(state_ = api_.create(nullptr, nullptr, nullptr))) return fail("Out of memory");
    size_t availIn = in.size(), availOut = room;
    const uint8_t* nextIn = reinterpret_cast<const uint8_t*>(in.data());
    uint8_t* nextOut = reinterpret_cast<uint8_t*>(out);
    const BrotliDecoderResult r = api_.decompress(state_, &availIn, &nextIn, &availOut, &nextOut, nullptr);
    in.remove_prefix(in.size() - availIn);
    if (r == BROTLI_DECODER_RESULT_ERROR) return fail(std::string(kBadEncoding));
    if (r == BROTLI_DECODER_RESULT_SUCCESS) {
      ended_ = true;
      if (!in.empty()) return fail(std::string(kAfterEnd));
    }
    return room - availOut;
  }
  bool ended() const override { return ended_ || !state_; }

 private:
  const BrotliApi& api_;
  BrotliDecoderState* state_ = nullptr;
  bool ended_ = false;
};

// ---- zstd ---------------------------------------------------------------------------------------

struct ZstdApi {
  ZSTD_DStream* (*create)();
  size_t (*decompress)(ZSTD_DStream*, ZSTD_outBuffer*, ZSTD_inBuffer*);
  size_t (*release)(ZSTD_DStream*);
  unsigned (*isError)(size_t);
};
Result<const ZstdApi*> zstd() {
  return loadLibrary<ZstdApi>("libzstd.so.1", [](void* lib, ZstdApi& a) {
    return symbol(lib, "ZSTD_createDStream", a.create) && symbol(lib, "ZSTD_decompressStream", a.decompress) &&
           symbol(lib, "ZSTD_freeDStream", a.release) && symbol(lib, "ZSTD_isError", a.isError);
  });
}

// One frame or several, one after the other: the body ends well at the end of a frame.
class Zstd final : public Stage {
 public:
  explicit Zstd(const ZstdApi& api) : api_(api) {}
  ~Zstd() override {
    if (stream_) api_.release(stream_);
  }

  Result<size_t> step(std::string_view& in, char* out, size_t room) override {
    if (!stream_ && !(stream_ = api_.create())) return fail("Out of memory");
    ZSTD_inBuffer src{in.data(), in.size(), 0};
    ZSTD_outBuffer dst{out, room, 0};
    const size_t r = api_.decompress(stream_, &dst, &src);
    in.remove_prefix(src.pos);
    if (api_.isError(r)) return fail(std::string(kBadEncoding));
    // 0: a frame has ended and all it holds is out. It stays ended until the next frame's
    // first byte is taken: asked again with nothing to take (its last bytes filled the room
    // exactly), zstd answers with what the next frame's header needs.
    if (r == 0 || src.pos > 0) frameEnded_ = r == 0;
    return dst.pos;
  }
  bool ended() const override { return frameEnded_ || !stream_; }

 private:
  const ZstdApi& api_;
  ZSTD_DStream* stream_ = nullptr;
  bool frameEnded_ = false;
};

// A coding that cannot be undone here (unknown, or its library did not load): the body fails
// at its first byte.
class Refused final : public Stage {
 public:
  explicit Refused(Error e) : error_(std::move(e)) {}
  Result<size_t> step(std::string_view&, char*, size_t) override { return fail(error_); }
  bool ended() const override { return true; }

 private:
  Error error_;
};

template <class Api, class S, class... A>
std::unique_ptr<Stage> make(Result<const Api*> api, A... args) {
  if (!api) return std::make_unique<Refused>(api.error());
  return std::make_unique<S>(**api, args...);
}

std::unique_ptr<Stage> stageFor(std::string_view name) {
  using gofmt::equalFoldASCII;
  if (equalFoldASCII(name, "identity") || equalFoldASCII(name, "none")) return nullptr;
  if (equalFoldASCII(name, "gzip") || equalFoldASCII(name, "x-gzip")) return make<ZlibApi, Zlib>(zlib(), true);
  if (equalFoldASCII(name, "deflate")) return make<ZlibApi, Zlib>(zlib(), false);
  if (equalFoldASCII(name, "br")) return make<BrotliApi, Brotli>(brotli());
  if (equalFoldASCII(name, "zstd")) return make<ZstdApi, Zstd>(zstd());
  return std::make_unique<Refused>(Error(std::string(kUnknown)));
}

// Between two stages, decoded bytes wait in a buffer of this size.
constexpr size_t kBetween = size_t{64} << 10;

}  // namespace

Chain::Chain() = default;
Chain::~Chain() = default;
Chain::Chain(Chain&&) noexcept = default;
Chain& Chain::operator=(Chain&&) noexcept = default;

void Chain::add(std::string_view value) {
  while (!value.empty()) {
    const size_t comma = value.find(',');
    std::string_view name = value.substr(0, comma);
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    name.remove_prefix(std::min(name.size(), name.find_first_not_of(" \t")));
    name = name.substr(0, name.find_last_not_of(" \t\r\n") + 1);
    if (name.empty()) continue;
    // The last coding listed was applied last: it is undone first.
    if (auto stage = stageFor(name)) stages_.insert(stages_.begin(), std::move(stage));
  }
  buffers_.resize(stages_.empty() ? 0 : stages_.size() - 1);
}

bool Chain::write(std::string_view in, Target& to) { return stages_.empty() ? to.put(in) : pump(0, in, to); }

bool Chain::complete() const {
  return std::all_of(stages_.begin(), stages_.end(), [](const auto& s) { return s->ended(); });
}

// Runs stage i over `in` until it has taken all of it and has nothing more to give, handing
// what it gives to the next stage, or to the target after the last one.
bool Chain::pump(size_t i, std::string_view in, Target& to) {
  Stage& stage = *stages_[i];
  const bool last = i + 1 == stages_.size();
  for (;;) {
    const size_t given = in.size();
    size_t room = 0, wrote = 0;
    std::optional<Error> error;
    if (last) {
      struct Step {
        Stage& stage;
        std::string_view& in;
        size_t& room;
        size_t& wrote;
        std::optional<Error>& error;
      } ctx{stage, in, room, wrote, error};
      const bool kept = to.fill(
          [](void* c, char* p, size_t n) -> size_t {
            auto& s = *static_cast<Step*>(c);
            s.room = n;
            auto r = s.stage.step(s.in, p, n);
            if (!r) {
              s.error = std::move(r).error();
              return 0;
            }
            return s.wrote = *r;
          },
          &ctx);
      if (!kept) return false;
    } else {
      std::string& buffer = buffers_[i];
      buffer.resize(kBetween);
      room = buffer.size();
      if (auto r = stage.step(in, buffer.data(), room); r) wrote = *r;
      else error = std::move(r).error();
      if (!error && wrote > 0 && !pump(i + 1, std::string_view(buffer.data(), wrote), to)) return false;
    }
    if (error) {
      failure_ = std::move(error->msg);
      return false;
    }
    if (in.empty() && wrote < room) return true;
    if (wrote == 0 && in.size() == given) {  // a stage that neither takes nor gives
      failure_ = std::string(kBadEncoding);
      return false;
    }
  }
}

}  // namespace qz::core::decoding
