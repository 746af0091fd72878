/*
 * Builds the default spdlog logger from a console sink and, given a folder, a file sink, with each
 * sink filtering by its own level.
 */
#include "engine/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <vector>

namespace engine {

void SetUpLog(const std::filesystem::path& dataDir, bool verbose) {
  std::vector<spdlog::sink_ptr> sinks;
  auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  console->set_level(verbose ? spdlog::level::debug : spdlog::level::warn);
  sinks.push_back(console);
  if (!dataDir.empty()) {
    // The previous run's log is kept beside this one's; the run before that is dropped.
    const auto path = dataDir / "pawnvale.log";
    // The rename fails when no earlier log exists, as on a first run; the error code overload
    // keeps that from throwing.
    std::error_code ignored;
    std::filesystem::rename(path, dataDir / "pawnvale.log.1", ignored);
    try {
      auto file = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path.string(), true);
      file->set_level(spdlog::level::debug);
      sinks.push_back(file);
    } catch (const spdlog::spdlog_ex& e) {
      console->log(spdlog::details::log_msg("pawnvale", spdlog::level::warn, e.what()));
    }
  }
  auto logger = std::make_shared<spdlog::logger>("pawnvale", sinks.begin(), sinks.end());
  // Debug lines must pass the logger for the file to get them; the console sink still drops those
  // below its own level.
  logger->set_level(spdlog::level::debug);
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(logger);
}

}  // namespace engine
