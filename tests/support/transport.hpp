// What tests of the HTTP transport share: certificates of a test's own authority, the
// program's environment for a scope, and gzip bodies.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/io.hpp"

namespace qz::test {

// A certificate authority of the test's own and a server certificate it signed for 127.0.0.1
// and localhost, written as PEM files into a folder. Keys are EC P-256, quick to make.
class TestCA {
 public:
  // Makes the authority (named `name`) and its server certificate under `dir`, in a folder of
  // their own named after the authority.
  TestCA(const std::filesystem::path& dir, const std::string& name);

  const std::string& caFile() const { return ca_file_; }      // the authority's certificate
  const std::string& hashDir() const { return hash_dir_; }    // a folder holding it as <hash>.0
  const std::string& certFile() const { return cert_file_; }  // the server certificate
  const std::string& keyFile() const { return key_file_; }    // the server's key

 private:
  std::string ca_file_, hash_dir_, cert_file_, key_file_;
};

// While it lives, the environment the program reads (io::getenv) is `env` and nothing else.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(std::map<std::string, std::string> env) {
    capture_.env = std::move(env);
    io::install(&capture_);
  }
  ~ScopedEnvironment() { io::install(nullptr); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  io::Capture capture_;
};

// `text` as one gzip member, as nginx's gzip_static serves a precompressed file.
std::string gzip(std::string_view text);
// `text` in the other codings of HTTP: a zlib stream (deflate), brotli (br) and one zstd frame.
std::string deflate(std::string_view text);
std::string brotli(std::string_view text);
std::string zstd(std::string_view text);
// `text` in the named coding (gzip, deflate, br or zstd; "raw deflate": deflate without the
// zlib header and checksum, as some servers send it).
std::string encoded(std::string_view coding, std::string_view text);

}  // namespace qz::test
