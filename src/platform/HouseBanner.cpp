// Builds, shows, hides and removes a house banner's strip.
#include "platform/HouseBanner.h"

#include <algorithm>

#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/Overlay.h"

namespace platform {

namespace {

constexpr float kTextRoom = 0.92f;

constexpr engine::Color kStripColor = engine::Color::Rgb(0x1d2a4d);
constexpr engine::Color kCoinColor = engine::Color::Rgb(0xffc933);
constexpr engine::Color kTextColor = engine::Color::Rgb(0xffffff);
// Of the strip's height.
constexpr float kCoinShare = 0.6f;
constexpr float kTextShare = 0.36f;
constexpr float kLargestText = 56;
// Tall banners keep a coin and a margin of ordinary size, so their line of text stays large.
constexpr float kLargestCoin = 110;
constexpr float kLargestMargin = 40;

}  // namespace

HouseBanner::HouseBanner(std::string name, BannerSize size, BannerPosition position,
                         std::string message, std::string unitId, bool fills)
    : HouseAdvert(std::move(unitId), fills),
      name_(std::move(name)),
      size_(size),
      position_(position),
      message_(std::move(message)) {}

HouseBanner::~HouseBanner() { Destroy(); }

void HouseBanner::Show() {
  wanted_ = true;
  if (engine::GameObject* strip = Strip()) strip->SetActive(true);
}

void HouseBanner::Hide() {
  wanted_ = false;
  if (engine::GameObject* strip = Strip()) strip->SetActive(false);
}

void HouseBanner::Destroy() {
  destroyed_ = true;
  later().Cancel();
  if (engine::GameObject* strip = Strip()) engine::Destroy(*strip);
  strip_ = nullptr;
}

void HouseBanner::OnLoaded() {
  if (!destroyed_ && !Strip()) BuildStrip();
}

engine::GameObject* HouseBanner::Strip() const { return stripAlive_.expired() ? nullptr : strip_; }

void HouseBanner::BuildStrip() {
  const engine::Vec2 size = size_.CanvasSize();
  const engine::Vec2 anchor{0.5f, position_ == BannerPosition::kTop ? 1.0f : 0.0f};
  engine::GameObject& strip = Overlay::Layer(OverlayLayer::kAdverts).AddChild(name_);
  strip.rect().Place(anchor, {0, 0}, size);
  // The strip takes the taps that land on it, as a banner over a game does.
  auto& background = strip.AddComponent<engine::Image>();
  background.SetSprite("ui/white");
  background.color = kStripColor;

  const float coinSide = std::min(size.y * kCoinShare, kLargestCoin);
  const float margin = std::min((size.y - coinSide) / 2, kLargestMargin);
  engine::GameObject& coin = strip.AddChild("Coin");
  coin.rect().Place({0, 0.5f}, {margin, 0}, {coinSide, coinSide});
  auto& coinImage = coin.AddComponent<engine::Image>();
  coinImage.SetSprite("ui/circle");
  coinImage.color = kCoinColor;
  coinImage.raycastTarget = false;

  engine::GameObject& text = strip.AddChild("Message");
  const float textLeft = 2 * margin + coinSide;
  const float textWidth = size.x - textLeft - margin;
  text.rect().Place({0, 0.5f}, {textLeft, 0}, {textWidth, size.y});
  auto& label =
      text.AddComponent<engine::Label>(message_, std::min(size.y * kTextShare, kLargestText));
  label.color = kTextColor;
  label.bold = true;
  label.raycastTarget = false;
  // One line always: a long message on a narrow strip gets smaller type. The room left keeps the
  // line inside the strip at small window sizes, where glyphs round up.
  const float room = textWidth * kTextRoom;
  const float needed = label.TextWidth(message_);
  if (needed > room) label.fontSize *= room / needed;

  strip.SetActive(wanted_);
  strip_ = &strip;
  stripAlive_ = strip.LifeToken();
}

}  // namespace platform
