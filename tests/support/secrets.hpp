// Made-up passwords for tests that prove no part of one ever shows.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace qz::test {

// A password of all of `letters` (in an order drawn from `random`), cut into runs of one to three
// letters with up to two of `marks` before each run and, sometimes, one before the first.
std::string madePassword(std::mt19937& random, const std::string& letters, const std::vector<std::string>& marks);

}  // namespace qz::test
