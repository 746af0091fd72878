// The phone's share action, on the desktop: the text goes to the clipboard, ready to paste into
// any message, and a toast says so.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct ShareConfig {
  // The game's store page; its query key "id" takes the application identifier.
  std::string storePage = "https://store.pawnvale.example/app";
  std::string applicationId = "com.pawnvale.game";
};

const ShareConfig& Sharing();
// The store page address with the application identifier.
std::string StorePageAddress();

// Puts `text` on the clipboard; returns whether it got there. `subject` names what is shared.
bool ShareText(std::string_view subject, std::string_view text);
// ShareText, then a toast that says where the text went.
void ShareWithToast(std::string_view subject, std::string_view text);
// The text most recently handed to ShareText, for tests and logs.
const std::string& LastSharedText();

}  // namespace platform
