// The throw history panel's layout on the 1080 x 1920 canvas.
#include "scenes/MatchHistoryPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "art/Palette.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/ScrollArea.h"
#include "match/OfflineGameController.h"
#include "matchscreen/GameGuiControllerOffline.h"
#include "matchscreen/ThrowHistoryPanel.h"
#include "scenes/MatchLayout.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using engine::Vec2;
using namespace match;

// The fourth figure is the alpha, so the match stays dimly visible behind the card.
constexpr engine::Color kDim{12, 16, 36, 170};
constexpr Vec2 kCard{960, 1560};
constexpr Vec2 kButtonSide{110, 110};
// The count table: a name column, six faces and the total.
constexpr float kCountTop = 490;
// Lines are counted down from the heading at 490: seats 1 to 4 at 428, 366, 304 and 242, and the
// match total at 180. Another line would run into the list title at 94.
constexpr float kCountRow = 62;
constexpr float kNameColumnX = -340;
constexpr float kFirstFaceX = -180;
constexpr float kFaceColumn = 82;
constexpr float kTotalX = 370;
// The list spans y from 60 down to -640, and the Close button's top edge is at -655, so there are
// only 15 units between them.
constexpr Vec2 kListAt{0, -290};
constexpr Vec2 kListSize{880, 700};
// Under the cards, on the dimmed screen: the cards have no room to spare.
constexpr float kPauseFingerprintY = -460;
constexpr float kFinishSeedY = -640;

// Faces count from 1: face 1 is at -180 and face 6 at -180 + 5 * 82 = 230, which leaves room for
// the total at 370.
float FaceX(int face) { return kFirstFaceX + kFaceColumn * static_cast<float>(face - 1); }

// Cells start at "0", so the table reads correctly before the first throw. The width is fixed per
// column and the text is fitted to it.
engine::Label& AddCell(engine::GameObject& row, std::string name, float x, float width) {
  engine::Label& cell = AddInk(row, std::move(name), "0", 34, {x, 0}, {width, kCountRow});
  cell.fitWidth = true;
  return cell;
}

ThrowHistoryPanel::CountRow AddCountRow(engine::GameObject& panel, std::string name,
                                        std::string caption, int line) {
  engine::GameObject& row = panel.AddChild(std::move(name));
  row.rect().Place({0.5f, 0.5f}, {0, kCountTop - kCountRow * static_cast<float>(line)},
                   {kListSize.x, kCountRow});
  engine::Label& title = AddCell(row, "Name", kNameColumnX, 180);
  title.text = std::move(caption);
  title.bold = true;
  ThrowHistoryPanel::CountRow counts;
  counts.row = &row;
  for (int face = 1; face <= ThrowHistoryPanel::kFaces; ++face)
    counts.faces[face - 1] = &AddCell(row, fmt::format("Face{}", face), FaceX(face), 76);
  counts.total = &AddCell(row, "Total", kTotalX, 110);
  counts.total->bold = true;
  return counts;
}

// Needs history.facePictures filled beforehand, since the heading takes its six pictures from
// there.
void AddCountTable(engine::GameObject& panel, ThrowHistoryPanel& history) {
  engine::GameObject& head = panel.AddChild("CountHead");
  head.rect().Place({0.5f, 0.5f}, {0, kCountTop}, {kListSize.x, kCountRow});
  for (int face = 1; face <= ThrowHistoryPanel::kFaces; ++face)
    AddPicture(head, fmt::format("Face{}", face), history.facePictures[face - 1], {FaceX(face), 0},
               {52, 52});
  AddInk(head, "Total", "All", 34, {kTotalX, 0}, {110, kCountRow}).bold = true;
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    history.seatCounts[seat - 1] = AddCountRow(panel, fmt::format("Seat{}Counts", seat),
                                               ThrowHistoryPanel::SeatName(seat), seat);
    // The dot is a child of the row, so it moves and hides with it. At x -450 it lies just outside
    // the row's 880 width but still inside the 960 card.
    AddPicture(*history.seatCounts[seat - 1].row, "Dot", "ui/circle", {kNameColumnX - 110, 0},
               {30, 30})
        .color = art::palette::kSeatColours[static_cast<size_t>(seat - 1)];
  }
  history.matchCounts = AddCountRow(panel, "MatchCounts", "Match", rules::kSeats + 1);
  // This is seat 1's height, 428, and with the step below it gives ThrowHistoryPanel the same
  // spacing that was used to place the rows here.
  history.countTop = kCountTop - kCountRow;
  history.countStep = kCountRow;
}

void AddThrowList(engine::GameObject& panel, ThrowHistoryPanel& history) {
  engine::GameObject& view = panel.AddChild("Throws");
  view.rect().Place({0.5f, 0.5f}, kListAt, kListSize);
  view.AddComponent<engine::Image>().color = {42, 46, 82, 14};
  engine::GameObject& content = view.AddChild("Content");
  // The content hangs from the top edge and has no height yet, since it holds no throws.
  content.rect().Place({0.5f, 1}, {0, 0}, {kListSize.x, 0});
  view.AddComponent<engine::ScrollArea>().content = &content;
  history.list = &content;
  // The note belongs to the view and not to the scrolling content, so it stays put in the middle
  // of the list.
  engine::Label& empty = AddInk(view, "Empty", "No throws yet", 40, {0, 0}, {kListSize.x, 80});
  empty.color = art::palette::kSilver;
  history.emptyNote = &empty.gameObject();
  history.listTitle = &AddInk(panel, "ListTitle", "Throws, newest first", 34,
                              {0, kListAt.y + kListSize.y / 2 + 34}, {kListSize.x, 56})
                           .gameObject();
  // The list's lower edge, -290 - 350 = -640, kept as a fixed limit beside the row figures stored
  // by AddCountTable.
  history.listBottom = kListAt.y - kListSize.y / 2;
}

void AddPanel(engine::GameObject& canvas, ThrowHistoryPanel& history) {
  engine::GameObject& panel = AddModal(canvas, "ThrowHistoryPanel", kCard, kDim);
  AddInk(panel, "Title", "Throw history", 72, {0, 700}, {880, 100}).bold = true;
  history.fingerprintLine = &AddInk(panel, "Fingerprint", "", 38, {0, 622}, {880, 56});
  history.seedLine = &AddInk(panel, "Seed", "", 32, {0, 572}, {880, 50});
  AddCountTable(panel, history);
  AddThrowList(panel, history);
  AddButton(panel, "CloseButton", "Close", {0, -710}, {300, 110}, 46,
            [&history] { history.Close(); });
  history.panel = &panel;
}

void AddOpenButton(engine::GameObject& canvas, ThrowHistoryPanel& history) {
  engine::Button& button = AddButton(canvas, "ThrowHistoryButton", "", kHistoryBelowPause,
                                     kButtonSide, 40, [&history] { history.Toggle(); });
  button.gameObject().GetComponent<engine::Image>()->SetSprite("ui/circle");
  // Index 5 is the six, as the pictures are stored from 0. The picture list must therefore be set
  // before this button is built.
  AddPicture(button.gameObject(), "Die", history.facePictures[5], {0, 0}, {62, 62});
  history.button = &button.gameObject();
  history.buttonBelowPause = kHistoryBelowPause;
  history.buttonBesidePause = kHistoryBesidePause;
  // Over the other controls (the prize banner shares its place until the match is seated), under
  // the panels and the splash cover.
  size_t place = 0;
  // The place is one above the higher of the two controls: at indexes 4 and 7 it becomes 8. This
  // compares places among the canvas's direct children. If neither is found it stays 0, and the
  // button is left where it was added, last.
  for (const char* control : {"PauseButton", "BetPanel"})
    if (engine::GameObject* found = canvas.Find(control))
      place = std::max(place, found->SiblingIndex() + 1);
  if (place > 0) button.gameObject().SetSiblingIndex(place);
}

// The caption starts empty; callers keep the returned label so that its text can be set later.
engine::Label& AddCaption(engine::GameObject& modal, std::string name, float y) {
  engine::Label& caption = AddText(modal, std::move(name), "", 36, {0, y}, {900, 56});
  caption.color = art::palette::kWhite;
  caption.bold = true;
  // Read over whatever part of the board lies under it.
  caption.outlineColor = art::palette::kInk;
  caption.outlineWidth = 3;
  return caption;
}

// The pause panel and both finish panels are dereferenced here, so they must have been built
// first.
void AddSeedLines(ThrowHistoryPanel& history, GameGuiControllerOffline& gui) {
  history.fingerprintLabels.push_back(
      &AddCaption(*gui.PausePanel, "Fingerprint", kPauseFingerprintY));
  for (FinishPanel* finish : {&gui.FinishPanelOffline, &gui.FinishPanelOnline})
    history.seedLabels.push_back(&AddCaption(*finish->panel, "Seed", kFinishSeedY));
}

}  // namespace

// The order matters: the dice pictures are copied before the button and the table that use them,
// and controller.DiceFaces must already be filled. The component sits on the canvas, so it stays
// active while its panel is closed.
void AddThrowHistory(engine::GameObject& canvas, OfflineGameController& controller,
                     GameGuiControllerOffline& gui) {
  auto& history = canvas.AddComponent<ThrowHistoryPanel>();
  history.match = &controller;
  history.facePictures = controller.DiceFaces[0];
  AddOpenButton(canvas, history);
  AddPanel(canvas, history);
  AddSeedLines(history, gui);
  // The splash cover stays over everything until the match is dressed.
  if (gui.splashimage) gui.splashimage->gameObject().SetAsLastSibling();
}

}  // namespace scenes
