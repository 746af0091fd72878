// One board square in the scene: where it is drawn, and its record read from the match rules, so
// the scene and the rules never disagree about who stands on it.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Geometry.h"
#include "match/rules/SquareRecord.h"

class OfflineGameController;

class PathObject : public engine::Component {
 public:
  OfflineGameController* controller = nullptr;
  int square = 0;  // the rules' square number
  bool ProtectedPlace = false;
  bool EndPoint = false;

  int pawnsOnIt() const { return Record().pawnsOnIt; }
  std::vector<int> PawnIndexes() const;
  std::vector<std::string> PawnColor() const;
  // The square's own position among the pawns (the anchored position pawns are sent to).
  engine::Vec2 Position() const;

 private:
  rules::SquareRecord Record() const;
};
