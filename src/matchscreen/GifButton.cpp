// A sticker button's price, lock and send.
#include "matchscreen/GifButton.h"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/Engine.h"
#include "engine/Label.h"
#include "matchscreen/GifScript.h"
#include "platform/Toast.h"
#include "record/PrefKeys.h"
#include "record/Wallet.h"

namespace {
constexpr const char* kNoCoins = "Coins Not Enough, Buy From Store";
}  // namespace

void GifButton::Start() {
  if (!gifScript) gifScript = engine::Engine::Get().scenes.FindObjectOfType<GifScript>(true);
  engine::GameObject& button = gameObject();
  // A button without this child, or whose child has no label, goes without a price text and works
  // all the same.
  if (engine::GameObject* label = button.Child(2))
    if (auto* text = label->GetComponent<engine::Label>()) text->text = fmt::format("{}", price);
  // The icon is set once here, whereas a press reads the unlock record afresh.
  if (engine::GameObject* lock = button.Child(3)) lock->SetActive(!Unlocked());
}

bool GifButton::Unlocked() const {
  return record::Get(engine::Prefs(), record::kGifNumNUnlocked(GifNum)) == 1;
}

void GifButton::GifButtonPressed() {
  record::Wallet wallet(engine::Prefs());
  const bool busy = gifScript && gifScript->IsPlayingGif;
  // Busy is tested first, so its message wins when the coins are short as well.
  if (busy || wallet.Balance(record::Currency::kCoins) < price) {
    platform::Toast::ShowNative(busy ? "Wait for Gif to Finish" : kNoCoins);
    return;
  }
  if (!Unlocked()) {
    platform::Toast::ShowNative("Unlock This Gif From Shop!");
    spdlog::info("Gif Locked");
    return;
  }
  // The price is taken only after the busy and lock checks have passed, so those refusals cost
  // nothing.
  if (!wallet.Spend(record::Currency::kCoins, price)) {
    platform::Toast::ShowNative(kNoCoins);
    return;
  }
  if (EmogiChatPanel) EmogiChatPanel->SetActive(false);
  if (gifScript) {
    // The end of the last sticker left the picture inactive, so it is switched on before the
    // flight starts.
    gifScript->EnableImage();
    gifScript->SendGif(GifNum);
  }
}
