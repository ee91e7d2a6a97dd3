#include "support/secrets.hpp"

#include <algorithm>

namespace qz::test {

std::string madePassword(std::mt19937& random, const std::string& letters, const std::vector<std::string>& marks) {
  auto pick = [&] { return marks[random() % marks.size()]; };
  std::string order = letters;
  std::shuffle(order.begin(), order.end(), random);
  std::string made = random() % 2 ? pick() : "";
  for (size_t i = 0; i < order.size();) {
    const size_t n = 1 + random() % 3;
    made += order.substr(i, n);
    i += n;
    for (unsigned m = random() % 3; m > 0; --m) made += pick();
  }
  return made;
}

}  // namespace qz::test
