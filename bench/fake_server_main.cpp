// A standalone fake platform for scripts/bench: answers /ad/get/ and prints its base URL.
#include <csignal>
#include <cstdio>
#include <unistd.h>

#include "support/fake_quazel.hpp"

int main() {
  qz::test::FakeQuazel server;
  server.on("/ad/get/", qz::test::Reply::ok(
                            R"({"list":[{"ad_id":"1","ad_name":"bench ad","campaign_id":"2","adgroup_id":"3"}],)"
                            R"("page_info":{"page":1,"page_size":10,"total_number":1,"total_page":1}})"));
  std::printf("%s\n", server.baseURL().c_str());
  std::fflush(stdout);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  sigprocmask(SIG_BLOCK, &set, nullptr);
  int sig = 0;
  sigwait(&set, &sig);
  return 0;
}
