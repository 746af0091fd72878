// Sharing through the clipboard.
#include "platform/Share.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Application.h"
#include "platform/Toast.h"

namespace platform {

namespace {

// Copies shared text to the clipboard and, on the toast path, tells the player how that went. The
// latest text sits in a static string that ShareText fills before it tries the clipboard, so the
// text can be read back even when copying failed.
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
  const bool copied = engine::App().SetClipboardText(LastShared());
  if (!copied) spdlog::warn("share \"{}\" did not reach the clipboard", subject);
  return copied;
}

void ShareWithToast(std::string_view subject, std::string_view text) {
  Toast::Show(ShareText(subject, text) ? "Copied to the clipboard: paste it anywhere to share"
                                       : "The clipboard is not available here");
}

const std::string& LastSharedText() { return LastShared(); }

}  // namespace platform
