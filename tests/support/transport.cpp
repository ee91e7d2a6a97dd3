#include "support/transport.hpp"

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "support/raw_server.hpp"

namespace qz::test {
namespace QZ_TU {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Cert = std::unique_ptr<X509, decltype(&X509_free)>;

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  if (!ext || X509_add_ext(cert, ext, -1) != 1) ADD_FAILURE() << "certificate extension " << value;
  X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`, signed by `issuer` with `issuerKey` (itself when
// issuer is null): an authority when `ca`, else a server on 127.0.0.1, localhost and
// api.quazel.test (a name reached only through a proxy).
Cert makeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long serial, bool ca) {
  Cert cert(X509_new(), X509_free);
  X509* c = cert.get();
  X509_set_version(c, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(c), serial);
  X509_gmtime_adj(X509_getm_notBefore(c), -3600);
  X509_gmtime_adj(X509_getm_notAfter(c), 86400);
  X509_set_pubkey(c, key);
  X509_NAME* name = X509_get_subject_name(c);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(commonName.c_str()),
                             -1, -1, 0);
  if (!issuer) issuer = c;
  X509_set_issuer_name(c, X509_get_subject_name(issuer));
  if (ca) {
    addExtension(c, issuer, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(c, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(c, issuer, NID_subject_key_identifier, "hash");
  } else {
    addExtension(c, issuer, NID_basic_constraints, "CA:FALSE");
    addExtension(c, issuer, NID_ext_key_usage, "serverAuth");
    addExtension(c, issuer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost,DNS:api.quazel.test");
  }
  if (X509_sign(c, issuerKey, EVP_sha256()) <= 0) ADD_FAILURE() << "signing the certificate of " << commonName;
  return cert;
}

std::string fromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

std::string bigEndian(uint64_t value, size_t bytes) {
  std::string out(bytes, '\0');
  for (size_t i = bytes; i > 0; --i, value >>= 8) out[i - 1] = static_cast<char>(value & 0xff);
  return out;
}

// A TLS record's header: its type, TLS 1.2's version (every record carries it), its length.
std::string recordHeader(int type, size_t length) {
  return std::string(1, static_cast<char>(type)) + "\x03\x03" + bigEndian(length, 2);
}

std::string hmac(std::string_view key, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), out, &length);
  return std::string(reinterpret_cast<const char*>(out), length);
}

// TLS 1.3's HKDF-Expand-Label with no context, for at most one block (32 bytes).
std::string expandLabel(std::string_view secret, std::string_view label, size_t length) {
  const std::string full = "tls13 " + std::string(label);
  std::string info = bigEndian(length, 2) + static_cast<char>(full.size()) + full;
  info += std::string("\0\x01", 2);  // the empty context, then the block's counter
  return hmac(secret, info).substr(0, length);
}

// TLS 1.2's pseudo-random function (P_SHA256) over a label and its seed.
std::string prf(std::string_view secret, const std::string& labelAndSeed, size_t length) {
  std::string out, a = labelAndSeed;
  while (out.size() < length) {
    a = hmac(secret, a);
    out += hmac(secret, a + labelAndSeed);
  }
  return out.substr(0, length);
}

// AES-128-GCM: the sealed text, then its 16-byte tag.
std::string seal(std::string_view key, std::string_view nonce, std::string_view aad, std::string_view text) {
  auto bytes = [](std::string_view s) { return reinterpret_cast<const unsigned char*>(s.data()); };
  std::string out(text.size() + 16, '\0');
  auto* to = reinterpret_cast<unsigned char*>(out.data());
  int n = 0;
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  if (!ctx || EVP_EncryptInit_ex(ctx, EVP_aes_128_gcm(), nullptr, bytes(key), bytes(nonce)) != 1 ||
      EVP_EncryptUpdate(ctx, nullptr, &n, bytes(aad), static_cast<int>(aad.size())) != 1 ||
      EVP_EncryptUpdate(ctx, to, &n, bytes(text), static_cast<int>(text.size())) != 1 ||
      EVP_EncryptFinal_ex(ctx, to + n, &n) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, to + text.size()) != 1)
    ADD_FAILURE() << "sealing a record";
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

template <class Write>
void writePEM(const std::string& path, Write write) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f || write(f) != 1) ADD_FAILURE() << "writing " << path;
  if (f) std::fclose(f);
}

}  // namespace QZ_TU

TestCA::TestCA(const std::filesystem::path& dir, const std::string& name) {
  using namespace QZ_TU;
  const std::filesystem::path home = dir / name;
  std::filesystem::create_directories(home / "hashed");
  Key caKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
  Key serverKey(EVP_EC_gen("P-256"), EVP_PKEY_free);
  if (!caKey || !serverKey) {
    ADD_FAILURE() << "making EC keys";
    return;
  }
  Cert ca = makeCert(caKey.get(), name, nullptr, caKey.get(), 1, true);
  Cert server = makeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2, false);

  char hashName[32];
  std::snprintf(hashName, sizeof hashName, "%08lx.0", X509_subject_name_hash(ca.get()));
  ca_file_ = (home / "ca.pem").string();
  hash_dir_ = (home / "hashed").string();
  cert_file_ = (home / "server.pem").string();
  key_file_ = (home / "server.key").string();
  writePEM(ca_file_, [&](FILE* f) { return PEM_write_X509(f, ca.get()); });
  writePEM((home / "hashed" / hashName).string(), [&](FILE* f) { return PEM_write_X509(f, ca.get()); });
  writePEM(cert_file_, [&](FILE* f) { return PEM_write_X509(f, server.get()); });
  writePEM(key_file_, [&](FILE* f) {
    return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

TlsServer::TlsServer(const TestCA& ca, Answer answer)
    : server_(std::make_unique<httplib::SSLServer>(ca.certFile().c_str(), ca.keyFile().c_str())) {
  server_->Get(".*", answer);
  server_->Post(".*", answer);
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TlsServer::~TlsServer() {
  server_->stop();
  thread_.join();
}

TlsSession::TlsSession(const TestCA& ca, int fd, Version version) : ctx_(SSL_CTX_new(TLS_server_method())) {
  if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, ca.certFile().c_str()) != 1 ||
      SSL_CTX_use_PrivateKey_file(ctx_, ca.keyFile().c_str(), SSL_FILETYPE_PEM) != 1)
    return;
  if (version != Version::Any) {
    const int v = version == Version::Tls12 ? TLS1_2_VERSION : TLS1_3_VERSION;
    SSL_CTX_set_min_proto_version(ctx_, v);
    SSL_CTX_set_max_proto_version(ctx_, v);
    SSL_CTX_set_cipher_list(ctx_, "ECDHE-ECDSA-AES128-GCM-SHA256");
    SSL_CTX_set_ciphersuites(ctx_, "TLS_AES_128_GCM_SHA256");
    SSL_CTX_set_options(ctx_, SSL_OP_NO_TICKET);
    SSL_CTX_set_num_tickets(ctx_, 0);
    // The secret the server's records are sealed with, as the key log names it.
    SSL_CTX_set_keylog_callback(ctx_, [](const SSL* ssl, const char* line) {
      const std::string_view text(line);
      if (text.starts_with("SERVER_TRAFFIC_SECRET_0 ") || text.starts_with("CLIENT_RANDOM "))
        static_cast<TlsSession*>(SSL_get_app_data(ssl))->secret_ = QZ_TU::fromHex(text.substr(text.rfind(' ') + 1));
    });
  }
  ssl_ = SSL_new(ctx_);
  if (ssl_) SSL_set_app_data(ssl_, this);
  if (ssl_ && SSL_set_fd(ssl_, fd) == 1 && SSL_accept(ssl_) == 1) return;
  SSL_free(ssl_);
  ssl_ = nullptr;
}

TlsSession::~TlsSession() {
  SSL_free(ssl_);
  SSL_CTX_free(ctx_);
}

std::string TlsSession::readRequest() {
  std::string got;
  char buf[4096];
  size_t need = std::string::npos;
  while (ssl_ && (need == std::string::npos || got.size() < need)) {
    const int n = SSL_read(ssl_, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
    const size_t end = got.find("\r\n\r\n");
    if (need == std::string::npos && end != std::string::npos) {
      const size_t at = got.find("Content-Length: ");
      need = end + 4 + (at != std::string::npos && at < end ? std::strtoul(got.c_str() + at + 16, nullptr, 10) : 0);
    }
  }
  return got;
}

void TlsSession::write(std::string_view bytes) {
  // Once a record of its own has gone out, OpenSSL's count of the records is behind: the
  // session seals the rest itself.
  if (sealing_) {
    for (size_t at = 0; ssl_ && at < bytes.size(); at += SSL3_RT_MAX_PLAIN_LENGTH)
      sendSealed(SSL3_RT_APPLICATION_DATA, bytes.substr(at, SSL3_RT_MAX_PLAIN_LENGTH));
    return;
  }
  while (ssl_ && !bytes.empty()) {
    const int n = SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
    if (n <= 0) break;
    bytes.remove_prefix(static_cast<size_t>(n));
    written_ += (static_cast<uint64_t>(n) + SSL3_RT_MAX_PLAIN_LENGTH - 1) / SSL3_RT_MAX_PLAIN_LENGTH;
  }
}

void TlsSession::sendAlert(int level, int description) {
  if (!ssl_ || secret_.empty()) {
    ADD_FAILURE() << "an alert sent on a session of no given version";
    return;
  }
  const char alert[] = {static_cast<char>(level), static_cast<char>(description)};
  sendSealed(SSL3_RT_ALERT, std::string_view(alert, sizeof alert));
}

void TlsSession::sendSealed(int type, std::string_view content) {
  if (ssl_) sendAll(SSL_get_fd(ssl_), sealed(type, content));
}

void TlsSession::sendCut(std::string_view content, size_t keep) {
  if (!ssl_ || secret_.empty()) {
    ADD_FAILURE() << "a record cut on a session of no given version";
    return;
  }
  sendAll(SSL_get_fd(ssl_), sealed(SSL3_RT_APPLICATION_DATA, content).substr(0, keep));
}

std::string TlsSession::sealed(int type, std::string_view content) {
  using namespace QZ_TU;
  std::string record;
  if (SSL_version(ssl_) == TLS1_3_VERSION) {
    // An application data record whose content, once opened, is followed by its real type; its
    // nonce the traffic IV with the record's sequence number laid over its end.
    std::string nonce = expandLabel(secret_, "iv", 12);
    const std::string seq = bigEndian(written_, 8);
    for (size_t i = 0; i < seq.size(); ++i) nonce[4 + i] = static_cast<char>(nonce[4 + i] ^ seq[i]);
    record = recordHeader(SSL3_RT_APPLICATION_DATA, content.size() + 1 + 16);
    record += seal(expandLabel(secret_, "key", 16), nonce, record, std::string(content) + static_cast<char>(type));
  } else {
    // A record with its explicit nonce (the sequence number: the server's Finished was the
    // first of its records under these keys), sealed with the server's key and salt.
    unsigned char randoms[64];
    SSL_get_server_random(ssl_, randoms, 32);
    SSL_get_client_random(ssl_, randoms + 32, 32);
    const std::string keys =
        prf(secret_, "key expansion" + std::string(reinterpret_cast<const char*>(randoms), sizeof randoms), 40);
    const std::string seq = bigEndian(written_ + 1, 8);
    record = recordHeader(type, seq.size() + content.size() + 16) + seq;
    record += seal(keys.substr(16, 16), keys.substr(36, 4) + seq, seq + recordHeader(type, content.size()), content);
  }
  ++written_;
  sealing_ = true;
  return record;
}

void TlsSession::sendUnopenable() {
  // 32 bytes of nothing: more than an AEAD record's nonce and tag, sealed by no key.
  if (ssl_) sendAll(SSL_get_fd(ssl_), QZ_TU::recordHeader(SSL3_RT_APPLICATION_DATA, 32) + std::string(32, '\0'));
}

void TlsSession::failOnBadRecord() {
  if (!ssl_) return;
  // An application data record of 32 bytes that no key decrypts, read in place of the socket.
  static constexpr unsigned char kRecord[5] = {0x17, 0x03, 0x03, 0x00, 0x20};
  BIO* bad = BIO_new(BIO_s_mem());
  BIO_write(bad, kRecord, sizeof kRecord);
  const std::string noise(32, '\0');
  BIO_write(bad, noise.data(), static_cast<int>(noise.size()));
  SSL_set0_rbio(ssl_, bad);
  char buf[64];
  (void)SSL_read(ssl_, buf, sizeof buf);
}

void TlsSession::answerUntilClose(std::string_view body, size_t cut) {
  readRequest();
  write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n");
  write(body.substr(0, 20));
  write(body.substr(std::min<size_t>(20, body.size())));
  if (cut > 0) sendCut(std::string(64, '\n'), cut);
}

void TlsSession::relay(int upstream) {
  const int fd = ssl_ ? SSL_get_fd(ssl_) : -1;
  char buf[16384];
  for (bool open = fd >= 0 && upstream >= 0; open;) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {upstream, POLLIN, 0}};
    // Bytes OpenSSL has already taken from the socket are not the socket's to tell of.
    if (SSL_pending(ssl_) == 0 && ::poll(fds, 2, 10000) <= 0) break;
    if (SSL_pending(ssl_) > 0 || fds[0].revents != 0) {
      const int n = SSL_read(ssl_, buf, sizeof buf);
      open = n > 0;
      if (open) sendAll(upstream, std::string_view(buf, static_cast<size_t>(n)));
    }
    if (open && fds[1].revents != 0) {
      const ssize_t n = ::read(upstream, buf, sizeof buf);
      open = n > 0;
      if (open) write(std::string_view(buf, static_cast<size_t>(n)));
    }
  }
  if (upstream >= 0) ::close(upstream);
}

TlsTunnelProxy::TlsTunnelProxy(const TestCA& ca, int port, TlsSession::Version version, size_t cut)
    : server_([&ca, port, version, cut](int fd) {
        TlsSession tls(ca, fd, version);
        if (tls.readRequest().starts_with("CONNECT ")) {
          tls.write("HTTP/1.1 200 Connection established\r\n\r\n");
          tls.relay(connectTo(port));
          if (cut > 0) tls.sendCut(std::string(64, '\n'), cut);
        }
      }) {}

}  // namespace qz::test
