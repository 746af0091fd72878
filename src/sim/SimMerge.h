// Combining the JSON results of the slices of one run into the figures of the whole run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sim/SimOptions.h"
#include "sim/SimRun.h"

namespace sim {

struct SliceFile {
  std::string name;  // how refusals name it
  std::string text;  // its JSON result
};

struct MergedRun {
  std::optional<SimOptions> options;  // the whole run's options; empty when refused
  SimResult result;
  std::string error;  // why the slices were refused, naming the slice or file
};

// Every slice 1..N of one run exactly once: the same seed, players, strategies, match count and
// slice count. The sums, the wins and the sum signature then equal those of one unsliced run.
MergedRun MergeSlices(const std::vector<SliceFile>& slices);

// Reads the files and merges them; an unreadable file is refused by name.
MergedRun MergeSliceFiles(const std::vector<std::string>& paths);

}  // namespace sim
