// The tournament bracket: eight simulated entrants fill the quarter-finals, winners drawn at
// random move on through the semi-finals to the final, one step at a time at a pace the player
// can follow, and the tournament number is downloaded once from a configured address.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "menu/TournamentPlayerData.h"
#include "platform/WebDownload.h"

class TournamentUsers : public engine::Component {
 public:
  static constexpr size_t kEntrants = 8;
  static constexpr platform::DownloadLimits kNumberLimits{.timeoutSeconds = 10, .maxBytes = 64};

  engine::Label* TournamnetNum = nullptr;
  TournamentPlayerData* QuaterFinal1 = nullptr;
  TournamentPlayerData* QuaterFinal2 = nullptr;
  TournamentPlayerData* QuaterFinal3 = nullptr;
  TournamentPlayerData* QuaterFinal4 = nullptr;
  TournamentPlayerData* SemiFinal1 = nullptr;
  TournamentPlayerData* SemiFinal2 = nullptr;
  TournamentPlayerData* Final = nullptr;
  engine::Image* WinnerProfile = nullptr;
  engine::Image* WinnerBadge = nullptr;
  engine::Label* WinnerName = nullptr;
  engine::GameObject* WinnerRank = nullptr;  // its child-0 label shows the number
  engine::Label* WinnerAmount = nullptr;
  std::string TorunamentNumberFromWeb;

  // Scene data: the entrants' first names in seating order, the time between two steps (0: the
  // bracket moves only when addPlayernow is called) and the number's address (empty: the one in
  // the player record, if any).
  std::array<std::string_view, kEntrants> entrantNames{};
  double stepSeconds = 0;
  std::string numberAddress;
  platform::DownloadLimits numberLimits = kNumberLimits;

  // The next step: seat the next entrant, decide the next match, or decide the final. Once the
  // final is decided nothing changes any more.
  void addPlayernow();
  bool finalDecided() const { return finalDecided_; }
  // The tournament number in a downloaded body: its digits with the surrounding white space
  // trimmed; nothing when anything else is there.
  static std::optional<std::string> NumberFrom(std::string_view body);

 protected:
  void OnEnable() override;
  void Start() override;

 private:
  std::array<TournamentPlayerData*, 7> Boxes() const;
  bool SeatNextEntrant();
  bool DecideNextMatch();
  void DecideFinal();
  TournamentPlayerData::Seat DrawWinner() const;
  void RequestNumber();
  void TakeNumber(const platform::DownloadResult& result);
  engine::Routine Pace();

  bool finalDecided_ = false;
};
