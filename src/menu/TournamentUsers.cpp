/*
 * Plays a simulated knockout bracket from two constant tables: one says who sits where in the
 * quarter-finals, the other where each match's winner goes. Every step takes the first table row
 * whose seat is still empty, so the progress lives in the boxes themselves and only the end of the
 * final needs a flag. A coroutine repeats the step at a fixed pace, and outside callers can take a
 * step through the same method. The tournament number is independent of the bracket: it is
 * requested at the start, checked, then shown.
 */
#include "menu/TournamentUsers.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "record/NumberFormat.h"
#include "record/PrefKeys.h"

namespace {

using Seat = TournamentPlayerData::Seat;

// The enumerators index the array that Boxes() returns, so both must keep the same order.
enum Box { kQuarter1, kQuarter2, kQuarter3, kQuarter4, kSemi1, kSemi2, kFinal };

struct Seating {
  Box box;
  Seat seat;
  int picture;  // "Profile_images/" and "shop/Badges/" numbers
  int badge;
  int rank;
  const char* status;
};

// Row order is the order of arrival, and the row index also picks the name: the third row puts
// entrantNames[2] in the first seat of the second quarter-final.
constexpr std::array<Seating, TournamentUsers::kEntrants> kSeatings = {{
    {kQuarter1, Seat::First, 2, 2, 5, "Searching"},
    {kQuarter1, Seat::Second, 3, 3, 7, "In progress"},
    {kQuarter2, Seat::First, 4, 4, 9, "Searching"},
    {kQuarter2, Seat::Second, 5, 5, 10, "In progress"},
    {kQuarter3, Seat::First, 6, 6, 22, "Searching"},
    {kQuarter3, Seat::Second, 7, 7, 40, "In progress"},
    {kQuarter4, Seat::First, 8, 8, 27, "Searching"},
    {kQuarter4, Seat::Second, 9, 9, 29, "In progress"},
}};

struct Advance {
  Box decided;
  Box receiving;
  Seat seat;
  const char* status;  // the receiving box's
};

// The order matters, since the first row with an empty receiving seat is played: the first two
// rows fill kSemi1 before the fifth draws a winner from it.
constexpr std::array<Advance, 6> kAdvances = {{
    {kQuarter1, kSemi1, Seat::First, "Waiting"},
    {kQuarter2, kSemi1, Seat::Second, "In Progress"},
    {kQuarter3, kSemi2, Seat::First, "Waiting"},
    {kQuarter4, kSemi2, Seat::Second, "In Progress"},
    {kSemi1, kFinal, Seat::First, "Waiting"},
    {kSemi2, kFinal, Seat::Second, "In Progress"},
}};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::array<TournamentPlayerData*, 7> TournamentUsers::Boxes() const {
  return {QuaterFinal1, QuaterFinal2, QuaterFinal3, QuaterFinal4, SemiFinal1, SemiFinal2, Final};
}

void TournamentUsers::OnEnable() {
  const int64_t fee = record::Get(engine::Prefs(), record::kTournamentAmount);
  // The amount shown is six times the stored one: a stored 500 gives 3000 before formatting.
  if (WinnerAmount) WinnerAmount->text = record::WithThousands(6 * fee);
  // A bracket already decided starts no pacing when the object is enabled again.
  if (stepSeconds > 0 && !finalDecided_) StartCoroutine(Pace());
}

void TournamentUsers::Start() { RequestNumber(); }

engine::Routine TournamentUsers::Pace() {
  while (!finalDecided_) {
    // The wait comes first, so the first entrant arrives one full step after the pacing starts.
    co_await engine::WaitForSeconds{stepSeconds};
    addPlayernow();
  }
}

// Each helper returns true when it did something, so the chain does at most one thing per call.
// With every box set, calls 1 to 8 seat the entrants, 9 to 14 decide the matches and the 15th
// decides the final.
void TournamentUsers::addPlayernow() {
  if (finalDecided_ || SeatNextEntrant() || DecideNextMatch()) return;
  DecideFinal();
}

bool TournamentUsers::SeatNextEntrant() {
  const auto boxes = Boxes();
  for (size_t index = 0; index < kSeatings.size(); ++index) {
    const Seating& seating = kSeatings[index];
    TournamentPlayerData* box = boxes[seating.box];
    // A missing box is passed over, so its row cannot hold up the later ones.
    if (!box || box->IsFilled(seating.seat)) continue;
    const TournamentEntrant entrant{
        engine::Resources::LoadSprite(record::Numbered("Profile_images/", seating.picture)),
        engine::Resources::LoadSprite(record::Numbered("shop/Badges/", seating.badge)),
        std::string(entrantNames[index]), std::to_string(seating.rank)};
    box->SeatEntrant(seating.seat, entrant, seating.status);
    return true;
  }
  return false;
}

Seat TournamentUsers::DrawWinner() const {
  return engine::Engine::Get().random.Range(0, 1) == 0 ? Seat::First : Seat::Second;
}

bool TournamentUsers::DecideNextMatch() {
  const auto boxes = Boxes();
  for (const Advance& advance : kAdvances) {
    TournamentPlayerData* receiving = boxes[advance.receiving];
    TournamentPlayerData* decided = boxes[advance.decided];
    // A filled receiving seat is the only record that a match has been decided.
    if (!receiving || !decided || receiving->IsFilled(advance.seat)) continue;
    // One draw serves both calls below, so the entrant who moves on is the one marked as winner.
    const Seat winner = DrawWinner();
    receiving->SeatEntrant(advance.seat, decided->Entrant(winner), advance.status);
    decided->DeclareWinner(winner);
    return true;
  }
  return false;
}

void TournamentUsers::DecideFinal() {
  if (!Final) return;
  const Seat seat = DrawWinner();
  const TournamentEntrant winner = Final->Entrant(seat);
  if (WinnerProfile) WinnerProfile->sprite = winner.picture;
  if (WinnerBadge) WinnerBadge->sprite = winner.badge;
  for (engine::Image* picture : {WinnerProfile, WinnerBadge})
    if (picture) picture->SetEnabled(true);
  if (WinnerName) WinnerName->text = winner.name;
  if (WinnerRank) {
    WinnerRank->SetActive(true);
    if (engine::GameObject* label = WinnerRank->Child(0))
      if (auto* text = label->GetComponent<engine::Label>()) text->text = winner.rank;
  }
  Final->DeclareWinner(seat);
  // Ends the loop in Pace and turns later calls of addPlayernow into no-ops.
  finalDecided_ = true;
}

// Searches for a non-space from both ends; base() turns the reverse hit into the position just
// past the last kept character. " 0123\n" gives "0123", with its leading zero because the result
// stays text; "12 34" is refused for the inner space, and a blank body leaves first at or past
// last.
std::optional<std::string> TournamentUsers::NumberFrom(std::string_view body) {
  const auto first = std::find_if_not(body.begin(), body.end(), IsSpace);
  const auto last = std::find_if_not(body.rbegin(), body.rend(), IsSpace).base();
  if (first >= last) return std::nullopt;
  std::string number(first, last);
  if (!std::all_of(number.begin(), number.end(), IsDigit)) return std::nullopt;
  return number;
}

void TournamentUsers::RequestNumber() {
  // The scene's address wins over the stored one; with both empty no request is made.
  std::string address = numberAddress.empty()
                            ? record::Get(engine::Prefs(), record::kTournamentNumberAddress)
                            : numberAddress;
  if (address.empty()) return;
  platform::WebDownload::Get().Fetch(
      std::move(address), numberLimits,
      [this](const platform::DownloadResult& result) { TakeNumber(result); },
      gameObject().LifeToken());
}

// Both refusals return before anything is written, so the label keeps what it showed.
void TournamentUsers::TakeNumber(const platform::DownloadResult& result) {
  if (!result.ok) {
    spdlog::warn("tournament number not downloaded: {}", result.error);
    return;
  }
  const std::optional<std::string> number = NumberFrom(result.body);
  if (!number) {
    spdlog::warn("tournament number refused: the answer is not a plain number");
    return;
  }
  TorunamentNumberFromWeb = *number;
  if (TournamnetNum) TournamnetNum->text = *number;
}
