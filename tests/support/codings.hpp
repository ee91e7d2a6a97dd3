// Bodies in the codings of HTTP, as servers send them, for tests and the bench's fake platform.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace qz::test {

// `text` as one gzip member, as nginx's gzip_static serves a precompressed file.
std::string gzip(std::string_view text);
// `text` in the other codings of HTTP: a zlib stream (deflate), brotli (br) and one zstd frame.
std::string deflate(std::string_view text);
std::string brotli(std::string_view text);
std::string zstd(std::string_view text);
// `text` in the named coding (gzip, deflate, br or zstd; "raw deflate": deflate without the
// zlib header and checksum, as some servers send it).
std::string encoded(std::string_view coding, std::string_view text);
// `text` in the named coding (gzip, deflate, br or zstd) as a compressing proxy sends it: first
// everything up to a flush, which decodes to all of `text`, then only the coding's end (gzip's
// or zlib's trailer, brotli's last block, zstd's last block and checksum).
std::pair<std::string, std::string> flushedThenEnded(std::string_view coding, std::string_view text);

}  // namespace qz::test
