// The program's entry: finding commands, help, errors and exit statuses, run in-process.
#include <gtest/gtest.h>

#include "support/expect.hpp"
#include "support/fake_quazel.hpp"
#include "support/runner.hpp"

namespace qz::test {
namespace QZ_TU {

TEST(CliExecute, UnknownTopLevelCommand) {
  struct Case {
    std::string word, err;
  } cases[] = {
      {"adgrup",
       "Error: unknown command \"adgrup\" for \"qzcli\"\n\nDid you mean this?\n\tadgroup\n\n"
       "Run 'qzcli --help' for usage.\n"},
      {"zzzzzzzzzz", "Error: unknown command \"zzzzzzzzzz\" for \"qzcli\"\nRun 'qzcli --help' for usage.\n"},
  };
  for (const auto& c : cases) {
    // The unknown word sits between a global flag and --page, which no root command declares, yet
    // the expected text names the word: command words are resolved before flags are read.
    auto r = run({"--human", c.word, "--page=1"});
    // Both kinds of error exit with status 1 and leave stdout empty; only the close spelling
    // "adgrup" gets the "Did you mean this?" block.
    EXPECT_EQ(r.status, 1) << c.word;
    EXPECT_EQ(r.out, "") << c.word;
    EXPECT_EQ(r.err, c.err) << c.word;
  }
}

// A group given no subcommand word is not an error. It prints its own help to stdout with status
// 0, and the loop below requires three other spellings to print the same text byte for byte.
TEST(CliExecute, GroupAlonePrintsItsHelp) {
  auto alone = run({"ad"});
  EXPECT_EQ(alone.status, 0);
  EXPECT_EQ(alone.err, "");
  EXPECT_TRUE(alone.out.starts_with("Quazel Marketing API: ad\n\nUsage:\n  qzcli ad [command]\n\nAvailable Commands:\n"))
      << alone.out;
  // "  get<padding> Get ads (GET /ad/get/)"
  const size_t get = alone.out.find("\n  get ");
  // ASSERT rather than EXPECT, so that the substr below never runs with npos as its offset.
  ASSERT_NE(get, std::string::npos) << alone.out;
  // Cuts out the whole "get" line. It starts one past the newline that was found and ends just
  // before the next newline, so neither newline is kept.
  const std::string getLine = alone.out.substr(get + 1, alone.out.find('\n', get + 1) - get - 1);
  EXPECT_TRUE(getLine.ends_with(" Get ads (GET /ad/get/)")) << getLine;
  // Index 5 is just past "  get", so the first non-space from there must be where "Get ads"
  // begins. This means the gap between the name and its short help holds only spaces.
  EXPECT_EQ(getLine.find_first_not_of(' ', 5), getLine.find("Get ads")) << getLine;
  // Unlike the root help, a group's help lists -h under its own Flags and then has a separate
  // Global Flags section.
  EXPECT_NE(alone.out.find("\n\nFlags:\n  -h, --help   help for ad\n\nGlobal Flags:\n"), std::string::npos) << alone.out;
  EXPECT_TRUE(alone.out.ends_with("\n\nUse \"qzcli ad [command] --help\" for more information about a command.\n"))
      << alone.out;

  // The failure labels print line[1], which is "--help", "ad" and "-h" in turn. The third line
  // adds --human to show that the output mode does not change help text.
  for (std::vector<std::string> line : {std::vector<std::string>{"ad", "--help"}, {"help", "ad"}, {"ad", "-h", "--human"}}) {
    auto r = run(line);
    EXPECT_EQ(r.status, 0) << line[1];
    EXPECT_EQ(r.out, alone.out) << line[1];
    EXPECT_EQ(r.err, "") << line[1];
  }
}

// Below the top level as at it: a word that names no child of the command reached is an error
// that points to that command's help, also with -h, and nothing is sent.
TEST(CliExecute, UnknownCommandBelowTheTopLevel) {
  struct Case {
    std::vector<std::string> line;
    std::string err;
  } cases[] = {
      {{"ad", "gte"},
       "Error: unknown command \"gte\" for \"qzcli ad\"\n\nDid you mean this?\n\tget\n\n"
       "Run 'qzcli ad --help' for usage.\n"},
      {{"ad", "list", "--page=1"}, "Error: unknown command \"list\" for \"qzcli ad\"\nRun 'qzcli ad --help' for usage.\n"},
      {{"campaign", "get"},
       "Error: unknown command \"get\" for \"qzcli campaign\"\nRun 'qzcli campaign --help' for usage.\n"},
      {{"ad", "nonexistent", "-h", "--human"},
       "Error: unknown command \"nonexistent\" for \"qzcli ad\"\nRun 'qzcli ad --help' for usage.\n"},
      // a runnable command takes no words
      {{"ad", "get", "123"}, "Error: unknown command \"123\" for \"qzcli ad get\"\nRun 'qzcli ad get --help' for usage.\n"},
      {{"--human", "ad", "get", "--page", "2", "123"},
       "Error: unknown command \"123\" for \"qzcli ad get\"\nRun 'qzcli ad get --help' for usage.\n"},
      {{"ad", "get", "--", "123"},
       "Error: unknown command \"123\" for \"qzcli ad get\"\nRun 'qzcli ad get --help' for usage.\n"},
      {{"ad", "review-info", "--ad-ids=1", "x", "--help"},
       "Error: unknown command \"x\" for \"qzcli ad review-info\"\nRun 'qzcli ad review-info --help' for usage.\n"},
  };
  // The fake server answers /ad/get/, so a case that wrongly ran ad get would succeed and leave a
  // recorded request for the emptiness check after the loop.
  ApiEnv env;
  env.server().on("/ad/get/", Reply::ok(R"({"list":[]})"));
  for (const auto& c : cases) {
    auto r = env.run(c.line);
    EXPECT_EQ(r.status, 1) << c.line[1];
    EXPECT_EQ(r.out, "") << c.line[1];
    EXPECT_EQ(r.err, c.err) << c.line[1];
  }
  // No case sent a request, not even the ones that reach ad get with valid flags.
  EXPECT_TRUE(env.server().requests().empty());
  // the same line without the stray word runs
  EXPECT_EQ(env.run({"ad", "get", "--page", "2"}).status, 0);
  EXPECT_EQ(env.server().requests().size(), 1u);
}

TEST(CliExecute, RootHelp) {
  // An empty line prints the root help with status 0, just as a group alone prints its own.
  auto r = run({});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with(
      "A command-line interface for Quazel Marketing API. Default output is JSON (for AI agents); pass --human for "
      "readable text.\n\nUsage:\n  qzcli [command]\n\nAvailable Commands:\n"))
      << r.out;
  // help and completion are listed among the groups, in name order, short helps in one column
  const size_t ad = r.out.find("\n  ad "), completion = r.out.find("\n  completion "), help = r.out.find("\n  help "),
               schema = r.out.find("\n  schema ");
  // find returns npos when a name is missing, and npos is the largest size_t, so each LT fails
  // when its left side is missing. Only schema, on the right of the last comparison, needs the
  // separate check below.
  EXPECT_LT(ad, completion);
  EXPECT_LT(completion, help);
  EXPECT_LT(help, schema);
  EXPECT_NE(schema, std::string::npos);
  // Cuts the line that starts one past the newline at the given offset, the same way the group
  // help test cuts its get line.
  auto line = [&](size_t at) { return r.out.substr(at + 1, r.out.find('\n', at + 1) - at - 1); };
  const std::string completionLine = line(completion), helpLine = line(help);
  EXPECT_TRUE(completionLine.ends_with(" Generate the autocompletion script for the specified shell")) << completionLine;
  EXPECT_TRUE(helpLine.ends_with(" Help about any command")) << helpLine;
  // Equal offsets of the two short helps show the names are padded out to one column.
  EXPECT_EQ(completionLine.find("Generate"), helpLine.find("Help about"));
  // The root's own flags appear in long-name order, with the column of descriptions aligned across
  // all five.
  EXPECT_NE(r.out.find("\n\nFlags:\n"
                       "      --advertiser-id string   Advertiser ID (overrides env / config)\n"
                       "      --base-url string        API base URL (overrides env / config)\n"
                       "  -h, --help                   help for qzcli\n"
                       "      --human                  Human-readable output (default is JSON)\n"
                       "      --token string           Access token (overrides env / config)\n\n"),
            std::string::npos)
      << r.out;
  EXPECT_TRUE(r.out.ends_with("\n\nUse \"qzcli [command] --help\" for more information about a command.\n"));
  // The root has no parent, so its help has no Global Flags section at all.
  EXPECT_EQ(r.out.find("Global Flags:"), std::string::npos);
  EXPECT_EQ(run({"--help"}).out, r.out);
  EXPECT_EQ(run({"help"}).out, r.out);
}

TEST(CliExecute, RunnableCommandHelp) {
  auto r = run({"help", "ad", "review-info"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // This line has no --ad-ids, yet there is no required-flag error: help is answered before
  // required flags are checked. Without --help the same command fails, as the stderr test shows.
  EXPECT_EQ(run({"ad", "review-info", "--help"}).out, r.out);
  EXPECT_EQ(run({"ad", "review-info", "-h", "--ad-ids=1"}).out, r.out);
  // The local flags come first, then the shared global flags text, which is appended exactly.
  EXPECT_NE(r.out.find("\n\nUsage:\n  qzcli ad review-info [flags]\n\n"
                       "Flags:\n"
                       "      --ad-ids strings   Ad IDs (1-100, comma-separated)\n"
                       "  -h, --help             help for review-info\n"
                       "      --lang string      Language\n\n" +
                       qz::test::kGlobalFlagsHelp),
            std::string::npos)
      << r.out;
  // The global flags section is the last thing printed; nothing follows it.
  EXPECT_TRUE(r.out.ends_with("(overrides env / config)\n")) << r.out;
}

TEST(CliExecute, UnknownHelpTopic) {
  for (std::vector<std::string> line : {std::vector<std::string>{"help", "nosuch"}, {"help", "ad", "nosuch"}}) {
    auto r = run(line);
    // An unknown help topic still exits 0 and writes nothing to stdout. The message and the root
    // usage go to stderr, even when the path starts with a real group such as "ad".
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "");
    // Every word given after "help" is listed, each in backquotes, inside one pair of brackets.
    std::string topic = line.size() == 2 ? "[`nosuch`]" : "[`ad` `nosuch`]";
    EXPECT_TRUE(r.err.starts_with("Unknown help topic " + topic + "\nUsage:\n  qzcli [command]\n")) << r.err;
  }
}

// Each error is exactly one "Error: ..." line on stderr, with no usage block. An unknown flag is
// reported even when --help follows it.
TEST(CliExecute, ErrorsGoToStderrWithoutUsage) {
  struct Case {
    std::vector<std::string> line;
    std::string err;
  } cases[] = {
      {{"ad", "get", "--page=abc"},
       "Error: invalid argument \"abc\" for \"--page\" flag: strconv.ParseInt: parsing \"abc\": invalid syntax\n"},
      {{"ad", "get", "--bogus", "--help"}, "Error: unknown flag: --bogus\n"},
      {{"ad", "review-info"}, "Error: required flag(s) \"ad-ids\" not set\n"},
      // missing required flags are named in name order
      {{"creative", "image", "edit", "--width=5"}, "Error: required flag(s) \"height\", \"image-id\" not set\n"},
  };
  // Every case fails with status 1 and writes nothing to stdout.
  for (const auto& c : cases) {
    auto r = run(c.line);
    EXPECT_EQ(r.status, 1) << c.line[1];
    EXPECT_EQ(r.out, "") << c.line[1];
    EXPECT_EQ(r.err, c.err) << c.line[1];
  }
}

TEST(CliExecute, HumanFlagBeforeOrAfterTheWords) {
  auto after = run({"schema", "--depth=1", "--human"});
  auto before = run({"--human", "schema", "--depth", "1"});
  // The global --human works on either side of the command words, and --depth works both as "=1"
  // and as a separate word; both runs must print the same text.
  EXPECT_EQ(after.status, 0);
  EXPECT_EQ(after.err, "");
  EXPECT_TRUE(after.out.starts_with("qzcli                               Quazel CLI\n")) << after.out;
  // The same in-process runner serves every test, so the next check guards against the human mode
  // carrying over between runs.
  EXPECT_EQ(before.out, after.out);
  // and the mode does not leak into the next run
  EXPECT_TRUE(run({"schema", "--depth=1"}).out.starts_with("{\n"));
}

TEST(CliExecute, CompletionCommands) {
  auto group = run({"completion"});
  EXPECT_EQ(group.status, 0);
  // The completion group lists its four shells in name order, padded into one column.
  EXPECT_TRUE(group.out.starts_with("Generate the autocompletion script for qzcli for the specified shell.\n")) << group.out;
  EXPECT_NE(group.out.find("\n  bash        Generate the autocompletion script for bash\n"
                           "  fish        Generate the autocompletion script for fish\n"
                           "  powershell  Generate the autocompletion script for powershell\n"
                           "  zsh         Generate the autocompletion script for zsh\n"),
            std::string::npos)
      << group.out;
  // Each generated script must contain "__complete", the entry that the next test drives directly.
  for (std::string shell : {"bash", "zsh", "fish", "powershell"}) {
    auto r = run({"completion", shell});
    EXPECT_EQ(r.status, 0) << shell;
    EXPECT_NE(r.out.find("__complete"), std::string::npos) << shell;
  }
}

// __complete takes the words typed so far, the last being the partial word. It prints each
// candidate on its own line and then a final line of a colon and a number. In the cases here that
// number is 0 for a value of a text or list flag and 4 in every other case.
TEST(CliExecute, CompleteEntry) {
  struct Case {
    std::vector<std::string> line;
    std::string out;
  } cases[] = {
      {{"__complete", "ad", "g"}, "get\n:4\n"},
      {{"__complete", "--human", "ad", "review-info", "--l"}, "--lang\n:4\n"},
      // a flag's value: file names, unless the flag has fixed values
      {{"__complete", "ad", "review-info", "--ad-ids", ""}, ":0\n"},
      {{"__complete", "ad", "review-info", "--lang=x"}, ":0\n"},
      {{"__complete", "ad", "get", "--human=", }, "--human=false\n--human=true\n:4\n"},
      {{"__complete", "ad", "get", "--human=f"}, "--human=false\n:4\n"},
      {{"__complete", "ad", "get", ""}, ":4\n"},
      {{"__complete", "ad", "get", "--", ""}, ":4\n"},
      {{"__complete", "sch"}, "schema\n:4\n"},
      {{"__complete", "he"}, "help\n:4\n"},
      {{"__complete", "completion", ""}, "bash\nfish\npowershell\nzsh\n:4\n"},
  };
  // Status is 0 even when no candidate is found.
  for (const auto& c : cases) {
    auto r = run(c.line);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, c.out) << c.line.back();
  }
  // With an empty partial word at the top level, every root command is offered. The leading
  // newline in each search means neither name may be the first line.
  auto all = run({"__complete", ""});
  EXPECT_NE(all.out.find("\ncompletion\n"), std::string::npos);
  EXPECT_NE(all.out.find("\nschema\n"), std::string::npos);
}

// Memory that runs out ends the run with one error line, not an abort. The built program runs
// with its address space limited: an answer of many small lists decodes within it, and one
// whose records need far more than the limit (a list of empty objects, each a record of some
// 800 bytes) fails cleanly.
TEST(CliExecute, RunningOutOfMemoryIsOneErrorLine) {
#ifdef QZCLI_SANITIZE
  // Under AddressSanitizer the test is skipped, since any address-space limit would stop the
  // sanitized program first.
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit leaves";
#endif
  constexpr int kRows = 58000;  // ~5 MB
  const std::string row = R"({"info":{"ad_id":"1001","video_id":"1001","duration":3},"metrics":{"m1":[12.5,12.5]}})";
  // rows starts with one row, and the loop adds kRows - 1 more with commas, so the list holds
  // exactly kRows records.
  std::string rows = R"({"list":[)" + row, empties = R"({"list":[{})", printed;
  for (int i = 1; i < kRows; ++i) rows += "," + row;
  while (empties.size() < (size_t{2} << 20)) empties += ",{}";
  // Each record prints two lines in human mode, so the expected text is those two lines repeated
  // kRows times.
  for (int i = 0; i < kRows; ++i) printed += "ad_id=1001  video_id=1001  duration=3s\n  m1               [12.5 12.5]\n";
  ApiEnv env;
  env.server().on("/report/video_performance/get/", Reply::ok(rows + "]}"));
  env.server().on("/ad/get/", Reply::ok(empties + "]}"));
  // 192 << 20 is 201,326,592 bytes, or 192 MiB. prlimit caps the address space of the program it
  // starts at that size.
  const std::vector<std::string> limited = {"/usr/bin/prlimit", "--as=" + std::to_string(192 << 20)};

  // runBinary starts the built program as a child process wrapped by the prlimit prefix. This is
  // unlike run, which works in-process, so the limit does not touch the test itself.
  auto fits = runBinary({"report", "video-performance", "get", "--ad-ids=1", "--human"}, env.env(), "", {}, limited);
  EXPECT_EQ(fits.status, 0);
  EXPECT_EQ(fits.err, "");
  // EXPECT_TRUE with == rather than EXPECT_EQ, so that a failure prints only the size and the
  // first 200 bytes, not the whole 5 MB.
  EXPECT_TRUE(fits.out == printed) << fits.out.size() << " bytes: " << fits.out.substr(0, 200);

  // empties is about 2 MiB of ",{}", roughly 699,000 objects. At some 800 bytes per record that is
  // about 560 MB, nearly three times the limit.
  auto fails = runBinary({"ad", "get", "--human"}, env.env(), "", {}, limited);
  EXPECT_EQ(fails.status, 1);
  EXPECT_EQ(fails.out, "");
  // The failure is one line on stderr with nothing on stdout, not a crash.
  EXPECT_EQ(fails.err, "Error: out of memory\n");

  // An answer too large to hold, its length not announced, runs out while it arrives.
  Reply huge = Reply::raw(200, "application/json; charset=utf-8",
                          R"({"code":0,"message":"OK","request_id":"r1","data":")" + std::string(size_t{100} << 20, 'a') + "\"}");
  // 100 << 20 is 104,857,600 bytes of one string field, more than half the limit. Chunked sending
  // keeps its size from being known before it arrives.
  huge.chunked = true;
  env.server().on("/ad/get/", huge);
  // No --human here, so the JSON output path also reports the shortage as one line.
  auto arriving = runBinary({"ad", "get"}, env.env(), "", {}, limited);
  EXPECT_EQ(arriving.status, 1);
  EXPECT_EQ(arriving.out, "");
  EXPECT_EQ(arriving.err, "Error: out of memory\n");
}

}  // namespace
}  // namespace qz::test
