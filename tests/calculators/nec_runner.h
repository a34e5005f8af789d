// Runs nec2c for the NEC-2 tests with POSIX calls: the deck into a file of a fresh
// temporary directory, the program started from an argument vector (no shell), killed
// when it overruns its time limit, its output file read back and everything removed.
#pragma once

#include <optional>
#include <string>

namespace nectest {

// The printed output, or empty if nec2c is missing, fails or overruns.
std::optional<std::string> runNec2c(const std::string& deck, int timeLimitMs = 10000);

// Whether an executable nec2c is on PATH.
bool nec2cInstalled();

} // namespace nectest
