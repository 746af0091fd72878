// The menu booted headless, past its loading screen, with the player's balance and the session
// at hand.
#pragma once

#include "economy/AdsHarness.h"
#include "engine/Button.h"
#include "record/MatchSession.h"
#include "record/Wallet.h"

namespace testsupport {

class MenuHarness : public AdsHarness {
 protected:
  // Two fill runs of the loading screen and its 2 s pause, with room to spare.
  static constexpr double kLoadingScreen = 13;
  // The 5 s waiting panel and the loading screen of the match.
  static constexpr double kMatchStart = 13;

  // The menu on its home panel (a named player) or its login panel.
  void BootMenu(bool named = true, bool offline = false) {
    BootWithAds("", offline);
    if (named) Prefs().SetString("PlayerName", "Ada");
    Advance(kLoadingScreen);
    CloseStartUpPrompts();
  }
  // The menu loaded again, past its loading screen and its start-up prompts.
  void ReloadMenu() {
    game_->engine().scenes.LoadScene("Launcher");
    Advance(kLoadingScreen);
    CloseStartUpPrompts();
  }
  int Coins() { return Prefs().GetInt("Coins", 0); }
  void SetCoins(int coins) {
    ASSERT_TRUE(record::Wallet(Prefs()).Set(record::Currency::kCoins, coins));
  }
  bool Interactable(const std::string& path) {
    return driver_->Find(path).object->GetComponent<engine::Button>()->interactable;
  }
  record::MatchSession& Session() { return record::Session(); }
};

}  // namespace testsupport
