// The simulator's results as plain text lines or as one line of JSON.
#pragma once

#include <string>

#include "sim/SimOptions.h"
#include "sim/SimRun.h"

namespace sim {

// One item a line; every figure but the speed depends only on the options.
std::string FormatText(const SimOptions& options, const SimResult& result);

// The same figures as one JSON object on one line; win rates are percentages, as in the text.
std::string FormatJson(const SimOptions& options, const SimResult& result);

// The line that names the first broken match so that it can be replayed alone.
std::string FormatBroken(const SimOptions& options, const BrokenMatch& broken);

}  // namespace sim
