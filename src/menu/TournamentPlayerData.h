// One match box of the tournament bracket: two slots, each with a picture, a badge, a name, a
// rank and a won marker (and, in a quarter-final, a searching marker), under a status line.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

// Who sits in a slot, as its box shows them.
struct TournamentEntrant {
  engine::SpritePtr picture;
  engine::SpritePtr badge;
  std::string name;
  std::string rank;
};

class TournamentPlayerData : public engine::Component {
 public:
  enum class State { Searching, InProgress, Waiting };
  enum class Seat { First, Second };

  engine::Label* GameStatus = nullptr;
  engine::Label* FirstPlayerName = nullptr;
  engine::Label* SecondPlayerName = nullptr;
  engine::Image* FirstPlayerBadge = nullptr;
  engine::Image* SecondPlayerBadge = nullptr;
  engine::Image* FirstPlayerProfile = nullptr;
  engine::Image* SecondPlayerProfile = nullptr;
  engine::GameObject* FirstPlayerWon = nullptr;
  engine::GameObject* SecondPlayerWon = nullptr;
  engine::GameObject* FirstPlayerRank = nullptr;
  engine::GameObject* SecondPlayerRank = nullptr;
  engine::GameObject* FirstPlayerSearching = nullptr;
  engine::GameObject* SecondPlayerSearching = nullptr;
  bool IsFirstPlayerAssigned = false;
  bool IsSecondPlayerAssigned = false;
  bool IsQuarterfinal = false;
  State _state = State::Waiting;

  // Puts `entrant` in a slot and marks it filled; `status` becomes the box's status line.
  void SeatEntrant(Seat seat, const TournamentEntrant& entrant, const std::string& status);
  // Who the slot shows now.
  TournamentEntrant Entrant(Seat seat) const;
  // The slot's entrant won: its marker shows and the box is finished.
  void DeclareWinner(Seat seat);
  void SetStatus(const std::string& status);
  bool IsFilled(Seat seat) const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  struct Slot {
    engine::Label* name;
    engine::Image* badge;
    engine::Image* profile;
    engine::GameObject* won;
    engine::GameObject* rank;
    engine::GameObject* searching;
  };
  Slot SlotOf(Seat seat) const;
  void LookUp();
  void ShowState();
};
