/*
 * Runs the shared command-case tables and supplies the small helpers they use. runCommandCases
 * builds a fresh ApiEnv for each case and expands "{dir}" and "{out}" in the arguments. It
 * installs the case's reply or the table's reply, runs the table's setup and then the case's, and
 * runs the command. It then checks the status, stdout, stderr, any --out file and the names beside
 * it, and each request through checkSent. "{rid}" in expected text is filled with the id that
 * announcedID finds in stderr.
 */
#include "support/cases.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "support/expect.hpp"

namespace qz::test {

// `base` is taken by value, so the caller's vector is untouched. The copy is returned with `more`
// appended.
std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

std::string label(const std::vector<std::string>& args) {
  std::string s;
  // A space goes only between words: {"ad", "get"} gives "ad get", and no words give "".
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

// The std::map holds one entry per key, which is why checkSent also compares raw sizes to catch a
// repeated key.
std::map<std::string, std::string> queryOf(const Request& req) { return {req.query.begin(), req.query.end()}; }

Reply okWithoutData() {
  return Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})");
}

Reply rawJSON(const std::string& body) { return Reply::raw(200, "application/json", body); }

Sent jsonPost(const std::string& path, const std::string& body) {
  return {.method = "POST", .path = path, .query = Query{}, .body = body, .content_type = "application/json"};
}

Sent getQuery(const std::string& path, const std::string& rawQuery) {
  return {.method = "GET", .path = path, .raw_query = rawQuery, .body = ""};
}

Sent getKeys(const std::string& path, const Query& query) {
  return {.method = "GET", .path = path, .query = query, .body = ""};
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

unsigned modeOf(const std::filesystem::path& p) {
  struct stat st{};
  // A failed stat gives 0. The mask keeps only the permission bits, so a st_mode of 0100644 yields
  // 0644.
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

namespace {

// `text` with every "{dir}" and "{out}" replaced.
std::string expand(std::string text, const std::string& dir, const std::string& out) {
  for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{dir}", dir}, {"{out}", out}}) {
    // The search resumes past the inserted value, so a value that itself contains the mark is not
    // expanded again and the loop ends.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
      text.replace(at, mark.size(), value);
    }
  }
  return text;
}

// `text` with every "{rid}" replaced by the request id the run announced (left as it is when
// the run announced none, so that a case expecting one fails).
std::string withAnnouncedID(std::string text, const std::string& id) {
  if (id.empty()) return text;
  for (auto at = text.find("{rid}"); at != std::string::npos; at = text.find("{rid}", at + id.size())) {
    // 5 is the length of "{rid}".
    text.replace(at, 5, id);
  }
  return text;
}

// The names in a folder (none when it does not exist).
std::set<std::string> namesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // The error_code overload turns a missing folder into an empty iteration instead of an
  // exception.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
  return names;
}

void checkSent(const Request& req, const Sent& want, const std::string& rid) {
  EXPECT_EQ(req.method, want.method);
  EXPECT_EQ(req.path, want.path);
  // An empty wanted token means the Access-Token header must be absent.
  if (want.token.empty()) {
    EXPECT_FALSE(req.hasHeader("Access-Token")) << req.header("Access-Token");
  } else {
    EXPECT_EQ(req.header("Access-Token"), want.token);
  }
  if (want.raw_query) {
    EXPECT_EQ(req.raw_query, *want.raw_query);
  }
  if (want.query) {
    EXPECT_EQ(queryOf(req), *want.query);
    EXPECT_EQ(req.query.size(), want.query->size()) << "a key sent twice";
  }
  for (const auto& [k, v] : want.keys) {
    if (v.empty()) {
      EXPECT_FALSE(req.hasQuery(k)) << k;
    } else {
      EXPECT_EQ(req.q(k), v) << k;
    }
  }
  if (want.body) {
    EXPECT_EQ(req.body, withAnnouncedID(*want.body, rid));
  }
  if (want.content_type) {
    EXPECT_EQ(req.header("Content-Type"), *want.content_type);
  }
  if (want.parts) {
    EXPECT_TRUE(req.header("Content-Type").starts_with("multipart/form-data; boundary=")) << req.header("Content-Type");
    EXPECT_EQ(req.parts.size(), want.parts->size());
    // The loop stops at the shorter list, so a count mismatch reported just above never indexes
    // past either list.
    for (std::size_t i = 0; i < std::min(req.parts.size(), want.parts->size()); ++i) {
      const Part& got = req.parts[i];
      const Part& part = (*want.parts)[i];
      SCOPED_TRACE("part " + std::to_string(i) + ": " + part.name);
      EXPECT_EQ(got.name, part.name);
      EXPECT_EQ(got.filename, part.filename);
      EXPECT_EQ(got.content_type, part.content_type);
      EXPECT_EQ(got.content, part.content);
    }
  }
  for (const auto& [name, value] : want.headers) {
    if (value.empty()) {
      EXPECT_FALSE(req.hasHeader(name)) << name << ": " << req.header(name);
    } else {
      EXPECT_EQ(req.header(name), value) << name;
    }
  }
}

}  // namespace

void runCommandCases(const std::vector<CommandCase>& cases, const CommandRun& run) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CommandCase& c = cases[i];
    ApiEnv env;
    const std::string dir = env.dir().path().string();
    // The path is set even when the case writes no file, because expand always needs a value for
    // "{out}".
    const std::filesystem::path out = env.dir().path() / (c.file ? c.file->name : "out");
    std::vector<std::string> args;
    for (const auto& a : with(with(run.prefix, c.args), run.suffix)) args.push_back(expand(a, dir, out));
    // The case's place in its table tells apart cases with the same command line.
    SCOPED_TRACE("case " + std::to_string(i) + ": " + label(args));
    const Reply& reply = c.reply ? *c.reply : run.reply;
    // With an empty reply_path the reply is served on every path.
    if (run.reply_path.empty()) env.server().onAny(reply);
    else env.server().on(run.reply_path, reply);
    if (run.setup) run.setup(env);
    if (c.setup) c.setup(env);
    // The earlier file is written and then given before_mode, so the case can check whether the
    // command keeps that mode.
    if (c.file && c.file->before) {
      env.dir().file(c.file->name, *c.file->before);
      std::filesystem::permissions(out, static_cast<std::filesystem::perms>(c.file->before_mode));
    }
    // The folder's names are taken before the run, so any extra file left by the command shows up
    // in the comparison below.
    const auto folderBefore = namesIn(out.parent_path());
    auto extra = run.env;
    // The case's variables override the table's variables with the same key.
    for (const auto& [k, v] : c.env) extra[k] = v;
    const auto r = env.run(args, c.stdin_text ? *c.stdin_text : run.stdin_text, extra);
    // The id comes from stderr and is applied to both expected streams and to bodies.
    const std::string rid = announcedID(r.err);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, withAnnouncedID(expand(c.out, dir, out), rid));
    EXPECT_EQ(r.err, withAnnouncedID(expand(c.err, dir, out), rid));
    if (c.file) {
      auto wanted = folderBefore;
      if (c.file->bytes) wanted.insert(out.filename().string());
      else wanted.erase(out.filename().string());
      EXPECT_EQ(namesIn(out.parent_path()), wanted) << "the files beside " << out;
      if (c.file->bytes) {
        EXPECT_EQ(slurp(out), *c.file->bytes);
        EXPECT_EQ(modeOf(out), c.file->mode);
      } else {
        EXPECT_FALSE(std::filesystem::exists(out)) << out;
      }
    }
    // requests_unchecked skips every request check, including the check that a case without `sent`
    // sent nothing.
    if (run.requests_unchecked) continue;
    if (!c.sent) {
      // A refusal prints nothing on stdout and sends nothing.
      if (c.status == 1) {
        EXPECT_EQ(r.out, "") << "a refusal printed on stdout";
      }
      EXPECT_TRUE(env.server().requests().empty()) << "a request reached the platform";
      continue;
    }
    const auto requests = env.server().requests();
    EXPECT_EQ(requests.size(), 1 + c.then.size()) << "requests that reached the platform";
    // The loop is bounded by both counts, so extra or missing requests are reported by the size
    // check and are not indexed. Request 0 is matched against `sent` and request k against
    // then[k-1].
    for (std::size_t k = 0; k < requests.size() && k <= c.then.size(); ++k) {
      SCOPED_TRACE("request " + std::to_string(k) + ": " + requests[k].path);
      checkSent(requests[k], k == 0 ? *c.sent : c.then[k - 1], rid);
    }
  }
}

// With `sent` unset, runCommandCases also demands empty stdout and no request.
CommandCase refused(std::vector<std::string> args, const std::string& err) {
  return {.args = std::move(args), .status = 1, .err = "Error: " + err + "\n"};
}

}  // namespace qz::test
