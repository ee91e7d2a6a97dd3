/*
 * Produces compressed test bodies with zlib, brotli and zstd, either whole or split at a flush.
 * The whole-body encoders compress in one call into a buffer sized by each library's worst-case
 * bound, then trim it to the length written. The split helpers drive a streaming encoder twice,
 * first flushing all of the input and then finishing with no input, and return the two outputs as
 * a pair. encoded and flushedThenEnded pick a helper by coding name; an unknown name fails the
 * test and returns the text unchanged. Library failures are reported through gtest expectations,
 * never thrown.
 */
#include "support/codings.hpp"

#include <brotli/encode.h>
#include <zlib.h>
#include <zstd.h>

#include <gtest/gtest.h>

namespace qz::test {

namespace {
// A zlib stream with the given window bits (15 + 16: a gzip member).
std::string zlibStream(std::string_view text, int windowBits) {
  z_stream zs{};
  // Uses level 9 and memory level 8; windowBits picks the wrapper: 15 gives a zlib header and
  // Adler-32 trailer, 15 + 16 a gzip member, and -15 raw deflate with neither.
  EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // deflateBound is the worst case for this setup, so the single Z_FINISH call can write the whole
  // stream and must return Z_STREAM_END; with less room it would stop at Z_OK.
  std::string out(deflateBound(&zs, text.size()), '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  // total_out counts the bytes actually written; the unused rest of the bound-sized buffer is cut
  // off.
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return out;
}

// A zlib stream over `text` ended at a sync flush, and what Z_FINISH adds after it.
std::pair<std::string, std::string> zlibInTwo(std::string_view text, int windowBits) {
  z_stream zs{};
  EXPECT_EQ(deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY), Z_OK);
  // The 64 spare bytes beyond the single-call bound leave room for what the sync flush adds.
  std::string out(deflateBound(&zs, text.size()) + 64, '\0');
  zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zs.avail_in = static_cast<uInt>(text.size());
  zs.next_out = reinterpret_cast<Bytef*>(out.data());
  zs.avail_out = static_cast<uInt>(out.size());
  // Z_SYNC_FLUSH emits all input so far, byte-aligned, so the first piece alone decodes to all of
  // text while the stream stays open.
  EXPECT_EQ(deflate(&zs, Z_SYNC_FLUSH), Z_OK);
  // This is the split point: everything after it is what Z_FINISH appends, the closing block and
  // the gzip or zlib trailer.
  const size_t flushed = zs.total_out;
  EXPECT_EQ(deflate(&zs, Z_FINISH), Z_STREAM_END);
  out.resize(zs.total_out);
  deflateEnd(&zs);
  return {out.substr(0, flushed), out.substr(flushed)};
}

// The same for brotli: a flush, then the last (empty) meta-block.
std::pair<std::string, std::string> brotliInTwo(std::string_view text) {
  BrotliEncoderState* s = BrotliEncoderCreateInstance(nullptr, nullptr, nullptr);
  std::pair<std::string, std::string> pieces;
  // Feeds `in` under one operation, draining output through a 4 KiB buffer until the input is
  // consumed and the encoder holds no more output, since a flush may take several rounds.
  auto run = [&](BrotliEncoderOperation op, std::string_view in, std::string& out) {
    size_t availIn = in.size();
    const auto* nextIn = reinterpret_cast<const uint8_t*>(in.data());
    do {
      uint8_t buffer[4096];
      size_t availOut = sizeof buffer;
      uint8_t* nextOut = buffer;
      EXPECT_TRUE(BrotliEncoderCompressStream(s, op, &availIn, &nextIn, &availOut, &nextOut, nullptr));
      out.append(reinterpret_cast<const char*>(buffer), sizeof buffer - availOut);
    } while (availIn > 0 || BrotliEncoderHasMoreOutput(s));
  };
  run(BROTLI_OPERATION_FLUSH, text, pieces.first);
  // Finishing with empty input adds only the last, empty meta-block, which becomes the second
  // piece.
  run(BROTLI_OPERATION_FINISH, {}, pieces.second);
  EXPECT_TRUE(BrotliEncoderIsFinished(s));
  BrotliEncoderDestroyInstance(s);
  return pieces;
}

// The same for one zstd frame with a checksum: a flush, then the last block and the checksum.
std::pair<std::string, std::string> zstdInTwo(std::string_view text) {
  ZSTD_CCtx* c = ZSTD_createCCtx();
  // Turns on the frame's content checksum, so the end directive writes it after the last block.
  ZSTD_CCtx_setParameter(c, ZSTD_c_checksumFlag, 1);
  std::pair<std::string, std::string> pieces;
  // Repeats compressStream2 until it returns 0, which means the flush or end is complete; a
  // positive value counts bytes still buffered in the context, and an error also ends the loop
  // once the expectation has failed.
  auto run = [&](ZSTD_EndDirective op, std::string_view src, std::string& out) {
    ZSTD_inBuffer in{src.data(), src.size(), 0};
    size_t left;
    do {
      char buffer[4096];
      ZSTD_outBuffer o{buffer, sizeof buffer, 0};
      left = ZSTD_compressStream2(c, &o, &in, op);
      EXPECT_FALSE(ZSTD_isError(left));
      out.append(buffer, o.pos);
    } while (left > 0 && !ZSTD_isError(left));
  };
  run(ZSTD_e_flush, text, pieces.first);
  run(ZSTD_e_end, {}, pieces.second);
  ZSTD_freeCCtx(c);
  return pieces;
}

}  // namespace

// 15 + 16 asks zlib for a gzip header and CRC-32 trailer instead of the zlib wrapper.
std::string gzip(std::string_view text) { return zlibStream(text, 15 + 16); }
std::string deflate(std::string_view text) { return zlibStream(text, 15); }

std::string brotli(std::string_view text) {
  // Sizes the output to brotli's worst case; n goes in as the capacity and comes back as the
  // written length, which the resize then applies.
  std::string out(BrotliEncoderMaxCompressedSize(text.size()), '\0');
  size_t n = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
                                    reinterpret_cast<const uint8_t*>(text.data()), &n,
                                    reinterpret_cast<uint8_t*>(out.data())));
  out.resize(n);
  return out;
}

std::string zstd(std::string_view text) {
  std::string out(ZSTD_compressBound(text.size()), '\0');
  // Level 3, one-shot, giving a single frame without the checksum that the split helper adds.
  const size_t n = ZSTD_compress(out.data(), out.size(), text.data(), text.size(), 3);
  EXPECT_FALSE(ZSTD_isError(n));
  out.resize(n);
  return out;
}

// Only gzip, deflate, br and zstd have a split form; "raw deflate" falls through to the failure.
std::pair<std::string, std::string> flushedThenEnded(std::string_view coding, std::string_view text) {
  if (coding == "gzip") return zlibInTwo(text, 15 + 16);
  if (coding == "deflate") return zlibInTwo(text, 15);
  if (coding == "br") return brotliInTwo(text);
  if (coding == "zstd") return zstdInTwo(text);
  ADD_FAILURE() << "no such coding: " << coding;
  // For an unknown coding, after the test failure, the text comes back as if unencoded, with an
  // empty end.
  return {std::string(text), ""};
}

std::string encoded(std::string_view coding, std::string_view text) {
  if (coding == "gzip") return gzip(text);
  if (coding == "deflate") return deflate(text);
  // -15 gives a deflate stream with no header and no checksum.
  if (coding == "raw deflate") return zlibStream(text, -15);
  if (coding == "br") return brotli(text);
  if (coding == "zstd") return zstd(text);
  ADD_FAILURE() << "no such coding: " << coding;
  return std::string(text);
}

}  // namespace qz::test
