#include "core/client.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "core/config.hpp"
#include "core/curl_loader.hpp"
#include "core/fsutil.hpp"
#include "core/gofmt.hpp"
#include "core/io.hpp"
#include "core/json.hpp"
#include "core/json_scan.hpp"
#include "core/memory.hpp"
#include "core/proxy.hpp"
#include "core/receive.hpp"
#include "core/terminal.hpp"
#include "core/transfer.hpp"
#include "core/url.hpp"

namespace qz::core {

const std::string_view kErrMissingToken =
    "QZCLI_TOKEN_MISSING: Quazel access token not configured. qzcli does NOT obtain tokens itself — get one "
    "via `orvcli project account-token --customer-project-id=<ID> --account-id=<advertiser_id>`, then pass "
    "--token or run `qzcli auth set --token=<TOKEN>`.";

namespace {

// ---- query text ------------------------------------------------------------------------


bool unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// Percent-encodes every byte except A-Z a-z 0-9 - _ . ~ (upper-case hex), and a space as +.
void queryEscape(std::string& out, std::string_view s) {
  for (unsigned char c : s) {
    if (unreserved(c)) {
      out.push_back(static_cast<char>(c));
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kUpperHex[c >> 4]);
      out.push_back(kUpperHex[c & 15]);
    }
  }
}

// ---- URLs ---------------------------------------------------------------------------------

using transfer::urlError;

// ---- headers ------------------------------------------------------------------------------

bool tokenChar(unsigned char c) {
  if (c >= 0x80 || c <= ' ' || c == 0x7f) return false;
  return std::string_view("\"(),/:;<=>?@[\\]{}").find(static_cast<char>(c)) == std::string_view::npos;
}

bool validValue(std::string_view v) {
  for (unsigned char c : v)
    if ((c < 0x20 && c != '\t') || c == 0x7f) return false;
  return true;
}

// The canonical spelling of a header name: a letter that starts the name or follows '-' in
// upper case, every other letter in lower case; a name with a byte that is not a token byte
// is left as it is.
std::string canonicalHeader(std::string_view name) {
  for (unsigned char c : name)
    if (!tokenChar(c)) return std::string(name);
  std::string out(name);
  bool upper = true;
  for (char& c : out) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    else if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    upper = c == '-';
  }
  return out;
}

struct Header {
  std::string name, value;
};

// ---- one transfer -------------------------------------------------------------------------

struct Transfer {
  std::string_view method;  // "GET" or "POST"
  std::string url;          // as given (Client::url); sent as readWholeAddress reads it
  std::vector<Header> headers;
  std::optional<std::string> body;                   // JSON body of a POST
  const FormFields* fields = nullptr;                // multipart text fields
  const std::vector<MultipartFile>* files = nullptr;  // multipart file parts
  BodySink* sink = nullptr;                           // may take the body as it arrives
};

struct HttpReply {
  long status = 0;
  std::string body;
  std::string content_type;
  bool streamed = false;  // the body went to the transfer's sink
  int64_t streamed_bytes = 0;
};

// The most a Content-Length reserves up front (a larger announcement is not believed): the
// body is then read into one buffer, never regrown.
constexpr curl_off_t kMaxReserve = curl_off_t{1} << 30;

// A body of unknown length held in memory grows as strings do up to this size; past it, it
// takes room for kMaxReserve bytes at once (see MemoryTarget).
constexpr size_t kGrowLarge = size_t{1} << 20;

// The body held in memory. With its length known (a Content-Length, no coding) it has its
// room from the start. Otherwise, once it passes kGrowLarge, it moves once into room for
// kMaxReserve bytes: address space that the kernel backs only where it is written (huge pages
// advised), so that a large body is never copied again as it grows and takes no more memory
// than its bytes.
class MemoryTarget final : public decoding::Target {
 public:
  explicit MemoryTarget(std::string& body) : body_(body) {}

  void reserve(size_t length) {
    body_.reserve(length);
    mem::adviseHuge(body_.data(), length);
  }
  bool put(std::string_view bytes) override {
    makeRoom(bytes.size());
    body_.append(bytes);
    return true;
  }
  bool fill(size_t (*write)(void*, char*, size_t), void* ctx) override {
    makeRoom(kFillStep);
    const size_t size = body_.size();
    const size_t room = body_.capacity() - size;
    body_.resize_and_overwrite(size + room, [&](char* p, size_t) { return size + write(ctx, p + size, room); });
    return true;
  }

 private:
  static constexpr size_t kFillStep = size_t{64} << 10;
  void makeRoom(size_t more) {
    const size_t need = body_.size() + more;
    if (need <= body_.capacity()) return;
    if (need > kGrowLarge && need < static_cast<size_t>(kMaxReserve) && !large_) {
      large_ = true;
      try {
        reserve(static_cast<size_t>(kMaxReserve));
        return;
      } catch (const std::bad_alloc&) {
        // no such room to be had: grow as it comes
      }
    }
    body_.reserve(std::max(need, 2 * body_.capacity()));
  }
  std::string& body_;
  bool large_ = false;  // the large room was asked for
};

// The body handed to a sink as it arrives.
class SinkTarget final : public receive::Buffered {
 public:
  SinkTarget(BodySink& sink, std::optional<Error>& error, int64_t& written) : sink_(sink), error_(error), written_(written) {}

  bool put(std::string_view bytes) override {
    if (auto w = sink_.write(bytes); !w) {
      error_ = std::move(w).error();
      return false;
    }
    written_ += static_cast<int64_t>(bytes.size());
    return true;
  }

 private:
  BodySink& sink_;
  std::optional<Error>& error_;
  int64_t& written_;
};

// Where the body goes as it arrives, decoded: memory, or the sink.
struct BodyState {
  const curl::Api* api = nullptr;
  CURL* handle = nullptr;
  HttpReply* reply = nullptr;
  BodySink* sink = nullptr;
  receive::Answer* answer = nullptr;
  bool watchEnd = false;       // tell when the body held so far is a whole JSON document
  json::scan::EndWatch endWatch;
  bool wholeDocument = false;  // it is
  bool started = false;
  std::optional<Error> sinkError;
  std::optional<MemoryTarget> memory;
  std::optional<SinkTarget> streamed;
};

// Starts the body: the sink takes it or not, and memory gets its room when its length is known.
bool startBody(BodyState& st) {
  HttpReply& r = *st.reply;
  long status = 0;
  st.api->easy_getinfo(st.handle, CURLINFO_RESPONSE_CODE, &status);
  // The body comes decoded: an encoded one's length is not known before its end.
  curl_off_t length = -1;
  if (st.answer->codings.empty()) st.api->easy_getinfo(st.handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (st.sink) {
    auto take = st.sink->accept(status, st.answer->contentType, length);
    if (!take) {
      st.sinkError = std::move(take).error();
      return false;
    }
    r.streamed = *take;
  }
  if (r.streamed) {
    st.streamed.emplace(*st.sink, st.sinkError, r.streamed_bytes);
    return true;
  }
  st.memory.emplace(r.body);
  if (length > 0 && length <= kMaxReserve) {
    try {
      st.memory->reserve(static_cast<size_t>(length));
    } catch (const std::bad_alloc&) {
      // read as it comes
    }
  }
  return true;
}

size_t receiveBody(char* data, size_t size, size_t n, void* arg) {
  auto* st = static_cast<BodyState*>(arg);
  const size_t len = size * n;
  if (!st->started) {
    st->started = true;
    try {
      if (!startBody(*st)) return 0;
    } catch (const std::bad_alloc&) {
      st->answer->outOfMemory = true;
      return 0;
    }
  }
  decoding::Target& to = st->streamed ? static_cast<decoding::Target&>(*st->streamed) : *st->memory;
  if (st->answer->take(std::string_view(data, len), to) != len) return 0;
  if (st->watchEnd && st->memory) st->wholeDocument = st->endWatch.whole(st->reply->body);
  return len;
}

// A file part streamed from an open descriptor.
struct FileSource {
  int fd = -1;
  std::string path;
  std::string field;
  int read_errno = 0;
  bool sized = false;  // its length is announced: curl stops reading at it
  // Of a part of unknown length, read to its end: how many request body bytes curl had sent then.
  std::optional<curl_off_t> sent_at_end;
  const curl::Api* api = nullptr;  // the transfer that sends it
  CURL* handle = nullptr;
  ~FileSource() {
    if (fd >= 0) ::close(fd);
  }
};

size_t readFilePart(char* buf, size_t size, size_t n, void* arg) {
  auto* src = static_cast<FileSource*>(arg);
  for (;;) {
    ssize_t r = ::read(src->fd, buf, size * n);
    if (r == 0 && !src->sized && !src->sent_at_end) {
      curl_off_t sent = 0;
      src->api->easy_getinfo(src->handle, CURLINFO_SIZE_UPLOAD_T, &sent);
      src->sent_at_end = sent;
    }
    if (r >= 0) return static_cast<size_t>(r);
    if (errno == EINTR) continue;
    src->read_errno = errno;
    return CURL_READFUNC_ABORT;
  }
}

int seekFilePart(void* arg, curl_off_t offset, int origin) {
  auto* src = static_cast<FileSource*>(arg);
  if (::lseek(src->fd, static_cast<off_t>(offset), origin) < 0) return CURL_SEEKFUNC_FAIL;
  src->sent_at_end.reset();  // sent again from there
  return CURL_SEEKFUNC_OK;
}

using FileSources = std::vector<std::unique_ptr<FileSource>>;

// Whether the request body has all gone out. With its length known, curl has sent that many
// bytes. A body with a part of unknown length goes in chunks, whose framing curl counts too:
// there, every such part has been read to its end and a byte has gone out since. curl reads
// more of the body only once all it read before has gone out, so what is left after the last
// part's end is the form's closing boundary and the last chunk; a byte of those sent means
// that the server is still taking the body.
bool bodySent(const curl::Api& api, CURL* h, const FileSources& sources) {
  curl_off_t total = -1, sent = 0;
  api.easy_getinfo(h, CURLINFO_CONTENT_LENGTH_UPLOAD_T, &total);
  api.easy_getinfo(h, CURLINFO_SIZE_UPLOAD_T, &sent);
  if (total >= 0) return sent >= total;
  bool unsized = false;
  for (const auto& src : sources) {
    if (!src || src->sized) continue;
    if (!src->sent_at_end || sent <= *src->sent_at_end) return false;
    unsized = true;
  }
  return unsized;
}

// Whether the answer is all in, whatever became of the request body: the headers of a final
// answer, then as many body bytes as its Content-Length announced (counted before decoding,
// as curl counts them) or, where it announced none and the request body is still going out,
// a whole JSON document (which is how the platform answers uploads) whose every coding has
// reached its end. Once the request body is all sent, such an answer is read to its own end,
// its last chunk or the close, and judged by all its bytes, as any answer is.
bool answerComplete(const curl::Api& api, CURL* h, const receive::Answer& answer, const BodyState& body,
                    const FileSources& sources) {
  if (!answer.complete) return false;
  curl_off_t length = -1;
  api.easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  if (length < 0) return body.wholeDocument && answer.codings.complete() && !bodySent(api, h, sources);
  curl_off_t got = 0;
  api.easy_getinfo(h, CURLINFO_SIZE_DOWNLOAD_T, &got);
  return got >= length;
}

// Watches an upload. A server may answer before it has read the whole request body (to refuse
// it) and then read no more of it: curl would go on offering the rest, so an answer that is
// all in ends the transfer, as answered. Otherwise the upload fails when no byte has moved
// either way for `limit`. (curl's own low-speed check averages over several seconds, so it
// fires late and unevenly.)
struct StallWatch {
  std::chrono::seconds limit;
  const curl::Api* api = nullptr;
  CURL* handle = nullptr;
  const receive::Answer* answer = nullptr;
  const BodyState* body = nullptr;
  const FileSources* sources = nullptr;
  curl_off_t moved = -1;
  std::chrono::steady_clock::time_point since;
  bool stalled = false;
  bool answered = false;
};

int watchStall(void* arg, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow) {
  auto* w = static_cast<StallWatch*>(arg);
  if (answerComplete(*w->api, w->handle, *w->answer, *w->body, *w->sources)) {
    w->answered = true;
    return 1;
  }
  const auto now = std::chrono::steady_clock::now();
  if (dlnow + ulnow != w->moved) {
    w->moved = dlnow + ulnow;
    w->since = now;
    return 0;
  }
  if (now - w->since < w->limit) return 0;
  w->stalled = true;
  return 1;
}

struct EasyDeleter {
  const curl::Api* api;
  void operator()(CURL* h) const { api->easy_cleanup(h); }
};
struct SlistDeleter {
  const curl::Api* api;
  void operator()(curl_slist* l) const { api->slist_free_all(l); }
};
struct MimeDeleter {
  const curl::Api* api;
  void operator()(curl_mime* m) const { api->mime_free(m); }
};

// Opens the upload files before anything is sent, so a missing file fails early with the
// opening error.
Result<FileSources> openFileParts(const std::vector<MultipartFile>& files) {
  FileSources out;
  for (const auto& f : files) {
    if (f.path.empty()) {
      out.push_back(nullptr);
      continue;
    }
    auto src = std::make_unique<FileSource>();
    src->path = f.path;
    src->field = f.field;
    src->fd = f.fd >= 0 ? ::fcntl(f.fd, F_DUPFD_CLOEXEC, 0) : ::open(f.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (src->fd < 0) return fail(fsutil::pathError("open", f.path, errno));
    struct stat st{};
    if (::fstat(src->fd, &st) == 0 && S_ISDIR(st.st_mode))
      return failWrap("copy file " + f.field, fsutil::pathError("read", f.path, EISDIR));
    out.push_back(std::move(src));
  }
  return out;
}

Status buildForm(const curl::Api& api, CURL* handle, curl_mime* form, const FormFields& fields,
                 const std::vector<MultipartFile>& files, FileSources& sources) {
  auto curlErr = [&](CURLcode rc) { return Error(api.easy_strerror(rc)); };
  for (const auto& [name, value] : fields) {
    curl_mimepart* part = api.mime_addpart(form);
    if (!part) return failWrap("write field " + name, Error("out of memory"));
    if (CURLcode rc = api.mime_name(part, name.c_str()); rc != CURLE_OK)
      return failWrap("write field " + name, curlErr(rc));
    if (CURLcode rc = api.mime_data(part, value.data(), value.size()); rc != CURLE_OK)
      return failWrap("write field " + name, curlErr(rc));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    const MultipartFile& f = files[i];
    const std::string prefix = "create form file " + f.field;
    curl_mimepart* part = api.mime_addpart(form);
    if (!part) return failWrap(prefix, Error("out of memory"));
    CURLcode rc = api.mime_name(part, f.field.c_str());
    if (rc == CURLE_OK) rc = api.mime_filename(part, f.filename.c_str());
    if (rc == CURLE_OK) rc = api.mime_type(part, "application/octet-stream");
    if (rc != CURLE_OK) return failWrap(prefix, curlErr(rc));
    if (FileSource* src = sources[i].get()) {
      struct stat st{};
      curl_off_t size = -1;
      if (::fstat(src->fd, &st) == 0 && S_ISREG(st.st_mode)) size = static_cast<curl_off_t>(st.st_size);
      src->sized = size >= 0;
      src->api = &api;
      src->handle = handle;
      rc = api.mime_data_cb(part, size, readFilePart, seekFilePart, nullptr, src);
    } else {
      rc = api.mime_data(part, f.bytes.data(), f.bytes.size());
    }
    if (rc != CURLE_OK) return failWrap("copy file " + f.field, curlErr(rc));
  }
  return {};
}

Result<HttpReply> perform(const Transfer& t, const Timeouts& to) {
  // The checks made before a request leaves: the address as Go's parser reads it (`parse "URL":
  // ...`, a control byte anywhere refused), then, naming it as it is sent, its header names and
  // values, an http or https scheme and a host (`Get "URL": ...`); curl reports whatever else
  // is wrong with the address.
  QZ_TRY_ASSIGN(const std::string url, readWholeAddress(t.url));
  for (const auto& hd : t.headers) {
    bool nameOK = !hd.name.empty();
    for (unsigned char c : hd.name) nameOK = nameOK && tokenChar(c);
    if (!nameOK) return fail(urlError(t.method, url, "net/http: invalid header field name \"" + hd.name + "\""));
    if (!validValue(hd.value))
      return fail(urlError(t.method, url, "net/http: invalid header field value for \"" + hd.name + "\""));
  }
  if (const std::string why = unsendable(splitURL(url)); !why.empty()) return fail(urlError(t.method, url, why));
  const bool upload = t.fields != nullptr;
  FileSources sources;
  if (upload) {
    QZ_TRY_ASSIGN(sources, openFileParts(*t.files));
  }

  auto via = proxy::forURL(url, io::getenvNonEmpty);
  if (!via) return fail(urlError(t.method, url, via.error().text()));

  QZ_TRY_ASSIGN(const curl::Api* api, curl::load());
  std::unique_ptr<CURL, EasyDeleter> h(api->easy_init(), EasyDeleter{api});
  if (!h) return fail(urlError(t.method, url, "curl_easy_init failed"));
  CURL* e = h.get();

  char errbuf[CURL_ERROR_SIZE];
  HttpReply reply;
  receive::Answer head;
  BodyState body{.api = api, .handle = e, .reply = &reply, .sink = t.sink, .answer = &head, .watchEnd = upload};
  const transfer::Setup setup{.url = url.c_str(),
                              .via = &*via,
                              .errbuf = errbuf,
                              .answer = &head,
                              .write = receiveBody,
                              .writeData = &body,
                              // An upload may take long; it fails only when it stops moving.
                              .totalMs = upload ? 0 : to.total_ms,
                              .connectMs = upload ? to.connect_ms : 0,
                              .dialMs = to.dial_ms,
                              .handshakeMs = to.handshake_ms};
  transfer::setUp(*api, e, setup);

  std::unique_ptr<curl_mime, MimeDeleter> form(nullptr, MimeDeleter{api});
  StallWatch stall{std::chrono::seconds(to.stall_s), api, e, &head, &body, &sources};
  if (upload) {
    form.reset(api->mime_init(e));
    if (!form) return fail(urlError(t.method, url, "curl_mime_init failed"));
    QZ_TRY(buildForm(*api, e, form.get(), *t.fields, *t.files, sources));
    api->easy_setopt(e, CURLOPT_MIMEPOST, form.get());
    api->easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    api->easy_setopt(e, CURLOPT_XFERINFOFUNCTION, watchStall);
    api->easy_setopt(e, CURLOPT_XFERINFODATA, &stall);
  } else {
    if (t.body) {
      api->easy_setopt(e, CURLOPT_POST, 1L);
      api->easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.body->size()));
      api->easy_setopt(e, CURLOPT_POSTFIELDS, t.body->data());
    } else {
      api->easy_setopt(e, CURLOPT_HTTPGET, 1L);
    }
  }
  curl_slist* list = nullptr;
  auto addHeader = [&](const std::string& line) {
    if (curl_slist* l = api->slist_append(list, line.c_str())) list = l;
  };
  for (const auto& hd : t.headers) addHeader(hd.name + ": " + hd.value);
  addHeader("Accept:");  // curl's default "Accept: */*" is not ours to send
  addHeader("Expect:");  // no 100-continue round trip
  std::unique_ptr<curl_slist, SlistDeleter> headers(list, SlistDeleter{api});
  api->easy_setopt(e, CURLOPT_HTTPHEADER, list);

  transfer::Multi multi(*api);
  if (!multi) return fail(urlError(t.method, url, "curl_multi_init failed"));
  const transfer::Outcome done = transfer::perform(*api, multi, e, setup);
  const CURLcode rc = done.rc;
  if (body.sinkError) return fail(std::move(*body.sinkError));
  if (head.outOfMemory) return fail("out of memory");
  if (!head.decodeError.empty()) return fail(head.decodeError);
  // An answer that ended at its head has its answer; so has an upload answered before all of it
  // was sent, however the sending ended: stopped here, or cut off by the server.
  const bool answered = head.noBody || (upload && (stall.answered || answerComplete(*api, e, head, body, sources)));
  if ((rc != CURLE_OK || !head.complete) && !answered) {
    for (const auto& src : sources) {
      if (src && src->read_errno != 0)
        return failWrap("copy file " + src->field, fsutil::pathError("read", src->path, src->read_errno));
    }
    return fail(transfer::failure(*api, e,
                                  {.method = t.method,
                                   .url = url,
                                   .via = *via,
                                   .done = done,
                                   .answer = head,
                                   .errbuf = errbuf,
                                   .stalledFor = stall.stalled ? to.stall_s : 0}));
  }
  // An encoded body that stops before the end of its stream is cut short, whatever its
  // Content-Length said.
  if (!head.codings.complete()) return fail("unexpected EOF");
  api->easy_getinfo(e, CURLINFO_RESPONSE_CODE, &reply.status);
  reply.content_type = std::move(head.contentType);
  return reply;
}

std::string serverError(long status, std::string_view body) {
  return "http " + std::to_string(status) + " from quazel: " + cutBody(body, 500);
}

// ---- envelope decoding --------------------------------------------------------------------

// The wrapper, named so that decode errors call it "envelope" ("client.envelope" where the
// package is shown). `data` is only located: its bytes stay in the body.
struct envelope {
  json::Int code;
  std::string message;
  std::string request_id;
  json::RawSpan data;
};
QZ_JSON(envelope, code, message, request_id, data)

// Reads the envelope from the top level of the body: syntax errors anywhere first, then a
// body that is not an object (the type named with its package, client.envelope), then the
// fields' types. `data` is left in the body; with `check`, it is also checked against
// check->type on the way.
Result<envelope> readEnvelope(std::string_view body, json::detail::SpanCheck* check = nullptr) {
  envelope env;
  const size_t first = body.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos && body[first] != '{' && body[first] != 'n') {
    QZ_TRY(json::validate(body));
    const char c = body[first];
    const std::string_view kind = c == '[' ? "array" : c == '"' ? "string" : c == 't' || c == 'f' ? "bool" : "number";
    return fail("json: cannot unmarshal " + std::string(kind) + " into Go value of type client.envelope");
  }
  if (check) QZ_TRY(json::detail::decodeTextChecking(body, &env, json::detail::opsOf<envelope>(), *check));
  else QZ_TRY(json::decodeInto(body, env));
  return env;
}

}  // namespace

// ---- public helpers -------------------------------------------------------------------------

std::string encodeQuery(const Query& q) {
  std::string out;
  for (const auto& [key, values] : q) {
    for (const auto& v : values) {
      if (!out.empty()) out.push_back('&');
      queryEscape(out, key);
      out.push_back('=');
      queryEscape(out, v);
    }
  }
  return out;
}

std::string cutBody(std::string_view body, size_t n) {
  if (body.size() <= n) return terminal::safe(body);
  std::string s = terminal::safe(gofmt::cutBytes(body, n));
  s.append("...");
  return s;
}

Result<Envelope> decodeEnvelope(std::string_view body) {
  QZ_TRY_ASSIGN(envelope env, readEnvelope(body));
  return Envelope{env.code, std::move(env.message), std::move(env.request_id),
                  std::string(body.substr(env.data.begin, env.data.end - env.data.begin))};
}

Result<Data> handleEnvelope(long status, std::string body, const AnswerUse& use) {
  io::answered();
  if (status >= 500) return fail(serverError(status, body));
  std::optional<json::detail::SpanCheck> check;
  if (use.reads == Reads::Raw && use.type) check.emplace(json::detail::SpanCheck{.type = use.type});
  auto env = readEnvelope(body, check ? &*check : nullptr);
  if (!env) {
    return fail("decode response (status=" + std::to_string(status) + "): " + env.error().text() +
                " body=" + cutBody(body, 500));
  }
  if (env->code != 0) return fail(Error::fromApi(ApiError{env->code, env->message, env->request_id}));
  // The body's buffer becomes the data: cut to the data's bytes in place, without a copy.
  body.erase(env->data.end);
  body.erase(0, env->data.begin);
  Data data(std::move(body));
  data.reads = use.reads;
  // The check met the `data` that counts (a later duplicate key replaces an earlier one).
  if (check && check->result && check->span.begin == env->data.begin && check->span.end == env->data.end)
    data.check = DataCheck{use.type, std::move(*check->result)};
  return data;
}

// ---- Client -----------------------------------------------------------------------------------

Client::Client(std::string baseURL, std::string token) : base_(std::move(baseURL)), token_(std::move(token)) {
  while (!base_.empty() && base_.back() == '/') base_.pop_back();
}

std::string Client::url(std::string_view path, const Query& q) const {
  while (path.starts_with('/')) path.remove_prefix(1);
  std::string u = base_;
  u.push_back('/');
  u.append(path);
  if (!q.empty()) {
    u.push_back('?');
    u.append(encodeQuery(q));
  }
  return u;
}

Result<Data> Client::doImpl(std::string_view method, std::string_view path, const Query& q, std::string_view body,
                            bool withToken) const {
  if (withToken && token_.empty()) return fail(std::string(kErrMissingToken));
  Transfer t;
  t.method = method;
  if (method == "POST") {
    // The body is JSON text: sent compacted, with <, > and & escaped, after it proved valid.
    auto compacted = json::compact(body.empty() ? std::string_view("null") : body, true);
    if (!compacted)
      return failWrap("marshal body",
                      wrap("json: error calling MarshalJSON for type json.RawMessage", compacted.error()));
    t.body = std::move(*compacted);
  }
  t.url = url(path, q);
  if (withToken) t.headers.push_back({"Access-Token", token_});
  if (t.body) t.headers.push_back({"Content-Type", "application/json"});
  QZ_TRY_ASSIGN(HttpReply r, perform(t, timeouts_));
  return handleEnvelope(r.status, std::move(r.body), use_);
}

Result<Data> Client::Get(std::string_view path, const Query& q) const { return doImpl("GET", path, q, {}, true); }

Result<Data> Client::Post(std::string_view path, std::string_view body) const {
  return doImpl("POST", path, {}, body, true);
}

Result<Data> Client::GetNoAuth(std::string_view path, const Query& q) const {
  return doImpl("GET", path, q, {}, false);
}

Result<Data> Client::PostNoAuth(std::string_view path, std::string_view body) const {
  return doImpl("POST", path, {}, body, false);
}

Result<Data> Client::GetWithHeaders(std::string_view path, const Query& q,
                                    const std::map<std::string, std::string>& headers) const {
  if (token_.empty()) return fail(std::string(kErrMissingToken));
  Transfer t;
  t.method = "GET";
  t.url = url(path, q);
  t.headers.push_back({"Access-Token", token_});
  for (const auto& [name, value] : headers)
    if (!value.empty()) t.headers.push_back({canonicalHeader(name), value});
  QZ_TRY_ASSIGN(HttpReply r, perform(t, timeouts_));
  return handleEnvelope(r.status, std::move(r.body), use_);
}

Result<RawResponse> Client::GetRaw(std::string_view path, const Query& q, BodySink* sink) const {
  if (token_.empty()) return fail(std::string(kErrMissingToken));
  Transfer t;
  t.method = "GET";
  t.url = url(path, q);
  t.headers.push_back({"Access-Token", token_});
  t.sink = sink;
  QZ_TRY_ASSIGN(HttpReply r, perform(t, timeouts_));
  if (r.status >= 500) return fail(serverError(r.status, r.body));
  return RawResponse{std::move(r.body), std::move(r.content_type), r.status, r.streamed, r.streamed_bytes};
}

Result<Data> Client::PostMultipart(std::string_view path, const FormFields& fields,
                                   const std::vector<MultipartFile>& files) const {
  if (token_.empty()) return fail(std::string(kErrMissingToken));
  Transfer t;
  t.method = "POST";
  t.url = url(path);
  t.headers.push_back({"Access-Token", token_});
  t.fields = &fields;
  t.files = &files;
  QZ_TRY_ASSIGN(HttpReply r, perform(t, timeouts_));
  return handleEnvelope(r.status, std::move(r.body), use_);
}

}  // namespace qz::core
