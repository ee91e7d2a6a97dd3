// Case tables that command tests share: a command line and what it must send or print,
// run against the fake platform. Also small file helpers for commands that write files.
//
// A command's tests are one table of CommandCase run by runCommandCases. Each case runs in a
// fresh ApiEnv (fake platform, temporary folder, test token and advertiser) and states
// everything the user sees: status, stdout and stderr exactly; the one request sent (`sent`;
// unset = nothing may be sent); and, for --out, the file written. What all cases share goes
// into the CommandRun:
//
//   const Sent get{.method = "GET", .path = "/thing/get/", .raw_query = "advertiser_id=1234567890&id=7"};
//   runCommandCases(
//       {
//           {.args = {"--id=7"}, .sent = get, .out = "{\n  \"x\": 1\n}\n"},
//           {.args = {"--id=7", "--human"}, .sent = get, .out = "x=1\n"},
//           {.args = {"--id="}, .status = 1, .err = "Error: id is required\n"},
//           {.args = {"--id=7"}, .sent = get, .status = 1,
//            .err = "Error: quazel api error: code=40002 message=\"no\" request_id=rid-1\n",
//            .reply = Reply::apiError(40002, "no")},
//           // --out: "{out}" is the file's path; a file that was there before keeps its mode.
//           {.args = {"--id=7", "--out={out}"}, .sent = get, .err = "wrote 7 bytes to {out}\n",
//            .file = OutFile{.before = "old", .before_mode = 0600, .bytes = R"({"x":1})", .mode = 0600}},
//       },
//       {.prefix = {"thing", "get"}, .reply = Reply::ok(R"({"x":1})")});
//
// A case that needs a file to read writes it in `setup` (env.dir().file("in.png", ...)) and
// names it "{dir}/in.png". A command sent with another token states it in `Sent::token`; one
// that sends more than one request lists the later ones in `then`. A refusal, the commonest case,
// is written refused({"--id="}, "id is required").
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/runner.hpp"

namespace qz::test {

// The words of a command followed by more arguments.
std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more);
// A command line as one text, for failure messages.
std::string label(const std::vector<std::string>& args);
// A request's decoded query as an ordered map.
std::map<std::string, std::string> queryOf(const Request& req);
// A successful answer that carries no `data` at all.
Reply okWithoutData();
// An HTTP 200 JSON answer with exactly this envelope.
Reply rawJSON(const std::string& body);

// A file's bytes ("" when it cannot be read) and its permission bits (0 when it is missing).
std::string slurp(const std::filesystem::path& p);
unsigned modeOf(const std::filesystem::path& p);

// A decoded query, key by key.
using Query = std::map<std::string, std::string>;

// One command test: a command line, what it must send to the platform and what the user
// sees. Every table of command tests runs through runCommandCases.
//
// The one request a command must send: method and path always; the query as exact text, as
// a whole decoded map, or as single decoded keys (a wanted value "" means the key is absent);
// the body byte for byte; the Content-Type header; the parts of a multipart form, in order;
// other headers (a wanted value "" means the header is absent). What is left unset is not
// checked. The Access-Token header is always checked: the test token unless `token` says
// otherwise ("" = no such header).
struct Sent {
  std::string method, path;
  std::optional<std::string> raw_query = std::nullopt;
  std::optional<Query> query = std::nullopt;
  std::vector<std::pair<std::string, std::string>> keys = {};
  std::optional<std::string> body = std::nullopt;
  std::optional<std::string> content_type = std::nullopt;
  std::optional<std::vector<Part>> parts = std::nullopt;  // a multipart form of exactly these parts
  std::vector<std::pair<std::string, std::string>> headers = {};
  std::string token = kTestToken;
};
// The commonest requests: a POST of exactly this JSON body (Content-Type application/json)
// and no query, and a GET with no body and exactly this query text, or exactly these keys.
Sent jsonPost(const std::string& path, const std::string& body);
Sent getQuery(const std::string& path, const std::string& rawQuery);
Sent getKeys(const std::string& path, const Query& query);
// A file a command writes (--out). "{out}" in the case's arguments and expected streams stands
// for its path: `name` in the test's temporary folder. `before` puts a file there first, with
// `before_mode`. After the run the file holds exactly `bytes` with permission bits `mode`, or
// does not exist when `bytes` is unset; and its folder holds nothing it did not hold before
// (no temporary file left behind).
struct OutFile {
  std::string name = "out";
  std::optional<std::string> before = std::nullopt;
  unsigned before_mode = 0644;
  std::optional<std::string> bytes = std::nullopt;
  unsigned mode = 0644;
};
// A command line (after the table's prefix) and exactly what the run gives back: its status,
// stdout and stderr. With `sent`, exactly that one request reached the platform, or that one
// followed by those in `then` (a download that fetches its file); without it, nothing did
// (unless the table leaves requests unchecked). A refusal (status 1) with nothing sent prints
// nothing on stdout. "{dir}" in the arguments and expected streams stands for the test's
// temporary folder (files a setup step writes there, paths in messages). "{rid}" in the expected
// streams and body stands for the request id the run announced it generated.
struct CommandCase {
  std::vector<std::string> args;
  std::optional<Sent> sent = std::nullopt;
  int status = 0;
  std::string out = "", err = "";
  std::optional<Reply> reply = std::nullopt;         // else the table's
  std::map<std::string, std::string> env = {};       // over the table's
  std::optional<std::string> stdin_text = std::nullopt;  // else the table's
  std::optional<OutFile> file = std::nullopt;
  std::function<void(ApiEnv&)> setup = {};           // after the table's
  std::vector<Sent> then = {};                       // the requests after `sent`, in order
};
// What every case of a table shares: words before and after each case's arguments, the
// platform's reply (on `reply_path` only, or on every path when it is ""), extra environment,
// stdin text, and a step run on each fresh test environment before the command (to write a
// file into its folder, or remove a variable).
struct CommandRun {
  std::vector<std::string> prefix = {};
  std::vector<std::string> suffix = {};
  Reply reply = Reply::ok("{}");
  std::string reply_path = "";
  std::map<std::string, std::string> env = {};
  std::string stdin_text = "";
  std::function<void(ApiEnv&)> setup = {};
  bool requests_unchecked = false;  // tables that assert only what the user sees
};
// Runs each case in a fresh test environment and checks everything the case states.
void runCommandCases(const std::vector<CommandCase>& cases, const CommandRun& run = {});

// A command line refused before anything is sent: status 1, nothing on stdout, the one line
// "Error: " + err on stderr, and no request reached the platform.
CommandCase refused(std::vector<std::string> args, const std::string& err);

}  // namespace qz::test
