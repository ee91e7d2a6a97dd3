#include "support/cases.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "cli/command.hpp"
#include "cli/tree.hpp"
#include "cmd/root.hpp"

namespace qz::test {

std::vector<std::string> with(std::vector<std::string> base, const std::vector<std::string>& more) {
  base.insert(base.end(), more.begin(), more.end());
  return base;
}

std::string label(const std::vector<std::string>& args) {
  std::string s;
  for (const auto& a : args) s += (s.empty() ? "" : " ") + a;
  return s;
}

std::map<std::string, std::string> queryOf(const Request& req) { return {req.query.begin(), req.query.end()}; }

Reply okWithoutData() {
  return Reply::raw(200, "application/json", R"({"code":0,"message":"OK","request_id":"r"})");
}

Reply rawJSON(const std::string& body) { return Reply::raw(200, "application/json", body); }

std::vector<std::string> childNames(const std::vector<std::string>& path) {
  const cli::Command* c = &qz::cmd::Root();
  for (const auto& word : path) {
    c = cli::tree::child(*c, word);
    if (c == nullptr) return {"<no " + word + ">"};
  }
  std::vector<std::string> names;
  for (const cli::Command* k : c->children) names.emplace_back(cli::tree::name(*k));
  return names;
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

unsigned modeOf(const std::filesystem::path& p) {
  struct stat st{};
  if (::stat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & 0777;
}

namespace {

// Runs a command line against the table's answer: it must succeed, print the answer and send
// one request with the test token, which is returned.
std::optional<Request> sentWithToken(const std::vector<std::string>& args, const RequestRun& run) {
  ApiEnv env;
  env.server().onAny(Reply::ok(run.data));
  auto r = env.run(args, "", run.env);
  EXPECT_EQ(r.status, 0) << r.err;
  if (r.status != 0) return std::nullopt;
  EXPECT_EQ(r.out, run.out);
  auto req = env.server().only();
  EXPECT_EQ(req.header("Access-Token"), kTestToken);
  return req;
}

}  // namespace

void runRequestCases(const std::vector<RequestCase>& cases, const RequestRun& run) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    const auto req = sentWithToken(c.args, run);
    if (!req) continue;
    EXPECT_EQ(req->method, c.method);
    EXPECT_EQ(req->path, c.path);
    EXPECT_EQ(queryOf(*req), c.query);
    EXPECT_EQ(req->body, c.body);
    if (c.method == "POST") {
      EXPECT_EQ(req->header("Content-Type"), "application/json");
    }
  }
}

void runExactCases(const std::vector<ExactCase>& cases, const ExactRun& run) {
  for (const auto& c : cases) {
    const auto args = with(run.prefix, c.args);
    SCOPED_TRACE(label(args));
    ApiEnv env;
    env.server().onAny(Reply::ok(run.data));
    if (run.without_advertiser) env.env().erase("QUAZEL_ADVERTISER_ID");
    auto r = env.run(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, run.out);
    EXPECT_EQ(r.err, "");
    auto req = env.server().only();
    EXPECT_EQ(req.method, c.method);
    EXPECT_EQ(req.path, c.path);
    EXPECT_EQ(req.raw_query, c.raw_query);
    EXPECT_EQ(req.body, c.body);
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
    if (run.without_advertiser) {
      EXPECT_FALSE(req.hasQuery("advertiser_id"));
    }
  }
}

void runQueryTextCases(const std::vector<QueryTextCase>& cases, const RequestRun& run) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    const auto req = sentWithToken(c.args, run);
    if (!req) continue;
    EXPECT_EQ(req->method, "GET");
    EXPECT_EQ(req->path, c.path);
    EXPECT_EQ(req->raw_query, c.raw_query);
  }
}

void runOutputCases(const std::vector<OutputCase>& cases, const std::string& path, const std::string& raw_query) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args) + " <- " + c.data);
    ApiEnv env;
    env.server().on(path, Reply::ok(c.data));
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    const auto req = env.server().only();
    EXPECT_EQ(req.method, "GET");
    EXPECT_EQ(req.raw_query, raw_query);
  }
}

void expectRefused(ApiEnv& env, const RunResult& r, const std::string& err) {
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: " + err + "\n");
  EXPECT_TRUE(env.server().requests().empty());
}

void runRefusals(const std::vector<std::string>& command, const std::vector<Refusal>& cases,
                 const RefusalRun& run) {
  for (const auto& c : cases) {
    const auto args = with(command, c.args);
    SCOPED_TRACE(label(args));
    ApiEnv env;
    env.server().onAny(Reply::ok("{}"));
    if (run.setup) run.setup(env);
    const auto r = env.run(args, run.stdin_text, run.env);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, run.err_before + "Error: " + c.err + "\n");
    EXPECT_TRUE(env.server().requests().empty());
  }
}

void runHumanCases(const std::vector<HumanCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args) + " <- " + c.data);
    ApiEnv env;
    env.server().onAny(Reply::ok(c.data));
    auto r = env.run(with(c.args, {"--human"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

RunResult runHuman(std::vector<std::string> args, const std::string& path, const std::string& data) {
  ApiEnv env;
  env.server().on(path, Reply::ok(data));
  args.push_back("--human");
  return env.run(args);
}

void runAnswerCases(const std::vector<AnswerCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    ApiEnv env;
    env.server().onAny(c.reply);
    auto r = env.run(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
  }
}

void runDryRunCases(const std::vector<DryRunCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    ApiEnv env;
    auto r = env.run(with(c.args, {"--dry-run"}));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, c.out);
    EXPECT_TRUE(env.server().requests().empty());
  }
}

namespace {

// Runs one case of a query or body table against an answer on `path` (the given one, else
// an empty one): a case with an error must be refused with it; otherwise the run must succeed
// (printing the given answer, when there is one) and send one request, which is returned.
std::optional<Request> sentOrRefused(const std::vector<std::string>& cmd, const std::string& path,
                                     const std::vector<std::string>& args, const std::string& err,
                                     const RequestRun* printsAnswer) {
  ApiEnv env;
  env.server().on(path, Reply::ok(printsAnswer ? printsAnswer->data : "{}"));
  auto r = env.run(with(cmd, args), "", printsAnswer ? printsAnswer->env : std::map<std::string, std::string>{});
  if (!err.empty()) {
    expectRefused(env, r, err);
    return std::nullopt;
  }
  EXPECT_EQ(r.status, 0) << r.err;
  if (r.status != 0) return std::nullopt;
  if (printsAnswer) {
    EXPECT_EQ(r.out, printsAnswer->out);
    EXPECT_EQ(r.err, "");
  }
  return env.server().only();
}

}  // namespace

void runQueryCases(const std::vector<std::string>& cmd, const std::string& path, const std::vector<QueryCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    const auto req = sentOrRefused(cmd, path, c.args, c.err, nullptr);
    if (!req) continue;
    EXPECT_EQ(req->method, "GET");
    EXPECT_EQ(req->q("advertiser_id"), kTestAdvertiser);
    for (const auto& [k, v] : c.want) {
      if (v.empty()) EXPECT_FALSE(req->hasQuery(k)) << k;
      else EXPECT_EQ(req->q(k), v) << k;
    }
  }
}

void runBodyCases(const std::vector<std::string>& cmd, const std::string& path, const std::vector<BodyCase>& cases,
                  const RequestRun& run) {
  for (const auto& c : cases) {
    SCOPED_TRACE(label(c.args));
    const auto req = sentOrRefused(cmd, path, c.args, c.err, &run);
    if (!req) continue;
    EXPECT_EQ(req->method, "POST");
    EXPECT_EQ(req->body, c.body);
  }
}

}  // namespace qz::test
