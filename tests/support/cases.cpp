#include "support/cases.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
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

void runCommandCases(const std::vector<CommandCase>& cases, const CommandRun& run) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const CommandCase& c = cases[i];
    const auto args = with(with(run.prefix, c.args), run.suffix);
    // The case's place in its table tells apart cases with the same command line.
    SCOPED_TRACE("case " + std::to_string(i) + ": " + label(args));
    ApiEnv env;
    const Reply& reply = c.reply ? *c.reply : run.reply;
    if (run.reply_path.empty()) env.server().onAny(reply);
    else env.server().on(run.reply_path, reply);
    if (run.setup) run.setup(env);
    auto extra = run.env;
    for (const auto& [k, v] : c.env) extra[k] = v;
    const auto r = env.run(args, c.stdin_text ? *c.stdin_text : run.stdin_text, extra);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, c.err);
    if (run.requests_unchecked) continue;
    if (!c.sent) {
      // A refusal prints nothing on stdout and sends nothing.
      if (c.status == 1) {
        EXPECT_EQ(r.out, "") << "a refusal printed on stdout";
      }
      EXPECT_TRUE(env.server().requests().empty()) << "a request reached the platform";
      continue;
    }
    const auto req = env.server().only();
    const Sent& want = *c.sent;
    EXPECT_EQ(req.method, want.method);
    EXPECT_EQ(req.path, want.path);
    EXPECT_EQ(req.header("Access-Token"), kTestToken);
    if (want.raw_query) {
      EXPECT_EQ(req.raw_query, *want.raw_query);
    }
    if (want.query) {
      EXPECT_EQ(queryOf(req), *want.query);
    }
    for (const auto& [k, v] : want.keys) {
      if (v.empty()) {
        EXPECT_FALSE(req.hasQuery(k)) << k;
      } else {
        EXPECT_EQ(req.q(k), v) << k;
      }
    }
    if (want.body) {
      EXPECT_EQ(req.body, *want.body);
    }
    if (want.content_type) {
      EXPECT_EQ(req.header("Content-Type"), *want.content_type);
    }
  }
}

void runRequestCases(const std::vector<RequestCase>& cases, const RequestRun& run) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    Sent sent{.method = c.method, .path = c.path, .query = c.query, .body = c.body};
    if (c.method == "POST") sent.content_type = "application/json";
    all.push_back({.args = c.args, .sent = sent, .out = run.out});
  }
  runCommandCases(all, {.reply = Reply::ok(run.data), .env = run.env});
}

void runExactCases(const std::vector<ExactCase>& cases, const ExactRun& run) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    Sent sent{.method = c.method, .path = c.path, .raw_query = c.raw_query, .body = c.body};
    if (run.without_advertiser) sent.keys = {{"advertiser_id", ""}};
    all.push_back({.args = c.args, .sent = sent, .out = run.out});
  }
  CommandRun shared{.prefix = run.prefix, .reply = Reply::ok(run.data)};
  if (run.without_advertiser) shared.setup = [](ApiEnv& env) { env.env().erase("QUAZEL_ADVERTISER_ID"); };
  runCommandCases(all, shared);
}

void runQueryTextCases(const std::vector<QueryTextCase>& cases, const RequestRun& run) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = c.args, .sent = Sent{.method = "GET", .path = c.path, .raw_query = c.raw_query}, .out = run.out});
  }
  runCommandCases(all, {.reply = Reply::ok(run.data), .env = run.env});
}

void runOutputCases(const std::vector<OutputCase>& cases, const std::string& path, const std::string& raw_query) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = c.args,
                   .sent = Sent{.method = "GET", .path = path, .raw_query = raw_query},
                   .out = c.out,
                   .err = c.err,
                   .reply = Reply::ok(c.data)});
  }
  runCommandCases(all, {.reply_path = path});
}

void expectRefused(ApiEnv& env, const RunResult& r, const std::string& err) {
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Error: " + err + "\n");
  EXPECT_TRUE(env.server().requests().empty());
}

void runRefusals(const std::vector<std::string>& command, const std::vector<Refusal>& cases,
                 const RefusalRun& run) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = c.args, .status = 1, .err = run.err_before + "Error: " + c.err + "\n"});
  }
  runCommandCases(all, {.prefix = command, .env = run.env, .stdin_text = run.stdin_text, .setup = run.setup});
}

void runHumanCases(const std::vector<HumanCase>& cases) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = c.args, .out = c.out, .err = c.err, .reply = Reply::ok(c.data)});
  }
  runCommandCases(all, {.suffix = {"--human"}, .requests_unchecked = true});
}

RunResult runHuman(std::vector<std::string> args, const std::string& path, const std::string& data) {
  ApiEnv env;
  env.server().on(path, Reply::ok(data));
  args.push_back("--human");
  return env.run(args);
}

void runAnswerCases(const std::vector<AnswerCase>& cases) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    all.push_back({.args = c.args, .status = c.status, .out = c.out, .err = c.err, .reply = c.reply});
  }
  runCommandCases(all, {.requests_unchecked = true});
}

void runDryRunCases(const std::vector<DryRunCase>& cases) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) all.push_back({.args = c.args, .out = c.out, .err = c.err});
  runCommandCases(all, {.suffix = {"--dry-run"}});
}

void runQueryCases(const std::vector<std::string>& cmd, const std::string& path, const std::vector<QueryCase>& cases) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    if (!c.err.empty()) {
      all.push_back({.args = c.args, .status = 1, .err = "Error: " + c.err + "\n"});
      continue;
    }
    Sent sent{.method = "GET", .path = path, .keys = {{"advertiser_id", kTestAdvertiser}}};
    sent.keys.insert(sent.keys.end(), c.want.begin(), c.want.end());
    all.push_back({.args = c.args, .sent = sent, .out = "{}\n"});
  }
  runCommandCases(all, {.prefix = cmd, .reply_path = path});
}

void runBodyCases(const std::vector<std::string>& cmd, const std::string& path, const std::vector<BodyCase>& cases,
                  const RequestRun& run) {
  std::vector<CommandCase> all;
  for (const auto& c : cases) {
    if (!c.err.empty()) {
      all.push_back({.args = c.args, .status = 1, .err = "Error: " + c.err + "\n"});
      continue;
    }
    all.push_back({.args = c.args, .sent = Sent{.method = "POST", .path = path, .body = c.body}, .out = run.out});
  }
  runCommandCases(all, {.prefix = cmd, .reply = Reply::ok(run.data), .reply_path = path, .env = run.env});
}

}  // namespace qz::test
