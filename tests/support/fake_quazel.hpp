// A fake Quazel platform on 127.0.0.1 (ephemeral port) for command tests: it records every
// request and answers from a per-path script.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace qz::test {

struct Part {  // one multipart part
  std::string name, filename, content_type, content;
};

struct Request {
  std::string method;
  std::string path;                                  // without the query
  std::string raw_query;                             // as sent
  std::multimap<std::string, std::string> query;     // decoded
  std::multimap<std::string, std::string> headers;   // names as sent
  std::string body;                                  // empty for multipart forms (see parts)
  std::vector<Part> parts;                           // multipart form parts, in order

  std::string header(const std::string& name) const;  // case-insensitive, "" when absent
  bool hasHeader(const std::string& name) const;
  std::string q(const std::string& key) const;        // first value, "" when absent
  bool hasQuery(const std::string& key) const;
  const Part* part(const std::string& name) const;
};

struct Reply {
  int status = 200;
  std::string content_type = "application/json";
  std::string body;
  std::chrono::milliseconds delay{0};  // wait before answering
  bool reset = false;                  // drop the connection without answering
  // Reads the request body at this many bytes per second (0: at once); for slow uploads.
  long read_rate = 0;
  // Answers once the request's headers are in, reading none of its body (a server that
  // refuses an upload before taking it).
  bool answer_first = false;
  std::vector<std::pair<std::string, std::string>> headers;  // extra headers (Location, ...)
  // Sent in chunks, with no Content-Length (when content_type is set; a content type that the
  // server's library compresses on its own, such as exactly "application/json", then comes
  // compressed to a client that accepts it).
  bool chunked = false;
  // Sent with neither a Content-Length nor chunks (when content_type is set): the body ends
  // where the server closes the connection.
  bool until_close = false;
  // With chunked or until_close: the first chunk (or piece written) holds this many bytes (0:
  // as many as the others), so that the client gets the start of the body on its own...
  size_t first_chunk = 0;
  // ... and the rest follows this long after it.
  std::chrono::milliseconds first_chunk_pause{0};
  // With chunked or until_close: the answer is never ended (no last chunk, no close); the
  // connection stays open after the body until the server stops.
  bool hold_open = false;

  // {"code":0,"message":"OK","request_id":"req-1","data":<data>}
  static Reply ok(const std::string& dataJson);
  // {"code":<code>,"message":<message>,"request_id":<rid>} (rid left out when empty)
  static Reply apiError(long code, const std::string& message, const std::string& rid = "rid-1");
  static Reply raw(int status, std::string contentType, std::string body);
};

class FakeQuazel {
 public:
  FakeQuazel();   // starts listening
  ~FakeQuazel();  // stops
  FakeQuazel(const FakeQuazel&) = delete;
  FakeQuazel& operator=(const FakeQuazel&) = delete;

  // "http://127.0.0.1:PORT/open_api/v1.3": the base URL to hand to the program.
  std::string baseURL() const;
  int port() const;

  // Script the answer for an endpoint path as the program names it ("/ad/get/"); the
  // "/open_api/v1.3" prefix is implied. Unscripted paths answer 404 with a JSON envelope
  // code 40404. A later script replaces an earlier one.
  void on(const std::string& path, Reply reply);
  // The answer for every path without a script of its own (instead of the 404 above); for
  // tests that drive many endpoints through the same reply.
  void onAny(Reply reply);

  // Requests received so far, in order.
  std::vector<Request> requests() const;
  // The only request received; fails the test (ADD_FAILURE) unless exactly one arrived.
  Request only() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qz::test
