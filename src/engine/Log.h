// The log: standard error and pawnvale.log in the data folder.
#pragma once

#include <filesystem>

namespace engine {

// Sends log lines to standard error and, when a folder is given, to its pawnvale.log.
void SetUpLog(const std::filesystem::path& dataDir, bool verbose);

}  // namespace engine
