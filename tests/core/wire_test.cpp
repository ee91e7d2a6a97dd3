// What the program learns of a TLS stream's end as libcurl reads it (core/wire, through the
// program's own SSL_read and SSL_shutdown, which these calls reach too): a read that meets the
// connection's end inside a record is the latest cut, one at a record's boundary or after a
// close_notify none. libcurl closes a connection with a read and then a shutdown: a cut met by
// that read is taken back, while one a read met before it stands.
#include <openssl/ssl.h>
#include <unistd.h>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/wire.hpp"
#include "support/raw_server.hpp"
#include "support/runner.hpp"
#include "support/transport.hpp"

namespace QZ_TU {

using namespace qz::test;
namespace wire = qz::core::wire;

TEST(Wire, ARecordCutCountsForTheReadsThatTakeTheStream) {
  TempDir dir;
  const TestCA ca(dir.path(), "qzcli test CA");
  enum class End { Boundary, Cut, CloseNotify };
  enum class Then { ReadToTheEnd, AndClose, CloseAfterTheAnswer };
  struct Row {
    const char* name;
    End end;
    Then then;
    bool cut;  // a read from `before` on met a cut that stands
  };
  const Row rows[] = {
      {"an end at a record's boundary", End::Boundary, Then::ReadToTheEnd, false},
      {"an end inside a record", End::Cut, Then::ReadToTheEnd, true},
      {"a close_notify", End::CloseNotify, Then::ReadToTheEnd, false},
      {"an end inside a record, then the close", End::Cut, Then::AndClose, true},
      {"the close meeting an end inside a record", End::Cut, Then::CloseAfterTheAnswer, false},
  };
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> ctx(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
  ASSERT_TRUE(ctx);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RawServer server([&](int fd) {
      TlsSession tls(ca, fd, TlsSession::Version::Tls13);
      tls.readRequest();
      tls.write("answer");
      if (row.end == End::Cut) tls.sendCut(std::string(40, 'x'), 25);
      if (row.end == End::CloseNotify) tls.sendAlert(1, 0);
    });
    const int fd = connectTo(server.port());
    std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(ctx.get()), SSL_free);
    ASSERT_TRUE(ssl && SSL_set_fd(ssl.get(), fd) == 1 && SSL_connect(ssl.get()) == 1);
    ASSERT_GT(SSL_write(ssl.get(), "GET / HTTP/1.1\r\n\r\n", 18), 0);
    const uint64_t before = wire::streamReads();
    char buf[64];
    EXPECT_EQ(SSL_read(ssl.get(), buf, sizeof buf), 6);
    if (row.then != Then::CloseAfterTheAnswer) {
      EXPECT_EQ(SSL_read(ssl.get(), buf, sizeof buf), 0);
    }
    if (row.then != Then::ReadToTheEnd) {
      (void)SSL_read(ssl.get(), buf, 32);
      (void)SSL_shutdown(ssl.get());
    }
    EXPECT_EQ(wire::lastRecordCut() > before, row.cut);
    ::close(fd);
  }
}

}  // namespace QZ_TU
