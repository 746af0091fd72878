// Shows the interstitial's panel and reports its closing.
#include "platform/HouseInterstitial.h"

#include "platform/AdvertPanel.h"

namespace platform {

namespace {
// Spends the loaded advert, puts up a panel with the message and a close button, and raises
// onAdClosed once that button is tapped.
constexpr std::string_view kTitle = "Pawnvale";
}  // namespace

HouseInterstitial::HouseInterstitial(std::string message, std::string unitId, bool fills)
    : HouseAdvert(std::move(unitId), fills), message_(std::move(message)) {}

void HouseInterstitial::Show() {
  // With nothing loaded this returns quietly, and no closed event follows.
  if (!TakeLoaded()) return;
  spdlog::info("house advert {}: interstitial shown", unitId());
  engine::GameObject& panel = AdvertPanel::Create("InterstitialPanel", kTitle, message_);
  // Only the event is guarded: the panel must still go after this object has.
  AdvertPanel::AddButton(panel, "CloseAdButton", "Close", AdvertPanel::kButtonY,
                         [&panel, closed = WhileAlive([this] { onAdClosed.Invoke(); })] {
                           engine::Destroy(panel);
                           closed();
                         });
}

}  // namespace platform
