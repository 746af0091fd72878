// Sharing through the clipboard.
#include "platform/Share.h"

#include <SDL.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace platform {

namespace {

std::string& LastShared() {
  static std::string text;
  return text;
}

}  // namespace

const ShareConfig& Sharing() {
  static const ShareConfig config;
  return config;
}

std::string StorePageAddress() {
  return fmt::format("{}?id={}", Sharing().storePage, Sharing().applicationId);
}

bool ShareText(std::string_view subject, std::string_view text) {
  LastShared() = std::string(text);
  const bool copied = SDL_SetClipboardText(LastShared().c_str()) == 0;
  if (!copied)
    spdlog::warn("share \"{}\": the clipboard is not available: {}", subject, SDL_GetError());
  return copied;
}

const std::string& LastSharedText() { return LastShared(); }

}  // namespace platform
