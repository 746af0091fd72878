// The replays list of the menu: the last finished matches, newest first, each told by when it
// was played, its kind, its players and its winner. Tapping one replays it on the match screen;
// a damaged one says so and is not played. A missing or damaged replays file leaves a message
// and an empty list.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Label.h"
#include "engine/ScrollArea.h"
#include "menu/ScrollRows.h"
#include "record/MatchSession.h"
#include "replays/MatchNames.h"
#include "replays/SavedMatch.h"

namespace replays {

class ReplaysScreen : public engine::Component {
 public:
  static constexpr std::string_view kDamagedEntry = "This replay is damaged and cannot be played";

  // Set in the scene.
  engine::ScrollArea* list = nullptr;
  engine::Label* message = nullptr;
  OpponentNames names;
  // The scene's way to the match screen, once the session holds the replay.
  std::function<void()> openMatch;

  // Reads the replays file again and rebuilds the rows.
  void Refresh();
  // Replays the match of row `row` (0 is the newest).
  void Watch(size_t row);
  size_t rows() const { return entries_.size(); }
  bool damaged(size_t row) const { return !entries_.at(row).reading.match; }

  // The session of a replay of `match`: the match's figures, and the match itself with the
  // opponent's record values it read.
  static void HandToSession(const SavedMatch& match, std::string text,
                            record::MatchSession& session);

 protected:
  void OnEnable() override { Refresh(); }

 private:
  struct Entry {
    std::string text;
    SavedMatchReading reading;
  };
  void AddRow(size_t index, const Entry& entry);

  std::vector<Entry> entries_;
  std::optional<menu::ScrollRows> rows_;
};

}  // namespace replays
