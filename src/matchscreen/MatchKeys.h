// The match's keys for the seats played at this screen: Space throws the die when it is such a
// seat's throw, the number keys 1-4 play the first to fourth highlighted pawn (in reading order),
// P pauses as the back key does. While pawns are offered, the keyboard's focus ring walks only
// them and starts on the pawn Enter would move; at such a seat's throw it starts on its die, and
// the board's other pawns are never in its way. Keys typed into a text field never get here.
#pragma once

#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Selectable.h"

class AudioManager;
class GameGuiControllerOffline;
class OfflineGameController;

class MatchKeys : public engine::Component {
 public:
  // Found in the scene at start when not set.
  OfflineGameController* offlineGameController = nullptr;
  GameGuiControllerOffline* gameGui = nullptr;
  AudioManager* audiomanager = nullptr;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The seat to act is a person at this screen, not the computer or the online opponent.
  bool SeatToActPlaysHere() const;
  engine::Button* DieToThrow() const;
  // The highlighted pawns of the seat to act that may move, in reading order.
  std::vector<engine::Button*> OfferedPawns() const;
  void KeepOnlyOffered(std::vector<engine::Selectable*>& order) const;
  void PlayPawn(size_t number);
  void FollowTheTurn();

  const engine::Selectable* lastTarget_ = nullptr;
};
