/*
 * Builds the tournament screens and the route through them: the home button opens the list of
 * cups, a cup's card opens the join panel over it, and joining swaps the list for the bracket,
 * whose back button returns to the list. Cards and boxes are built inactive and shown once their
 * component has its figures. The parts are created in the order they depend on each other: the
 * bracket first, then the join panel that opens it, then the cards that open the join panel.
 */
#include "scenes/MenuTournamentPanels.h"

#include "art/Palette.h"
#include "matchscreen/RotateObject.h"
#include "menu/Launcher.h"
#include "menu/TournamentButton.h"
#include "menu/TournamentJoinPanel.h"
#include "menu/TournamentPlayerData.h"
#include "menu/TournamentUsers.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"
#include "scenes/TournamentData.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace tournamentdata;

constexpr engine::Vec2 kScreenCard{1000, 1780};
constexpr engine::Vec2 kCupCardSize{900, 300};
constexpr engine::Vec2 kBoxSize{480, 250};
constexpr engine::Color kCupCardColor{255, 244, 214, 255};
constexpr engine::Color kBoxColor{236, 240, 255, 255};
constexpr float kSpinnerSpeed = 4;

// Turns wrapping off so that a long name stays on one line rather than spilling into the row
// below.
engine::Label& AddCaption(engine::GameObject& parent, std::string name, std::string text,
                          float size, engine::Vec2 position, engine::Vec2 box) {
  engine::Label& label = AddInk(parent, std::move(name), std::move(text), size, position, box);
  label.wrap = false;
  return label;
}

// The card's children sit where TournamentButton looks for its labels: the prize third, the
// players seventh, the entry fee ninth.
void AddCupCard(engine::GameObject& list, const Cup& cup, size_t index, Launcher& hub,
                engine::GameObject& join) {
  engine::GameObject& card = list.AddChild("Cup" + std::to_string(index));
  card.SetActive(false);
  // Cards are 300 high and 320 apart, which leaves 20 between them: index 0 is centred at 430,
  // index 1 at 110 and index 2 at -210.
  card.rect().Place({0.5f, 0.5f}, {0, 430 - 320 * static_cast<float>(index)}, kCupCardSize);
  auto& back = card.AddComponent<engine::Image>();
  back.SetSprite("ui/panel");
  back.color = kCupCardColor;
  AddCaption(card, "Name", std::string(cup.name), 64, {-170, 90}, {520, 90}).bold = true;
  // Captions and icons count as children too: adding, removing or moving one shifts the labels
  // behind it away from where TournamentButton looks. The background does not count, being a
  // component of the card itself.
  AddCaption(card, "PrizeCaption", "Prize", 38, {-300, 0}, {220, 60});
  AddPicture(card, "PrizeIcon", "ui/circle", {-200, -60}, {50, 50}).color = art::palette::kGold;
  AddCaption(card, "Prize", "", 56, {-40, -60}, {260, 80}).bold = true;
  AddPicture(card, "PlayersIcon", "ui/ring", {250, 95}, {44, 44}).color = art::palette::kGreen;
  AddCaption(card, "PlayersCaption", "Players", 34, {355, 95}, {160, 60});
  AddCaption(card, "Players", "", 40, {330, 40}, {180, 60}).color = art::palette::kGreen;
  AddCaption(card, "FeeCaption", "Entry Fee", 38, {250, -25}, {260, 60});
  AddCaption(card, "EntryFees", "", 52, {250, -95}, {300, 80}).bold = true;
  auto& figures = card.AddComponent<TournamentButton>();
  figures.TotalPrize = cup.totalPrize;
  figures.MinPlayers = cup.minPlayers;
  figures.MaxPlayrs = cup.maxPlayers;
  auto& button = card.AddComponent<engine::Button>();
  // A cup marked as coming soon gets only the toast listener, so its card can't reach the join
  // panel.
  if (cup.comingSoon) {
    button.onClick.AddListener([&figures] { figures.ComingSoonToast(); });
  } else {
    button.onClick.AddListener([&hub, &card, &join] {
      hub.OpenTournamentScreen(card);
      join.SetActive(true);
    });
  }
  card.SetActive(true);
}

engine::GameObject& AddJoinPanel(engine::GameObject& selection, engine::GameObject& bracket) {
  engine::GameObject& join = AddCardPanel(selection, "TournamentJoinPanel", "Join", {860, 900});
  auto& figures = join.AddComponent<TournamentJoinPanel>();
  figures.CurrentCoins = &AddInk(join, "CurrentCoins", "", 50, {0, 190}, {760, 80});
  figures.EntryFee = &AddInk(join, "EntryFee", "", 50, {0, 90}, {760, 80});
  figures.WinPrize = &AddInk(join, "WinPrize", "", 50, {0, -10}, {760, 80});
  figures.WinPrize->bold = true;
  AddButton(join, "JoinButton", "Join", {0, -180}, [&join, &selection, &bracket] {
    // The join panel is a child of the selection, so hiding the selection would already take it
    // off the screen. Its own flag is cleared too, or it would be open again when the bracket's
    // back button shows the selection.
    join.SetActive(false);
    selection.SetActive(false);
    bracket.SetActive(true);
  });
  AddSmallButton(join, "CloseButton", "Close", {0, -340}, {300, 110},
                 [&join] { join.SetActive(false); });
  return join;
}

// A rank object: a ring with the number in its first child's label.
engine::GameObject& AddRank(engine::GameObject& parent, std::string name, engine::Vec2 position,
                            float side) {
  engine::Image& ring = AddPicture(parent, std::move(name), "ui/circle", position, {side, side});
  ring.color = art::palette::kGreen;
  // The text size is half the ring's side: 26 for a slot's rank of 52, 32 for the winner's 64.
  engine::Label& number = AddText(ring.gameObject(), "Text", "", side * 0.5f, {0, 0}, {side, side});
  number.bold = true;
  number.wrap = false;
  number.color = art::palette::kWhite;
  return ring.gameObject();
}

// One slot: the profile holder (its picture first) and the badge, whose children are the name,
// the won marker, the searching marker, the badge's frame and the rank.
void AddSlot(engine::GameObject& box, const std::string& prefix, float x, bool quarterfinal) {
  engine::GameObject& profile =
      AddPicture(box, prefix + "Profile", "ui/ring", {x, 15}, {130, 130}).gameObject();
  AddPicture(profile, "Picture", "", {0, 0}, {118, 118}).SetEnabled(false);
  engine::Image& badgePicture = AddPicture(box, prefix + "Badge", "", {x + 45, -30}, {56, 56});
  // Only the image component is disabled. Deactivating the object would hide its children as well,
  // among them the player's name and the searching ring.
  badgePicture.SetEnabled(false);
  engine::GameObject& badge = badgePicture.gameObject();
  engine::GameObject& name = badge.AddChild("Name");
  // Children are placed relative to the badge, which sits 45 to the right of the slot's centre, so
  // -45 undoes that shift. For the first slot, x = -150: the badge is at {-105, -30}, the name at
  // {-150, -92}, and the two rings below at {-150, 15}, right on the profile.
  name.rect().Place({0.5f, 0.5f}, {-45, -62}, {220, 46});
  AddCaption(name, "Text", "", 36, {0, 0}, {220, 46}).bold = true;
  engine::Image& won = AddPicture(badge, "Won", "ui/ring", {-45, 45}, {150, 150});
  won.color = art::palette::kGreen;
  won.gameObject().SetActive(false);
  engine::Image& searching = AddPicture(badge, "Searching", "ui/ring", {-45, 45}, {100, 100});
  searching.color = art::palette::kGold;
  searching.gameObject().AddComponent<RotateObject>().speed = kSpinnerSpeed;
  // Only quarterfinal slots start with the spinner showing, in step with the Searching state that
  // AddBox sets for their box.
  searching.gameObject().SetActive(quarterfinal);
  AddPicture(badge, "Frame", "ui/ring", {0, 0}, {62, 62}).color = art::palette::kWhite;
  AddRank(badge, "Rank", {-100, 80}, 52).SetActive(false);
}

TournamentPlayerData& AddBox(engine::GameObject& parent, std::string name, engine::Vec2 position,
                             bool quarterfinal) {
  engine::GameObject& box = parent.AddChild(std::move(name));
  box.SetActive(false);
  box.rect().Place({0.5f, 0.5f}, position, kBoxSize);
  engine::Image& back = AddPicture(box, "Back", "ui/panel", {0, 0}, kBoxSize);
  back.preserveAspect = false;
  back.color = kBoxColor;
  engine::GameObject& status = box.AddChild("Status");
  status.rect().Place({0.5f, 0.5f}, {0, 100}, {440, 46});
  AddCaption(status, "Text", "", 34, {0, 0}, {440, 46}).bold = true;
  AddSlot(box, "First", -150, quarterfinal);
  AddCaption(box, "Versus", "VS", 44, {0, 15}, {90, 60}).bold = true;
  AddSlot(box, "Second", 150, quarterfinal);
  auto& data = box.AddComponent<TournamentPlayerData>();
  data.IsQuarterfinal = quarterfinal;
  // Set before the box is activated, so the component starts out searching; the other rounds keep
  // the component's own default state.
  if (quarterfinal) data._state = TournamentPlayerData::State::Searching;
  box.SetActive(true);
  return data;
}

void AddWinnerDisplay(engine::GameObject& panel, TournamentUsers& bracket) {
  AddCaption(panel, "WinnerTitle", "Winner", 50, {0, -455}, {400, 70}).bold = true;
  // Added before the portrait, so the 150-unit picture is drawn over the 170-unit ring and leaves
  // a rim of 10.
  AddPicture(panel, "WinnerFrame", "ui/ring", {-250, -580}, {170, 170}).color = art::palette::kGold;
  bracket.WinnerProfile = &AddPicture(panel, "WinnerProfile", "", {-250, -580}, {150, 150});
  bracket.WinnerBadge = &AddPicture(panel, "WinnerBadge", "", {-185, -640}, {70, 70});
  bracket.WinnerProfile->SetEnabled(false);
  bracket.WinnerBadge->SetEnabled(false);
  bracket.WinnerName = &AddCaption(panel, "WinnerName", "...", 56, {60, -540}, {420, 80});
  bracket.WinnerName->bold = true;
  bracket.WinnerRank = &AddRank(panel, "WinnerRank", {-340, -500}, 64);
  bracket.WinnerRank->SetActive(false);
  AddPicture(panel, "WinnerCoin", "ui/circle", {-60, -620}, {50, 50}).color = art::palette::kGold;
  bracket.WinnerAmount = &AddCaption(panel, "WinnerAmount", "", 50, {90, -620}, {260, 70});
}

engine::GameObject& AddBracket(engine::GameObject& canvas, Launcher& hub,
                               const std::string& numberAddress) {
  engine::GameObject& panel =
      AddCardPanel(canvas, "TournamentUsersPanel", "Tournament", kScreenCard);
  auto& bracket = panel.AddComponent<TournamentUsers>();
  bracket.entrantNames = kEntrantNames;
  bracket.stepSeconds = kStepSeconds;
  bracket.numberAddress = numberAddress;
  bracket.TournamnetNum = &AddCaption(panel, "TournamnetNum", "No. ----", 44, {0, 700}, {600, 60});
  // Rows are 265 apart for boxes 250 high, a gap of 15, and the columns at -250 and 250 leave 20
  // between boxes 480 wide.
  bracket.QuaterFinal1 = &AddBox(panel, "QuaterFinal1", {-250, 510}, true);
  bracket.QuaterFinal2 = &AddBox(panel, "QuaterFinal2", {250, 510}, true);
  bracket.QuaterFinal3 = &AddBox(panel, "QuaterFinal3", {-250, 245}, true);
  bracket.QuaterFinal4 = &AddBox(panel, "QuaterFinal4", {250, 245}, true);
  bracket.SemiFinal1 = &AddBox(panel, "SemiFinal1", {-250, -20}, false);
  bracket.SemiFinal2 = &AddBox(panel, "SemiFinal2", {250, -20}, false);
  bracket.Final = &AddBox(panel, "Final", {0, -285}, false);
  AddWinnerDisplay(panel, bracket);
  AddSmallButton(panel, "CloseButton", "Back", {0, -800}, {300, 110}, [&panel, &hub] {
    panel.SetActive(false);
    // The hub's panel is looked up and checked at the press, not captured when the bracket is
    // built.
    if (hub.TournamentSelectionPanel) hub.TournamentSelectionPanel->SetActive(true);
  });
  hub.TournamentUsersPanel = &panel;
  return panel;
}

}  // namespace

void AddTournamentPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                         engine::Vec2 buttonAt, const std::string& numberAddress) {
  engine::GameObject& selection =
      AddCardPanel(canvas, "TournamentSelectionPanel", "Tournaments", kScreenCard);
  hub.TournamentSelectionPanel = &selection;
  engine::GameObject& bracket = AddBracket(canvas, hub, numberAddress);
  // The list is created before the join panel, so the join panel is drawn over the cards even
  // though the cards are added to the list later.
  engine::GameObject& list = selection.AddChild("Cups");
  list.rect().Stretch();
  AddBackHomeButton(selection, hub, {0, -800});
  engine::GameObject& join = AddJoinPanel(selection, bracket);
  for (size_t index = 0; index < kCups.size(); ++index)
    AddCupCard(list, kCups[index], index, hub, join);
  AddSmallButton(home, "TournamentButton", "Cups", buttonAt, menudata::kSmallButtonSize,
                 [&selection, &join, &hub] {
                   hub.Modeselectpanel->SetActive(false);
                   // A join panel left open on an earlier visit is closed here, so the screen
                   // opens at the list of cups.
                   join.SetActive(false);
                   selection.SetActive(true);
                 });
}

}  // namespace scenes
