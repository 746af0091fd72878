// The simulator program: parse, play, print.
#pragma once

namespace sim {

// Exit status: 0 when every match held, 1 when one broke or --fairness finds the die off, 2 for a
// bad command line or slices that do not make up one run.
int SimMain(int argc, const char* const* argv);

}  // namespace sim
