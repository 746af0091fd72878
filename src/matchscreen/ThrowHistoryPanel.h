// The throw history of a match: a panel listing the match's throws, newest first, each with its
// seat, face, the pawn it moved and where it came from (the die's n-th throw, or forced by a
// script), over a count of every face per seat and for the match. It reads the match's own
// record of throws, never the screen. It also writes the die seed's fingerprint wherever the
// scene shows it from the start, and the seed itself once the match is over, so anyone can
// check the throws with `pawnvale-sim --verify SEED`. Its button and the H key (when no text
// field has the keyboard) open and close it; the back key closes it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "match/rules/Board.h"

class OfflineGameController;

class ThrowHistoryPanel : public engine::Component {
 public:
  static constexpr int kFaces = 6;
  static constexpr float kRowHeight = 76;

  // One line of the face-count table: a seat (or the whole match), then faces 1..6 and the total.
  struct CountRow {
    engine::GameObject* row = nullptr;
    std::array<engine::Label*, kFaces> faces{};
    engine::Label* total = nullptr;
  };

  // Set in the scene.
  OfflineGameController* match = nullptr;
  engine::GameObject* panel = nullptr;
  engine::Label* fingerprintLine = nullptr;
  engine::Label* seedLine = nullptr;
  std::array<CountRow, rules::kSeats> seatCounts{};  // seat n at n-1
  CountRow matchCounts;
  // The count rows of the seats in play and the match's stack from `countTop`, `countStep` apart.
  float countTop = 0;
  float countStep = 0;
  engine::GameObject* list = nullptr;       // the scrolling content the throw rows go in
  engine::GameObject* emptyNote = nullptr;  // shown before the first throw
  // The list's title sits on the line after the counts and the list fills the rest down to
  // `listBottom`, so fewer seats leave no gap.
  engine::GameObject* listTitle = nullptr;
  float listBottom = 0;
  // The button sits under the pause button when seat 2 is in play, else where seat 2 would be.
  engine::GameObject* button = nullptr;
  engine::Vec2 buttonBelowPause;
  engine::Vec2 buttonBesidePause;
  std::array<std::string, kFaces> facePictures;
  // Other places that show the fingerprint from the start (the pause panel), and the seed once
  // the match is over (the finish panels).
  std::vector<engine::Label*> fingerprintLabels;
  std::vector<engine::Label*> seedLabels;

  void Open();
  void Close();
  void Toggle();
  bool IsOpen() const;

  // The rows and counts as the match's record has them now.
  void Refresh();

  // "Yellow", "Green", "Red" or "Blue" for seat 1..4.
  static std::string SeatName(int seat);

 protected:
  void Update() override;

 private:
  struct ThrowRow {
    engine::GameObject* row = nullptr;
    engine::Label* number = nullptr;
    engine::Image* seatDot = nullptr;
    engine::Label* seat = nullptr;
    engine::Image* face = nullptr;
    engine::Label* pawn = nullptr;
    engine::Label* source = nullptr;
  };

  bool HistoryKeyPressed() const;
  void PlaceButton();
  void ShowSeedTexts();
  void FillCounts();
  void StackCountRows();
  void FitList(float nextLine);
  void FillRows();
  ThrowRow& RowAt(size_t index);

  std::vector<ThrowRow> rows_;
  size_t shownThrows_ = 0;
  int shownLastPawn_ = -1;
  uint64_t shownSeed_ = 0;
  bool seedShown_ = false;
  bool fingerprintShown_ = false;
  bool buttonPlaced_ = false;
};
