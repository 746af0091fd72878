/*
 * Finds the box's widgets by their place among its children, then fills, reads and marks its two
 * slots through them. Awake does the lookup, and the other methods depend on its pointers; a
 * widget that was not found stays null and is skipped. SlotOf gathers one seat's pointers, so
 * seating, reading back and declaring a winner share the same code for both seats. The widgets
 * themselves hold the entrant's data, while _state and the two assigned flags record how far the
 * box has been filled.
 */
#include "menu/TournamentPlayerData.h"

#include <initializer_list>

namespace {

// The object at a path of child indices below `root`, or nullptr.
engine::GameObject* ChildAt(engine::GameObject& root, std::initializer_list<size_t> path) {
  engine::GameObject* object = &root;
  for (const size_t index : path) {
    // Once a step is missing, the null is carried to the end of the path. An empty path gives the
    // root itself.
    object = object ? object->Child(index) : nullptr;
  }
  return object;
}

template <typename T>
T* ComponentAt(engine::GameObject& root, std::initializer_list<size_t> path) {
  engine::GameObject* object = ChildAt(root, path);
  return object ? object->GetComponent<T>() : nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// An image shows only while it has a picture: an empty slot draws nothing.
void ShowPicture(engine::Image* image, engine::SpritePtr picture) {
  if (!image) return;
  // The test has to come before the move below, which leaves picture empty.
  image->SetEnabled(picture != nullptr);
  image->sprite = std::move(picture);
}

// The rank object is a holder that is shown or hidden as a whole; its text sits on its first
// child.
engine::Label* RankLabel(engine::GameObject* rank) {
  engine::GameObject* label = rank ? rank->Child(0) : nullptr;
  return label ? label->GetComponent<engine::Label>() : nullptr;
}

// Places of the parts directly under the box. They must follow the scene's child order, or the
// lookups return the wrong object or null.
constexpr size_t kStatus = 1, kFirstProfile = 2, kFirstBadge = 3, kSecondProfile = 5,
                 kSecondBadge = 6;
// Places within a badge, the same for both seats.
constexpr size_t kName = 0, kWon = 1, kSearching = 2, kRank = 4;

}  // namespace

void TournamentPlayerData::Awake() { LookUp(); }

void TournamentPlayerData::LookUp() {
  engine::GameObject& box = gameObject();
  GameStatus = ComponentAt<engine::Label>(box, {kStatus, 0});
  FirstPlayerName = ComponentAt<engine::Label>(box, {kFirstBadge, kName, 0});
  SecondPlayerName = ComponentAt<engine::Label>(box, {kSecondBadge, kName, 0});
  FirstPlayerBadge = ComponentAt<engine::Image>(box, {kFirstBadge});
  SecondPlayerBadge = ComponentAt<engine::Image>(box, {kSecondBadge});
  FirstPlayerProfile = ComponentAt<engine::Image>(box, {kFirstProfile, 0});
  SecondPlayerProfile = ComponentAt<engine::Image>(box, {kSecondProfile, 0});
  FirstPlayerWon = ChildAt(box, {kFirstBadge, kWon});
  SecondPlayerWon = ChildAt(box, {kSecondBadge, kWon});
  FirstPlayerRank = ChildAt(box, {kFirstBadge, kRank});
  SecondPlayerRank = ChildAt(box, {kSecondBadge, kRank});
  // In later rounds these two stay null, which SetShown ignores.
  if (IsQuarterfinal) {
    FirstPlayerSearching = ChildAt(box, {kFirstBadge, kSearching});
    SecondPlayerSearching = ChildAt(box, {kSecondBadge, kSearching});
  }
}

void TournamentPlayerData::Start() {
  if (IsQuarterfinal) {
    // A quarter-final keeps the state it was given, and its markers follow it. Other rounds begin
    // as Waiting, whatever was set before.
    const bool searching = _state == State::Searching;
    SetShown(FirstPlayerSearching, searching);
    SetShown(SecondPlayerSearching, searching);
  } else {
    _state = State::Waiting;
  }
  ShowState();
}

void TournamentPlayerData::ShowState() {
  switch (_state) {
    case State::Searching:
      SetStatus("Searching");
      return;
    case State::InProgress:
      SetStatus("In Progress");
      return;
    case State::Waiting:
      SetStatus("Waiting");
      return;
  }
}

void TournamentPlayerData::SetStatus(const std::string& status) {
  if (GameStatus) GameStatus->text = status;
}

// Returns copies of the current pointers, so a slot taken before LookUp would be filled with
// nulls.
TournamentPlayerData::Slot TournamentPlayerData::SlotOf(Seat seat) const {
  if (seat == Seat::First)
    return {FirstPlayerName, FirstPlayerBadge, FirstPlayerProfile,
            FirstPlayerWon,  FirstPlayerRank,  FirstPlayerSearching};
  return {SecondPlayerName, SecondPlayerBadge, SecondPlayerProfile,
          SecondPlayerWon,  SecondPlayerRank,  SecondPlayerSearching};
}

bool TournamentPlayerData::IsFilled(Seat seat) const {
  return seat == Seat::First ? IsFirstPlayerAssigned : IsSecondPlayerAssigned;
}

void TournamentPlayerData::SeatEntrant(Seat seat, const TournamentEntrant& entrant,
                                       const std::string& status) {
  const Slot slot = SlotOf(seat);
  SetStatus(status);
  ShowPicture(slot.profile, entrant.picture);
  ShowPicture(slot.badge, entrant.badge);
  // The rank holder is shown before its text is set, and stays shown even for an empty rank.
  SetShown(slot.rank, true);
  if (engine::Label* rank = RankLabel(slot.rank)) rank->text = entrant.rank;
  if (slot.name) slot.name->text = entrant.name;
  // The second seat completes the pair, so the first is expected to be filled before it. This
  // changes the state alone; the status line keeps the text passed in.
  if (seat == Seat::Second && _state == State::Searching) _state = State::InProgress;
  if (IsQuarterfinal) SetShown(slot.searching, false);
  (seat == Seat::First ? IsFirstPlayerAssigned : IsSecondPlayerAssigned) = true;
}

// Reads the entrant back from the widgets, so it can be passed to SeatEntrant on another box. A
// missing widget gives a null picture or an empty text, and an unfilled slot gives whatever the
// scene put there.
TournamentEntrant TournamentPlayerData::Entrant(Seat seat) const {
  const Slot slot = SlotOf(seat);
  const engine::Label* rank = RankLabel(slot.rank);
  return {slot.profile ? slot.profile->sprite : nullptr, slot.badge ? slot.badge->sprite : nullptr,
          slot.name ? slot.name->text : "", rank ? rank->text : ""};
}

// Leaves _state and the assigned flags alone, so the slot still counts as filled and Entrant can
// still read the winner.
void TournamentPlayerData::DeclareWinner(Seat seat) {
  SetShown(SlotOf(seat).won, true);
  SetStatus("Finished");
}
