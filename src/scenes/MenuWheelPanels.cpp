/*
 * Builds the menu's prize panels in code and wires each to the component that runs it.
 * AddWheelPanels is the way in: it makes the spin wheel, the fortune wheel and the daily rewards
 * under the canvas, then the home buttons that open them. Each wheel is drawn from sectors and
 * arms turned about one centre, with positive angles counter-clockwise from the top. The builders
 * hand the managers pointers and references to objects of the same scene, so an object has to be
 * made before the field or callback that names it.
 */
#include "scenes/MenuWheelPanels.h"

#include <string>

#include "art/Palette.h"
#include "economy/ShowInterOnEnable.h"
#include "effects/AudioManager.h"
#include "effects/CoinAnimation.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "menu/DailyRewardPayout.h"
#include "menu/FortuneWheelManager.h"
#include "menu/Launcher.h"
#include "menu/SpinWheelChecker.h"
#include "menu/SpinWheelManager.h"
#include "platform/DailyRewards.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/MenuWheelData.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace wheeldata;

// Positions are measured from the middle of the card with y upwards, so the 1500 high card reaches
// from 750 down to -750.
constexpr engine::Vec2 kWheelCard{1000, 1500};
constexpr engine::Vec2 kClosePosition{0, -640};
constexpr engine::Vec2 kStartPosition{0, -470};
constexpr engine::Vec2 kStartSize{420, 140};
constexpr engine::Vec2 kWheelCentre{0, 20};
constexpr float kFiguresY = 540;

// The spin wheel's parts as authored at 470 units across, shown larger.
constexpr float kSliceSize = 470;
// 470 units across become 752 on the card. The sizes below are in the unscaled units, because the
// scale sits on the wheel object and reaches its children.
constexpr float kSpinWheelScale = 1.6f;
constexpr float kSpaceWidth = 5;
// One unit short of the slices' radius of 235, so a bar ends just inside their edge.
constexpr float kSpaceLength = 234;
// With a pin size of 30 the pins cover radii 240 to 270, clear of the slices' edge at 235 and over
// the rim's edge at 260.
constexpr float kPinRadius = 255;
constexpr float kPinSize = 30;
constexpr float kItemTextPosition = 100;
constexpr float kItemTextSize = 35;
constexpr float kItemIconPosition = 190;
constexpr float kItemIconSize = 45;

// With the 60 added for its rim the wheel spans 840 units about y 20, from 440 down to -400, which
// is exactly the top edge of the start button (-470 + 70). A larger wheel would run under the
// button.
constexpr float kFortuneWheelSize = 780;
constexpr float kFortuneTextRadius = 300;

constexpr engine::Color kRimColor = art::palette::kInk;

// The group stretches over its parent and so shares its centre: children placed at {0, 0} in
// different groups still meet at the hub.
engine::GameObject& AddGroup(engine::GameObject& parent, std::string name) {
  engine::GameObject& group = parent.AddChild(std::move(name));
  group.rect().Stretch();
  return group;
}

// A sector of a disc: `fraction` of the circle from the top, clockwise, turned by `rotation`.
engine::Image& AddSector(engine::GameObject& parent, std::string name, float size, float fraction,
                         float rotation, engine::Color color) {
  engine::Image& sector = AddPicture(parent, std::move(name), "ui/circle", {0, 0}, {size, size});
  // The fill runs clockwise from the top and the rotation then turns it counter-clockwise, so a
  // sector turned by r covers the angles from r back to r minus its own width. A 45 degree sector
  // turned by 45 ends exactly at the top.
  sector.fillMethod = engine::FillMethod::Radial360;
  sector.fillOrigin = engine::Image::kRadialTop;
  sector.fillAmount = fraction;
  sector.color = color;
  sector.gameObject().rect().localRotation = rotation;
  return sector;
}

// An arm from the wheel's centre turned by `rotation`, so that its x axis points along it.
engine::GameObject& AddArm(engine::GameObject& parent, std::string name, float rotation) {
  engine::GameObject& arm = AddGroup(parent, std::move(name));
  arm.rect().localRotation = rotation;
  return arm;
}

engine::Label& AddWhiteText(engine::GameObject& parent, std::string name, std::string text,
                            float size, engine::Vec2 position, engine::Vec2 box) {
  engine::Label& label = AddText(parent, std::move(name), std::move(text), size, position, box);
  label.bold = true;
  label.color = art::palette::kWhite;
  label.outlineColor = art::palette::kInk;
  label.outlineWidth = 3;
  return label;
}

// A pointer hanging from its top edge, so a turn swings its tip.
engine::GameObject& AddPointer(engine::GameObject& parent, engine::Vec2 position) {
  // The picture must give up its aspect here, as AddPicture keeps it by default and the pointer
  // has to fill the 44 by 120 box.
  engine::Image& pointer = AddPicture(parent, "Pointer", "ui/white", position, {44, 120});
  pointer.preserveAspect = false;
  pointer.color = art::palette::kRed;
  pointer.gameObject().rect().pivot = {0.5f, 1};
  return pointer.gameObject();
}

// Slice k covers the angles from k * degree to (k + 1) * degree counter-clockwise from the top.
// With eight slices degree is 45, so slice 0 lies just left of the top and its text and icon run
// along 22.5. The four groups keep the layers apart, with the bars and pins on the borders between
// slices.
void AddSpinSlices(engine::GameObject& wheel, float degree) {
  engine::GameObject& slices = AddGroup(wheel, "slices");
  engine::GameObject& spaces = AddGroup(wheel, "spaces");
  engine::GameObject& pins = AddGroup(wheel, "pins");
  engine::GameObject& items = AddGroup(wheel, "items");
  const float fraction = 1.0f / static_cast<float>(kSpinSlices.size());
  for (size_t k = 0; k < kSpinSlices.size(); ++k) {
    const auto turn = static_cast<float>(k);
    const std::string n = std::to_string(k);
    // Turned by k + 1 steps and not k, because the sector fills clockwise, back towards the start
    // of its slice.
    AddSector(slices, "slice " + n, kSliceSize, fraction, degree * (turn + 1),
              kSpinSlices[k].color);
    engine::Image& space = AddPicture(AddArm(spaces, "space " + n, degree * turn), "bar",
                                      "ui/white", {0, 0}, {kSpaceWidth, kSpaceLength});
    space.preserveAspect = false;
    // The pivot at the bottom edge puts the bar's foot on the hub, so it reaches outwards along
    // the arm's y axis. That axis already points up at rotation 0, which is why bars and pins need
    // no extra 90 degrees.
    space.gameObject().rect().pivot = {0.5f, 0};
    AddPicture(AddArm(pins, "pin " + n, degree * turn), "image", "ui/circle", {0, kPinRadius},
               {kPinSize, kPinSize})
        .color = art::palette::kGold;
    // Texts run along the arm's x axis, which points right at rotation 0, so 90 degrees bring it
    // to the top. The half step then centres it in the slice: 112.5 for slice 0.
    engine::GameObject& item = AddArm(items, "item " + n, 90 + degree * (turn + 0.5f));
    // As tall as the text at its own size: near the hub the slices leave no room to grow.
    AddWhiteText(item, "item text " + n, std::string(kSpinSlices[k].text), kItemTextSize,
                 {kItemTextPosition, 0}, {160, 42});
    AddPicture(item, "item icon " + n, "ui/circle", {kItemIconPosition, 0},
               {kItemIconSize, kItemIconSize})
        .color = art::palette::kGold;
  }
}

// Shared by both wheel panels. The icon ends at x -370, where the 300 wide label box begins. The
// "0" stands only until the panel's manager writes the balance through the returned label.
engine::Label& AddCoinFigure(engine::GameObject& panel) {
  AddPicture(panel, "CoinIcon", "ui/circle", {-400, kFiguresY}, {60, 60}).color =
      art::palette::kGold;
  engine::Label& coins = AddInk(panel, "CoinCount", "0", 54, {-220, kFiguresY}, {300, 80});
  coins.bold = true;
  return coins;
}

engine::AudioSource& AddWheelAudio(engine::GameObject& panel) {
  // Each wheel panel has a source of its own, and with playOnAwake off it stays silent until
  // something plays it.
  auto& source = panel.AddComponent<engine::AudioSource>();
  source.playOnAwake = false;
  return source;
}

// Fills the manager's item list and draws the slices from the same table in the same order, so
// item k of the list is slice k on the wheel. Change the prizes in the table, never in only one of
// the two places.
engine::GameObject& AddSpinWheelPanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "SpinWheelPanel", "Spin Wheel", kWheelCard);
  panel.AddComponent<ShowInterOnEnable>();
  MakePopUp(panel, hub, kClosePosition);
  auto& audio = AddWheelAudio(panel);
  auto& spin = panel.AddComponent<SpinWheelManager>();
  for (const Slice& slice : kSpinSlices)
    spin.items.push_back({std::string(slice.text), "", slice.chance, slice.color});
  const float degree = 360.0f / static_cast<float>(kSpinSlices.size());
  // The rim is 832 across and the wheel 752, which leaves a band of 40 all round. It is a child of
  // the panel and not of the wheel, and it is added first so that the wheel can cover its middle.
  AddPicture(panel, "Rim", "ui/circle", kWheelCentre,
             engine::Vec2{kSliceSize + 50, kSliceSize + 50} * kSpinWheelScale)
      .color = kRimColor;
  engine::GameObject& wheel = panel.AddChild("Wheel");
  wheel.rect().Place({0.5f, 0.5f}, kWheelCentre, {kSliceSize, kSliceSize});
  wheel.rect().localScale = {kSpinWheelScale, kSpinWheelScale};
  AddSpinSlices(wheel, degree);
  spin.wheel = &wheel;
  // The top edge sits at 20 + 376 + 70 = 466 and the tip 120 lower at 346, which is 50 inside the
  // wheel's edge at 396.
  spin.handle = &AddPointer(panel, {0, kWheelCentre.y + kSliceSize * kSpinWheelScale / 2 + 70});
  spin.txtCoinCount = &AddCoinFigure(panel);
  spin.spinlefttext = &AddInk(panel, "SpinLeft", "", 48, {220, kFiguresY}, {400, 80});
  // The callback refers to the component itself, not to a local of this function, so it stays
  // valid after the return. Component and button live on the same panel.
  spin.startButton = &AddButton(panel, "SpinStartButton", "Spin!", kStartPosition, kStartSize, 60,
                                [&spin] { spin.OnSpinButtonClick(); });
  engine::Label& party = AddText(panel, "happyParticle", "🎉 🎉 🎉", 120, {0, 60}, {800, 200});
  party.gameObject().SetActive(false);
  spin.happyParticle = &party.gameObject();
  spin.audioSource = &audio;
  spin.beepAudio = engine::Resources::LoadClip("sounds/step");
  spin.winAudio = engine::Resources::LoadClip("sounds/win");
  spin.launcher = &hub;
  return panel;
}

// Each sector is centred on its stop angle, unlike the spin wheel's slices, which begin at theirs.
// Sector 0 therefore straddles the top, and the added half step is what centres the clockwise
// fill.
void AddFortuneSectors(engine::GameObject& circle) {
  const float fraction = 1.0f / FortuneWheelManager::kSectorCount;
  for (int sector = 0; sector < FortuneWheelManager::kSectorCount; ++sector) {
    // The prize of stop angle -a sits a degrees counter-clockwise from the top.
    const float angle = FortuneWheelManager::kSectorDegrees * static_cast<float>(sector);
    const std::string n = std::to_string(sector);
    AddSector(circle, "sector " + n, kFortuneWheelSize, fraction,
              angle + FortuneWheelManager::kSectorDegrees / 2,
              sector % 2 == 0 ? art::palette::kBlue : art::palette::kRed);
    engine::GameObject& arm = AddArm(circle, "prize " + n, 90 + angle);
    // The figure comes from the manager's own PrizeFor and not from a second table, so the wheel
    // shows what that function gives for the stop. The angle is negative because a clockwise turn
    // by a brings the sector lying a degrees counter-clockwise to the top.
    AddWhiteText(arm, "text", std::to_string(FortuneWheelManager::PrizeFor(-angle)), 36,
                 {kFortuneTextRadius, 0}, {210, 50});
  }
}

engine::GameObject& AddFortuneWheelPanel(engine::GameObject& canvas, Launcher& hub,
                                         AudioManager& sounds) {
  engine::GameObject& panel =
      AddCardPanel(canvas, "FortuneWheelPanel", "Fortune Wheel", kWheelCard);
  panel.AddComponent<ShowInterOnEnable>();
  MakePopUp(panel, hub, kClosePosition);
  auto& audio = AddWheelAudio(panel);
  engine::Label& coins = AddCoinFigure(panel);
  AddInk(panel, "Cost", "A turn: " + std::to_string(kFortuneTurnCost) + " coins and a spin", 40,
         {220, kFiguresY}, {460, 80});
  AddPicture(panel, "Rim", "ui/circle", kWheelCentre,
             {kFortuneWheelSize + 60, kFortuneWheelSize + 60})
      .color = kRimColor;
  engine::GameObject& circle = panel.AddChild("Circle");
  circle.rect().Place({0.5f, 0.5f}, kWheelCentre, {kFortuneWheelSize, kFortuneWheelSize});
  AddFortuneSectors(circle);
  // Nothing keeps this pointer, so it hangs still, again with its tip 50 inside the wheel's edge.
  AddPointer(panel, {0, kWheelCentre.y + kFortuneWheelSize / 2 + 70});
  engine::Label& delta = AddWhiteText(panel, "CoinsDeltaText", "", 110, kWheelCentre, {600, 160});
  delta.color = art::palette::kGold;
  delta.gameObject().SetActive(false);
  // The burst takes the circle and the coin figure as its two ends, so both have to exist by now.
  CoinAnimation& flights = AddCoinBurst(panel, "CoinFlights", circle, coins.gameObject());
  auto& fortune = panel.AddComponent<FortuneWheelManager>();
  // The same constant makes the "A turn" line above, which keeps the price shown and the price
  // given to the manager equal.
  fortune.TurnCost = kFortuneTurnCost;
  fortune.Circle = &circle;
  fortune.CurrentCoinsText = &coins;
  fortune.CoinsDeltaText = &delta;
  fortune._coinAnimation = &flights;
  fortune.audioMangerOverall = &sounds;
  fortune.audioSource = &audio;
  fortune.spinSound = engine::Resources::LoadClip("sounds/dice");
  fortune.launcher = &hub;
  fortune.coinsShort = [&hub] { hub.CoinsnoteneoughToast(); };
  fortune.TurnButton = &AddButton(panel, "TurnButton", "Turn", kStartPosition, kStartSize, 60,
                                  [&fortune] { fortune.TurnWheel(); });
  return panel;
}

// Needs rewards.rewards filled first with an entry for each day, since the lookup below is not
// checked. Tiles are pushed in day order, so tiles[i] belongs to rewards[i].
void AddDayTiles(engine::GameObject& popUp, platform::DailyRewards& rewards) {
  constexpr engine::Vec2 kTileSize{200, 260};
  constexpr float kGap = 220;
  for (size_t day = 0; day < kDailyRewards.size(); ++day) {
    const int row = static_cast<int>(day) / 4;
    const int inRow = row == 0 ? 4 : static_cast<int>(kDailyRewards.size()) - 4;
    // Centres each row: the first four days land at x -330, -110, 110 and 330, the last three at
    // -220, 0 and 220. The row arithmetic holds for four to eight days; a third row would get a
    // wrong count.
    const float x = (static_cast<float>(day % 4) - static_cast<float>(inRow - 1) / 2) * kGap;
    const float y = 300 - static_cast<float>(row) * 300;
    engine::Image& back =
        AddPicture(popUp, "Day" + std::to_string(day + 1), "ui/panel", {x, y}, kTileSize);
    back.preserveAspect = false;
    engine::GameObject& tile = back.gameObject();
    AddInk(tile, "Caption", "Day " + std::to_string(day + 1), 36, {0, 95}, {190, 50}).bold = true;
    const platform::DailyReward& reward = rewards.rewards[day];
    AddPicture(tile, "Picture", reward.sprite, {0, 20}, {80, 80}).color = reward.tint;
    AddInk(tile, "Amount", std::to_string(reward.reward) + " " + reward.unit, 32, {0, -50},
           {190, 50});
    engine::Label& state = AddInk(tile, "State", "", 30, {0, -95}, {190, 44});
    rewards.tiles.push_back({&back, &state});
  }
}

// The panel is a child of the pop-up, so it can show only while the pop-up does. Its OK button
// hides this panel alone and leaves the pop-up open.
void AddRewardPanel(engine::GameObject& popUp, DailyRewardPayout& payout) {
  engine::GameObject& panel = AddCardPanel(popUp, "panelReward", "Daily Reward", {800, 700});
  panel.AddComponent<ShowInterOnEnable>();
  payout.imageReward = &AddPicture(panel, "imageReward", "ui/circle", {0, 60}, {160, 160});
  payout.textReward = &AddInk(panel, "textReward", "", 56, {0, -100}, {720, 90});
  payout.textReward->bold = true;
  AddSmallButton(panel, "OkButton", "OK", {0, -240}, {300, 110},
                 [&panel] { panel.SetActive(false); });
  payout.panelReward = &panel;
}

void AddDailyRewards(engine::GameObject& canvas, Launcher& hub) {
  // Both components sit on this holder and not on the pop-up, so closing the pop-up does not
  // switch them off.
  engine::GameObject& holder = AddGroup(canvas, "DailyRewards");
  auto& rewards = holder.AddComponent<platform::DailyRewards>();
  // The list has to be complete before AddDayTiles reads it. A unit spelt exactly "Gems" is tinted
  // blue, and any other gets the gold of coins.
  for (const Daily& daily : kDailyRewards)
    rewards.rewards.push_back({std::string(daily.unit), daily.reward, "ui/circle",
                               daily.unit == "Gems" ? art::palette::kBlue : art::palette::kGold});
  engine::GameObject& popUp =
      AddCardPanel(holder, "DailyRewardsPopUp", "Daily Rewards", {1000, 1300});
  MakePopUp(popUp, hub, {0, -540});
  AddDayTiles(popUp, rewards);
  rewards.statusText = &AddInk(popUp, "Status", "", 44, {0, -250}, {900, 70});
  rewards.claimButton = &AddButton(popUp, "ClaimButton", "Claim", {0, -390}, {420, 130}, 56,
                                   [&rewards] { rewards.Claim(); });
  auto& payout = holder.AddComponent<DailyRewardPayout>();
  payout.laucnher = &hub;
  payout.Connect(rewards);
  AddRewardPanel(popUp, payout);
}

// A small four-colour wheel at the button's left end.
void AddSpinIcon(engine::Button& button) {
  constexpr float kIconSize = 50, kIconX = -88;
  engine::GameObject& icon = button.gameObject().AddChild("SpinIcon");
  // Inactive while it is being put together, so the checker does not come to life on a half-made
  // icon; the last line switches it on.
  icon.SetActive(false);
  icon.rect().Place({0.5f, 0.5f}, {kIconX, 0}, {kIconSize, kIconSize});
  // The icon's right edge is -88 + 25 = -63 from the button's middle.
  CaptionRightOf(button, kIconX + kIconSize / 2);
  // Each sector is a fixed quarter, so the disc is filled exactly when there are four seat
  // colours.
  for (size_t quarter = 0; quarter < art::palette::kSeatColours.size(); ++quarter)
    AddSector(icon, "quarter " + std::to_string(quarter), kIconSize, 0.25f,
              90 * static_cast<float>(quarter), art::palette::kSeatColours[quarter]);
  icon.AddComponent<SpinWheelChecker>();
  icon.SetActive(true);
}

}  // namespace

void AddWheelPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                    AudioManager& sounds, engine::Vec2 (*slotAt)(std::string_view)) {
  // The panels come before the buttons because the click callbacks hold references to them. The
  // daily button has no panel to hold and goes through the launcher instead.
  engine::GameObject& spinPanel = AddSpinWheelPanel(canvas, hub);
  engine::GameObject& fortunePanel = AddFortuneWheelPanel(canvas, hub, sounds);
  AddDailyRewards(canvas, hub);
  engine::Button& spinButton =
      AddSmallButton(home, "SpinButton", "Spin", slotAt("SpinButton"), menudata::kSmallButtonSize,
                     [&spinPanel] { spinPanel.SetActive(true); });
  AddSpinIcon(spinButton);
  AddSmallButton(home, "FortuneButton", "Fortune", slotAt("FortuneButton"),
                 menudata::kSmallButtonSize, [&fortunePanel] { fortunePanel.SetActive(true); });
  AddSmallButton(home, "DailyButton", "Daily", slotAt("DailyButton"), menudata::kSmallButtonSize,
                 [&hub] { hub.OpenDailyRewards(); });
}

}  // namespace scenes
