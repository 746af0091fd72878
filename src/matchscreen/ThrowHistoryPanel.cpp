// The throw history panel: rows kept and refilled newest first, counts from the match's record.
#include "matchscreen/ThrowHistoryPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "art/Palette.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "match/OfflineGameController.h"
#include "match/SeatColours.h"
#include "match/rules/PlayedThrow.h"

namespace {

constexpr float kRowWidth = 860;
constexpr float kRowText = 34;
constexpr float kFaceSide = 58;
constexpr engine::Color kStripe = engine::Color::Rgb(0x2A2E52, 18);
constexpr engine::Color kClear{0, 0, 0, 0};

// `x` is the distance from the row's centre to the text's centre: the number at -365 with width
// 110 spans -420 to -310, clear of the seat dot, which starts at -288.
engine::Label& AddRowText(engine::GameObject& row, std::string name, float x, float width,
                          engine::HAlign align) {
  engine::GameObject& object = row.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, {x, 0}, {width, ThrowHistoryPanel::kRowHeight});
  auto& label = object.AddComponent<engine::Label>("", kRowText);
  // Row texts and pictures take no pointer hits, so they do not get in the way of what lies
  // beneath them.
  label.raycastTarget = false;
  label.color = art::palette::kInk;
  label.alignment.horizontal = align;
  label.fitWidth = true;
  return label;
}

engine::Image& AddRowPicture(engine::GameObject& row, std::string name, float x, float side) {
  engine::GameObject& object = row.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, {x, 0}, {side, side});
  auto& image = object.AddComponent<engine::Image>();
  image.raycastTarget = false;
  image.preserveAspect = true;
  return image;
}

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

std::string ThrowHistoryPanel::SeatName(int seat) {
  std::string name(SeatColour(seat));
  // The shift by 'a' - 'A' holds only for a lower-case ASCII first letter, as in 'r' to 'R'.
  if (!name.empty()) name[0] = static_cast<char>(name[0] - 'a' + 'A');
  return name;
}

void ThrowHistoryPanel::Open() {
  if (!panel) return;
  panel->SetActive(true);
  // Update refills only an open panel, so whatever was thrown while it was closed is caught up
  // here.
  Refresh();
}

void ThrowHistoryPanel::Close() {
  if (panel) panel->SetActive(false);
}

void ThrowHistoryPanel::Toggle() { IsOpen() ? Close() : Open(); }

bool ThrowHistoryPanel::IsOpen() const { return panel && panel->activeSelf(); }

void ThrowHistoryPanel::Update() {
  if (!match) return;
  PlaceButton();
  ShowSeedTexts();
  if (IsOpen() && engine::CurrentInput().GetKeyDown(engine::Key::Back)) Close();
  if (HistoryKeyPressed()) Toggle();
  if (!IsOpen()) return;
  const auto& history = match->history();
  const int lastPawn = history.empty() ? -1 : history.back().pawn;
  // The count alone would miss a last throw whose pawn changes after it was recorded, so that pawn
  // is compared as well.
  if (history.size() != shownThrows_ || lastPawn != shownLastPawn_) Refresh();
}

// H typed while nothing has the keyboard: a text field that has it takes the letter instead.
bool ThrowHistoryPanel::HistoryKeyPressed() const {
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (events && events->Focused()) return false;
  // Typed text is read rather than a key state, and both letter cases are accepted so that Shift
  // or Caps Lock makes no difference.
  const auto& frame = engine::CurrentInput().FrameEvents();
  return std::any_of(frame.begin(), frame.end(), [](const engine::InputEvent& event) {
    const auto* typed = std::get_if<engine::TextTyped>(&event);
    return typed && (typed->text == "h" || typed->text == "H");
  });
}

void ThrowHistoryPanel::PlaceButton() {
  // Called every frame but acts once; until the button is set, it tries again on the next frame.
  if (buttonPlaced_ || !button) return;
  button->rect().anchoredPosition =
      match->state().SeatInPlay(2) ? buttonBelowPause : buttonBesidePause;
  buttonPlaced_ = true;
}

// The seed is drawn when the match starts, so the texts follow it rather than assume an order
// of starts; the seed is told only once the match is over.
void ThrowHistoryPanel::ShowSeedTexts() {
  const uint64_t seed = match->seed();
  const bool over = match->MatchFinished();
  // The texts are rewritten only when the seed or the match's end changes. The extra flag forces
  // the first writing even if the seed happens to equal the initial value of shownSeed_.
  if (fingerprintShown_ && seed == shownSeed_ && over == seedShown_) return;
  const std::string fingerprint = fmt::format("Dice fingerprint {}", match->fingerprint());
  SetText(fingerprintLine, fingerprint);
  for (engine::Label* label : fingerprintLabels) SetText(label, fingerprint);
  const std::string seedText =
      over ? fmt::format("Dice seed {}", seed) : "The seed is shown when the match ends";
  SetText(seedLine, seedText);
  // These labels stay blank until the end, while seedLine explains the wait.
  for (engine::Label* label : seedLabels) SetText(label, over ? seedText : "");
  shownSeed_ = seed;
  seedShown_ = over;
  fingerprintShown_ = true;
}

void ThrowHistoryPanel::Refresh() {
  if (!match) return;
  FillCounts();
  FillRows();
  const auto& history = match->history();
  // Update compares against these two values, so they are taken from the same history that has
  // just been drawn.
  shownThrows_ = history.size();
  shownLastPawn_ = history.empty() ? -1 : history.back().pawn;
}

void ThrowHistoryPanel::FillCounts() {
  std::array<std::array<int, kFaces>, rules::kSeats> bySeat{};
  std::array<int, kFaces> all{};
  for (const rules::PlayedThrow& played : match->history()) {
    // Seat and face become array indices below, so an entry outside either range is left out of
    // both tallies. Forced throws are counted like the others.
    if (played.face < 1 || played.face > kFaces || played.seat < 1 || played.seat > rules::kSeats)
      continue;
    // Seat 3 throwing a 6 adds one to bySeat[2][5] and one to all[5].
    ++bySeat[played.seat - 1][played.face - 1];
    ++all[played.face - 1];
  }
  const auto fill = [](CountRow& row, const std::array<int, kFaces>& counts) {
    int total = 0;
    for (int face = 0; face < kFaces; ++face) {
      SetText(row.faces[face], fmt::format("{}", counts[face]));
      total += counts[face];
    }
    SetText(row.total, fmt::format("{}", total));
  };
  for (int seat = 1; seat <= rules::kSeats; ++seat) fill(seatCounts[seat - 1], bySeat[seat - 1]);
  fill(matchCounts, all);
  StackCountRows();
}

void ThrowHistoryPanel::StackCountRows() {
  int line = 0;
  const auto stack = [&](engine::GameObject* row, bool shown) {
    if (!row) return;
    row->SetActive(shown);
    if (shown) row->rect().anchoredPosition.y = countTop - countStep * static_cast<float>(line++);
  };
  for (int seat = 1; seat <= rules::kSeats; ++seat)
    stack(seatCounts[seat - 1].row, match->state().SeatInPlay(seat));
  stack(matchCounts.row, true);
  // After stacking, `line` is the first free line, and the list's title goes there.
  FitList(countTop - countStep * static_cast<float>(line));
}

void ThrowHistoryPanel::FitList(float nextLine) {
  if (listTitle) listTitle->rect().anchoredPosition.y = nextLine;
  engine::GameObject* view = list ? list->parent() : nullptr;
  if (!view) return;
  // The list begins half a step below the title's position and reaches down to listBottom. With a
  // top of 200 and a bottom of -400, the view is centred at -100 and is 600 high.
  const float top = nextLine - countStep / 2;
  view->rect().anchoredPosition.y = (top + listBottom) / 2;
  view->rect().sizeDelta.y = top - listBottom;
}

void ThrowHistoryPanel::FillRows() {
  if (!list) return;
  const auto& history = match->history();
  // The die's own throws are numbered as `pawnvale-sim --verify` prints them.
  std::vector<int> dieThrow(history.size(), 0);
  int drawn = 0;
  // Forced throws keep 0 and do not advance the count: if the second of three throws was forced,
  // the die numbers are 1, 0, 2, while the rows are still numbered #1 to #3.
  for (size_t index = 0; index < history.size(); ++index)
    if (!history[index].forced) dieThrow[index] = ++drawn;
  for (size_t shown = 0; shown < history.size(); ++shown) {
    // The newest throw comes first: with three throws, row 0 shows index 2.
    const size_t index = history.size() - 1 - shown;
    const rules::PlayedThrow& played = history[index];
    ThrowRow& row = RowAt(shown);
    row.row->SetActive(true);
    row.number->text = fmt::format("#{}", index + 1);
    row.seatDot->color = art::palette::kSeatColours[static_cast<size_t>(played.seat - 1)];
    row.seat->text = SeatName(played.seat);
    if (played.face >= 1 && played.face <= kFaces)
      row.face->SetSprite(facePictures[played.face - 1]);
    // Pawns count from 0 in the record and from 1 on screen; a negative pawn means that nothing
    // moved.
    row.pawn->text = played.pawn >= 0 ? fmt::format("pawn {}", played.pawn + 1) : "no move";
    row.source->text = played.forced ? "forced" : fmt::format("die #{}", dieThrow[index]);
    row.source->color = played.forced ? art::palette::kRed : art::palette::kInk;
  }
  if (emptyNote) emptyNote->SetActive(history.empty());
  // Rows left over from a longer history are hidden and kept for reuse, not destroyed.
  for (size_t unused = history.size(); unused < rows_.size(); ++unused)
    rows_[unused].row->SetActive(false);
  // The height counts the throws, not the rows kept, so hidden rows add no empty space at the end.
  const float height = kRowHeight * static_cast<float>(history.size());
  list->rect().sizeDelta.y = height;
}

ThrowHistoryPanel::ThrowRow& ThrowHistoryPanel::RowAt(size_t index) {
  // Rows are built only when first needed. FillRows finishes with one row before asking for the
  // next, so growth here cannot disturb a row in use.
  while (rows_.size() <= index) {
    engine::GameObject& object = list->AddChild(fmt::format("Throw{}", rows_.size()));
    // Anchored and pivoted at the list's top edge, row n starts n rows down.
    object.rect().Place({0.5f, 1}, {0, -kRowHeight * static_cast<float>(rows_.size())},
                        {kRowWidth, kRowHeight});
    auto& stripe = object.AddComponent<engine::Image>();
    // The stripe belongs to the row's place, not to its throw, so the pattern stays put as new
    // throws push older ones down.
    stripe.color = rows_.size() % 2 == 0 ? kStripe : kClear;
    stripe.raycastTarget = false;
    ThrowRow row;
    row.row = &object;
    row.number = &AddRowText(object, "Number", -365, 110, engine::HAlign::Right);
    row.seatDot = &AddRowPicture(object, "SeatDot", -270, 36);
    row.seatDot->SetSprite("ui/circle");
    row.seat = &AddRowText(object, "Seat", -160, 170, engine::HAlign::Left);
    row.face = &AddRowPicture(object, "Face", 0, kFaceSide);
    row.pawn = &AddRowText(object, "Pawn", 140, 170, engine::HAlign::Left);
    row.source = &AddRowText(object, "Source", 330, 190, engine::HAlign::Right);
    rows_.push_back(row);
  }
  return rows_[index];
}
