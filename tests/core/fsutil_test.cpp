#include "core/fsutil.hpp"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/config.hpp"
#include "core/io.hpp"
#include "support/runner.hpp"

namespace qz::fsutil {
namespace QZ_TU {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& p) { return readFile(p).value_or("<unreadable>"); }

unsigned modeOf(const fs::path& p) {
  struct stat st{};
  ::stat(p.c_str(), &st);
  return st.st_mode & 07777;
}

// The type bits of the path itself (a link is a link).
mode_t typeOf(const fs::path& p) {
  struct stat st{};
  if (::lstat(p.c_str(), &st) != 0) return 0;
  return st.st_mode & S_IFMT;
}

size_t entries(const fs::path& dir) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Reads what has arrived at fd, waiting up to two seconds for n bytes.
std::string readArrived(int fd, size_t n) {
  std::string got;
  char buf[256];
  while (got.size() < n) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    const ssize_t r = ::read(fd, buf, sizeof buf);
    if (r <= 0) break;
    got.append(buf, static_cast<size_t>(r));
  }
  return got;
}

// Sets the process's file-creation mask for the scope.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t m) : old_(::umask(m)) {}
  ~UmaskScope() { ::umask(old_); }

 private:
  mode_t old_;
};

// A new file gets the mode less the umask, as a plain create does; a replaced file keeps its
// own mode; the exact rule (credentials) gives the mode whatever was there.
TEST(FileWriter, ModeFollowsTheUmaskAndTheReplacedFile) {
  struct Case {
    const char* name;
    mode_t umask;
    int existing;  // mode of a file already there, or -1
    unsigned mode;
    ModeRule rule;
    unsigned want;
  };
  const Case cases[] = {
      {"new, umask 022", 022, -1, 0644, ModeRule::Create, 0644},
      {"new, umask 077", 077, -1, 0644, ModeRule::Create, 0600},
      {"new, umask 0", 0, -1, 0644, ModeRule::Create, 0644},
      {"replaced 0600 keeps it", 022, 0600, 0644, ModeRule::Create, 0600},
      {"replaced 0640 keeps it under umask 077", 077, 0640, 0644, ModeRule::Create, 0640},
      {"exact over 0644", 022, 0644, 0600, ModeRule::Exact, 0600},
      {"exact, new, umask 0277", 0277, -1, 0600, ModeRule::Exact, 0600},
  };
  for (const auto& c : cases) {
    test::TempDir dir;
    const fs::path target = dir.path() / "out.csv";
    if (c.existing >= 0) {
      dir.file("out.csv", "old");
      ::chmod(target.c_str(), static_cast<mode_t>(c.existing));
    }
    {
      UmaskScope scope(c.umask);
      ASSERT_TRUE(writeFileAtomic(target, "two!", c.mode, c.rule)) << c.name;
    }
    EXPECT_EQ(contentOf(target), "two!") << c.name;
    EXPECT_EQ(modeOf(target), c.want) << c.name;
    EXPECT_EQ(entries(dir.path()), 1u) << c.name;  // no temporary file left behind
  }
}

TEST(FileWriter, AFailedWriteLeavesTheTargetAsItWas) {
  test::TempDir dir;
  // The target is a folder.
  const fs::path folder = dir.path() / "report";
  fs::create_directories(folder / "inner");
  auto st = writeFileAtomic(folder, "data", 0644);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().text(), "open " + folder.string() + ": is a directory");
  EXPECT_TRUE(fs::is_directory(folder / "inner"));

  // The folder does not exist.
  const fs::path orphan = dir.path() / "nowhere" / "out.csv";
  auto st2 = writeFileAtomic(orphan, "data", 0644);
  ASSERT_FALSE(st2);
  // The temporary file failed: its folder is named.
  EXPECT_EQ(st2.error().text(), "open " + (dir.path() / "nowhere").string() + ": no such file or directory");

  // Links that lead nowhere but to each other.
  const fs::path loop = dir.path() / "loop";
  fs::create_symlink("loop", loop);
  auto st3 = writeFileAtomic(loop, "data", 0644);
  ASSERT_FALSE(st3);
  EXPECT_EQ(st3.error().text(), "open " + loop.string() + ": too many levels of symbolic links");
  EXPECT_EQ(typeOf(loop), S_IFLNK);
  EXPECT_EQ(entries(dir.path()), 2u);

}

// Runs `body` as an ordinary user (nobody) in a child process when the tests run as root,
// since root may create files in any folder; returns the child's exit status (0 = passed).
template <class F>
int asOrdinaryUser(F body) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
    ::_exit(body());
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A folder that takes no temporary file: a target that may be written is written in place
// (truncated, its mode kept); one that may not fails naming the folder, the old file kept.
TEST(FileWriter, AFolderWithoutWriteAccessWritesTheTargetInPlace) {
  test::TempDir dir;
  const fs::path ro = dir.path() / "ro";
  fs::create_directories(ro);
  const std::string writable = dir.file("ro/open.csv", "old contents");
  const std::string locked = dir.file("ro/locked.csv", "old");
  ::chmod(writable.c_str(), 0666);
  ::chmod(locked.c_str(), 0444);
  ::chmod(ro.c_str(), 0555);
  ::chmod(dir.path().c_str(), 0755);
  const int status = asOrdinaryUser([&] {
    if (!writeFileAtomic(writable, "new", 0600)) return 1;
    auto st = writeFileAtomic(locked, "new", 0644);
    if (st || st.error().text() != "open " + ro.string() + ": permission denied") return 2;
    auto fresh = writeFileAtomic((ro / "fresh.csv").string(), "new", 0644);
    if (fresh || fresh.error().text() != "open " + ro.string() + ": permission denied") return 3;
    return 0;
  });
  ::chmod(ro.c_str(), 0755);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(contentOf(writable), "new");
  EXPECT_EQ(modeOf(writable), 0666u);
  EXPECT_EQ(contentOf(locked), "old");
  EXPECT_EQ(entries(ro), 2u);
}

// A target that exists and is not a regular file is written through, never replaced: the
// reader at its other end gets the bytes and the target stays what it was.
TEST(FileWriter, WritesThroughWhatIsNotARegularFile) {
  test::TempDir dir;
  const std::string bytes = "id,name <&> 1";  // no newline: a terminal would add a carriage return

  // A FIFO, its reader already waiting.
  const fs::path fifo = dir.path() / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int fifoReader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(fifoReader, 0);

  // A terminal (a character device, as /dev/null is); the test holds its own end open.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string terminal = ::ptsname(master);
  const int slave = ::open(terminal.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(slave, 0);

  // A link to /proc/self/fd/N, as "--out /proc/self/fd/1" is when stdout is a pipe.
  int pipeFds[2];
  ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
  const fs::path procLink = dir.path() / "stdout";
  fs::create_symlink("/proc/self/fd/" + std::to_string(pipeFds[1]), procLink);

  struct Case {
    const char* name;
    std::string path;
    int readFrom;
    mode_t staysA;
  };
  const Case cases[] = {
      {"fifo", fifo.string(), fifoReader, S_IFIFO},
      {"terminal", terminal, master, S_IFCHR},
      {"link to /proc/self/fd", procLink.string(), pipeFds[0], S_IFLNK},
  };
  for (const auto& c : cases) {
    auto st = writeFileAtomic(c.path, bytes, 0600);
    ASSERT_TRUE(st) << c.name << ": " << st.error().text();
    EXPECT_EQ(readArrived(c.readFrom, bytes.size()), bytes) << c.name;
    EXPECT_EQ(typeOf(c.path), c.staysA) << c.name;
  }
  EXPECT_EQ(entries(dir.path()), 2u);  // the FIFO and the link, nothing beside them
  for (int fd : {fifoReader, master, slave, pipeFds[0], pipeFds[1]}) ::close(fd);
}

// A symbolic link is followed: the file it finally leads to is replaced atomically and every
// link stays as it was.
TEST(FileWriter, ReplacesTheFileALinkLeadsTo) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "sub");
  const std::string real = dir.file("sub/real.csv", "old");
  ::chmod(real.c_str(), 0600);
  fs::create_symlink("sub/real.csv", dir.path() / "relative");
  fs::create_symlink(dir.path() / "relative", dir.path() / "chain");  // absolute, to another link
  fs::create_symlink("sub/made.csv", dir.path() / "dangling");

  struct Case {
    const char* link;
    fs::path target;
    std::string content;
    unsigned mode;  // a replaced file keeps its own
  };
  const Case cases[] = {
      {"relative", real, "one", 0600},
      {"chain", real, "two", 0600},
      {"dangling", dir.path() / "sub" / "made.csv", "three", 0644},
  };
  UmaskScope scope(022);
  for (const auto& c : cases) {
    const fs::path link = dir.path() / c.link;
    const fs::path linkText = fs::read_symlink(link);
    ASSERT_TRUE(writeFileAtomic(link, c.content, 0644)) << c.link;
    EXPECT_EQ(typeOf(link), S_IFLNK) << c.link;
    EXPECT_EQ(fs::read_symlink(link), linkText) << c.link;
    EXPECT_EQ(typeOf(c.target), S_IFREG) << c.link;
    EXPECT_EQ(contentOf(c.target), c.content) << c.link;
    EXPECT_EQ(modeOf(c.target), c.mode) << c.link;
  }
  EXPECT_EQ(entries(dir.path()), 4u);
  EXPECT_EQ(entries(dir.path() / "sub"), 2u);  // no temporary file beside the targets
}

// The credentials file goes through the same writer: a symlinked credentials.json keeps its
// link, and the file behind it (0644 before) gets the credentials with mode 0600.
TEST(FileWriter, SymlinkedCredentialsFileKeepsItsLink) {
  test::TempDir dir;
  fs::create_directories(dir.path() / "qzcli");
  const std::string kept = dir.file("dotfiles/credentials.json", "{}");
  const fs::path link = dir.path() / "qzcli" / "credentials.json";
  fs::create_symlink(kept, link);

  io::Capture cap;
  cap.env = {{"XDG_CONFIG_HOME", dir.path().string()}};
  io::install(&cap);
  auto saved = config::Save(config::File{"tok-1", "42", ""});
  io::install(nullptr);
  ASSERT_TRUE(saved) << saved.error().text();
  EXPECT_EQ(*saved, link.string());
  EXPECT_EQ(typeOf(link), S_IFLNK);
  EXPECT_EQ(contentOf(kept), "{\n  \"access_token\": \"tok-1\",\n  \"advertiser_id\": \"42\"\n}");
  EXPECT_EQ(modeOf(kept), 0600u);
}

}  // namespace
}  // namespace qz::fsutil
