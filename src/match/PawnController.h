// One pawn in the scene: its path of squares, its markers, and the move that plays it with the
// current throw. The rules decide the move; this component shows it: the walk square by square
// with its step sounds, the slide beside pawns already there, the captured pawn's walk home.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Geometry.h"
#include "engine/Image.h"
#include "match/rules/PawnMove.h"

class AudioManager;
class GameGuiControllerOffline;
class OfflineGameController;
class PathObject;

class PawnController : public engine::Component {
 public:
  std::vector<PathObject*> Path;  // 57 squares, start square first, end square last
  engine::Vec2 initialposition;
  engine::Vec2 Destination;
  int PawnIndexNum = 0;
  std::string Pawncolor;
  std::vector<engine::Vec2> waypoints;
  OfflineGameController* offlinegamecontroller = nullptr;
  GameGuiControllerOffline* _gameGuiControllerOffline = nullptr;
  AudioManager* audiomanager = nullptr;
  engine::GameObject* highlightMarker = nullptr;
  engine::GameObject* captureMarker = nullptr;

  // The rule state of this pawn, read from the match.
  bool ishome() const;
  int TotalStepsCount() const;
  bool canmove() const;
  bool Winner() const;
  int ReturnPathIndex() const;

  // Plays this pawn with the current throw; a pawn that may not move ignores the call.
  void MakePawnMove();
  // Puts the pawn on its square at once, `place` pawns having arrived there before it: a resumed
  // match shows its pawns where they stood.
  void StandAt(int place);
  // Shows a move the rules have made for this pawn.
  void ShowMove(const rules::MoveResult& move);
  // Plays the step sound `steps` times across the walk; values outside 1..6 play nothing.
  engine::Routine MakePawnStepsSound(int steps);
  // Walks a captured pawn back to its yard along `waypoint`, then hides its capture marker.
  engine::Routine Killpawnandmoveit(PawnController* obj, std::vector<engine::Vec2> waypoint);
  // Puts the local player's gallery picture on `image`, when there is one.
  void setProfilePic(engine::Image& image);
  // Reads a picture file; nothing when the path is empty or the file is missing.
  static engine::SpritePtr LoadSprite(const std::string& path, engine::Image* image = nullptr);

 protected:
  void Start() override;

 private:
  void ShowLeavingYard(const rules::MoveResult& move);
  void ShowWalk(const rules::MoveResult& move);
  void ShowCapture(const rules::MoveResult& move);
  engine::Vec2 StackedPosition(const PathObject& square, int pawnsAlready) const;
};
