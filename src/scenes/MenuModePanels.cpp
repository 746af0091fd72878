/*
 * Builds the panels that lead into a match: local play, play against the computer, the choice of
 * an online table, the search for an opponent and two short notices. Each function makes a card
 * panel, adds the component that runs it where there is one, connects the buttons to that
 * component or to the launcher, and stores the panel in a launcher field through which it can be
 * shown. The panels start inactive. The launcher's `stakes` must be set before AddModePanels runs,
 * because the city cards and the player finder take it over while they are built.
 */
#include "scenes/MenuModePanels.h"

#include "art/Palette.h"
#include "matchscreen/RotateObject.h"
#include "menu/CityDataOnline.h"
#include "menu/ComputerPlayPanel.h"
#include "menu/Launcher.h"
#include "menu/OnlineBetPanel.h"
#include "menu/PlayerFinder.h"
#include "record/Prizes.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace menudata;

constexpr engine::Vec2 kCardSize{960, 1300};
constexpr engine::Vec2 kStepButtonSize{160, 160};
constexpr engine::Vec2 kAvatarSize{260, 260};
constexpr float kSpinSpeed = 4;

void AddSpinner(engine::GameObject& parent, engine::Vec2 position) {
  engine::Image& ring = AddPicture(parent, "Spinner", "ui/spinner", position, {200, 200});
  ring.color = art::palette::kBlue;
  ring.gameObject().AddComponent<RotateObject>().speed = kSpinSpeed;
}

void AddLocalPanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "PlayerSelectorpanel", "Pass & Play", kCardSize);
  AddInk(panel, "Line", "Friends share this screen and take turns.", 46, {0, 360}, {800, 120});
  // The seat count is copied into the handler, so each button keeps its own number: 2, 3 or 4.
  for (const SeatChoice& choice : kSeatChoices) {
    engine::Button& button =
        AddButton(panel, std::string(choice.button), std::string(choice.caption), {0, choice.y},
                  [&hub, seats = choice.seats] { hub.PlayerSelectorOffline(seats); });
    hub.OffineButtons.push_back(&button);
  }
  AddBackHomeButton(panel, hub, {0, -480});
  hub.PlayerSelectorpanel = &panel;
}

// The level buttons report to ComputerPlayPanel, which also gets the tick marks, while Play goes
// straight to the launcher. Choosing a level therefore does not start a match.
void AddComputerPanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "computerpanel", "Vs Computer", kCardSize);
  auto& levels = panel.AddComponent<ComputerPlayPanel>();
  AddInk(panel, "Line", "Pick your opponent", 50, {0, 400}, {800, 80});
  // Indexed by level - 1, so the levels in kComputerLevels must be 1 to 3, each used once. A
  // fourth level needs a larger array and a tick field of its own.
  engine::GameObject* ticks[3] = {};
  for (const ComputerLevel& level : kComputerLevels) {
    engine::Button& button =
        AddSmallButton(panel, std::string(level.button), std::string(level.caption), {level.x, 50},
                       {280, 380}, [&levels, val = level.level] { levels.ChangeBotSprite(val); });
    engine::GameObject& face = button.gameObject();
    // Relies on the button having a child named "Text" with a label on it. The result is not
    // checked, so renaming that child in the button builder breaks this panel.
    engine::GameObject& caption = *face.Find("Text");
    // Moves the caption to the foot of the button to make room for the picture. It covers -180 to
    // -90 of a button that reaches down to -190, and the picture begins at -70.
    caption.rect().Place({0.5f, 0.5f}, {0, -135}, {260, 90});
    caption.GetComponent<engine::Label>()->fontSize = 56;
    AddPicture(face, "Picture", level.picture, {0, 40}, {220, 220});
    // The ring has the picture's centre and is 250 wide against 220, so it frames the picture.
    engine::Image& tick = AddPicture(face, "Tick", "ui/ring", {0, 40}, {250, 250});
    tick.color = art::palette::kGreen;
    ticks[level.level - 1] = &tick.gameObject();
    hub.ComputerButtons.push_back(&button);
  }
  levels.TickEasy = ticks[0];
  levels.TickHard = ticks[1];
  levels.TickPro = ticks[2];
  AddInk(panel, "Fee", record::ComputerMatchTerms(), 48, {0, -240}, {850, 80}).bold = true;
  engine::Button& play = AddButton(panel, "ComputerPlayButton", "Play", {0, -370},
                                   [&hub] { hub.PlayerSelectorComputer(); });
  // Play joins the three level buttons in the same list, as its last entry.
  hub.ComputerButtons.push_back(&play);
  AddBackHomeButton(panel, hub, {0, -530});
  hub.computerpanel = &panel;
}

// Combines two tables by the same index: name and player range from kCityCards, prize from
// record::kCities. Both must keep the same order, or a card would show one city's name with
// another's prize.
CityDataOnline& AddCityCard(engine::GameObject& panel, int index, Launcher& hub) {
  const CityCard& data = kCityCards[static_cast<size_t>(index)];
  engine::GameObject& card = panel.AddChild("City" + std::to_string(index));
  card.rect().Place({0.5f, 0.5f}, {0, 120}, {600, 600});
  // The first three children are the labels the card fills: prize, entry fee, players online.
  engine::Label& prize = AddInk(card, "Prize", "", 140, {0, 90}, {560, 170});
  prize.bold = true;
  AddInk(card, "Fee", "", 52, {0, -40}, {560, 80});
  AddInk(card, "Players", "", 40, {0, -130}, {560, 70}).color = art::palette::kGreen;
  AddInk(card, "Name", std::string(data.name), 64, {0, 240}, {560, 90}).bold = true;
  auto& city = card.AddComponent<CityDataOnline>();
  // Despite its name, `price` receives the prize of the table.
  city.price = record::kCities[static_cast<size_t>(index)].prize;
  city.MinimumPlayrs = data.minimumPlayers;
  city.MaximumPlayrs = data.maximumPlayers;
  city.stakes = hub.stakes;
  // The cards all lie at the same spot, so they start hidden and OnlineBetPanel, which holds the
  // list, decides which one is seen.
  card.SetActive(false);
  return city;
}

void AddBetPanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel =
      AddCardPanel(canvas, "OnlinePlaceBetPanel", "Choose a Table", kCardSize);
  AddPicture(panel, "CoinsIcon", "ui/circle", {-110, 430}, {56, 56}).color = art::palette::kGold;
  engine::Label& coins = AddInk(panel, "PlayerCoinsBetPanel", "", 48, {40, 430}, {240, 70});
  hub.PlayerCoinsBetPanel = &coins;
  auto& selector = panel.AddComponent<OnlineBetPanel>();
  // The count comes from record::kCities, while AddCityCard also reads kCityCards. A city added to
  // the record alone would read past the end of the 11 cards. The order of this list is the order
  // of the tables.
  for (int index = 0; index < static_cast<int>(record::kCities.size()); ++index)
    selector.cities.push_back(&AddCityCard(panel, index, hub));
  selector.MinusBtn = &AddSmallButton(panel, "MinusButton", "<", {-370, 120}, kStepButtonSize,
                                      [&selector] { selector.Minus(); });
  selector.PlusBtn = &AddSmallButton(panel, "PlusButton", ">", {370, 120}, kStepButtonSize,
                                     [&selector] { selector.Plus(); });
  engine::Button& play =
      AddButton(panel, "BetPlayButton", "Play", {0, -330}, [&selector] { selector.play(); });
  hub.OnilneButtons.push_back(&play);
  AddBackHomeButton(panel, hub, {0, -500});
  hub.OnlinePlaceBetPanel = &panel;
}

// Two notices. The first closes with its own button and leaves the panel it was opened over as it
// is. The second gets no button here: it is hidden through the launcher's FishPanel, and its line
// is empty until FishPanelText is set.
void AddWaitingPanels(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& lacking =
      AddCardPanel(canvas, "NotenoughcoinsPanel", "Not enough coins", {860, 640});
  AddInk(lacking, "Line", "Watch a video for free coins, or try a smaller table.", 46, {0, 40},
         {740, 180});
  AddSmallButton(lacking, "CloseButton", "OK", {0, -190}, {300, 120},
                 [&lacking] { lacking.SetActive(false); });
  hub.NotenoughcoinsPanel = &lacking;

  engine::GameObject& waiting = AddCardPanel(canvas, "FishPanel", "Get ready!", {860, 640});
  hub.FishPanelText = &AddInk(waiting, "Line", "", 50, {0, 60}, {740, 160});
  AddSpinner(waiting, {0, -170});
  hub.FishPanel = &waiting;
}

// Lays out the player on the left, the opponent on the right and the pot below. The finder gets
// pointers to the parts it changes, and also the panel, launcher and sounds, so it can run the
// search by itself.
void AddFinderPanel(engine::GameObject& canvas, Launcher& hub, AudioManager& sounds) {
  engine::GameObject& panel =
      AddCardPanel(canvas, "OnlinePlayerFinderPanel", "Finding a Player", kCardSize);
  auto& finder = panel.AddComponent<PlayerFinder>();
  finder.thispanel = &panel;
  finder.launcher = &hub;
  finder.audiomanager = &sounds;
  finder.stakes = hub.stakes;
  AddInk(panel, "PrizeCaption", "Prize", 48, {0, 400}, {600, 70});
  finder.BetAmoutn = &AddInk(panel, "BetAmoutn", "", 110, {0, 300}, {600, 140});
  finder.BetAmoutn->bold = true;
  finder.myAvatar = &AddPicture(panel, "MyAvatar", "", {-260, 0}, kAvatarSize);
  // The launcher and the finder share this image, so a picture set through one is seen by the
  // other.
  hub.playerfinderpic = finder.myAvatar;
  AddInk(panel, "Versus", "VS", 90, {0, 0}, {200, 120}).bold = true;
  finder.OtherAvatar = &AddPicture(panel, "OtherAvatar", "", {260, 0}, kAvatarSize);
  finder.OtherAvatarBadge = &AddPicture(panel, "OtherAvatarBadge", "", {360, -110}, {110, 110});
  // Takes the exact place and size of the opponent's picture. Spinner and text are its children,
  // so switching this one object hides the whole search display.
  engine::GameObject& search = panel.AddChild("SearchAnim2");
  search.rect().Place({0.5f, 0.5f}, {260, 0}, kAvatarSize);
  AddSpinner(search, {0, 0});
  AddInk(search, "Text", "Searching...", 44, {0, -190}, {360, 70});
  finder.SearchAnim2 = &search;
  engine::GameObject& pot =
      AddPicture(panel, "Pot", "ui/circle", {0, -330}, {160, 160}).gameObject();
  pot.GetComponent<engine::Image>()->color = art::palette::kGold;
  // Both bursts need their start and target objects, so the avatars and the pot must be built
  // first. They share the pot as target, and the stakes of both players fly to the same place.
  finder.MyCoinAnim = &AddCoinBurst(panel, "MyCoinAnim", finder.myAvatar->gameObject(), pot);
  finder.OtherCoinAnim =
      &AddCoinBurst(panel, "OtherCoinAnim", finder.OtherAvatar->gameObject(), pot);
  hub.OnlinePlayerFinderPanel = &panel;
}

}  // namespace

// Fills the launcher's panel fields, so it must run before the launcher opens one of these panels.
// The finder and the bet panel also read hub.stakes during this call, and a later change to that
// field does not reach them.
void AddModePanels(engine::GameObject& canvas, Launcher& hub, AudioManager& sounds) {
  AddLocalPanel(canvas, hub);
  AddComputerPanel(canvas, hub);
  AddBetPanel(canvas, hub);
  AddFinderPanel(canvas, hub, sounds);
  AddWaitingPanels(canvas, hub);
}

}  // namespace scenes
