// The match controller: seats the players from the match session, runs the turn cycle (turn
// start, throw, result display, offer, turn pass), the online turn timer, the computer's and the
// simulated opponent's timed play, and auto-play. The rules' state is private: every throw and
// every move goes through ThrowDie and MovePawn, so the match's history misses nothing. This
// component times the rules, and shows them on the seats' dice, overlays, markers and rings. A
// local or computer match is kept in the store after every throw and move, and the menu can ask
// for it to be resumed from there.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Signal.h"
#include "match/rules/MatchDie.h"
#include "match/rules/MatchState.h"
#include "match/rules/MatchTape.h"
#include "match/rules/Offer.h"
#include "match/rules/PawnMove.h"
#include "match/rules/PlayedThrow.h"

class AudioManager;
class PawnController;

class OfflineGameController : public engine::Component {
 public:
  static constexpr int kDiceSkins = 16;
  using SeatPawns = std::array<PawnController*, rules::kPawnsPerSeat>;
  template <typename T>
  using PerSeat = std::array<T*, rules::kSeats>;

  // Set in the scene.
  SeatPawns Pawn_1{}, Pawn_2{}, Pawn_3{}, Pawn_4{};
  PerSeat<engine::GameObject> Players{};
  PerSeat<engine::GameObject> Playersprofilebtns{};
  PerSeat<engine::Button> Dice{};
  PerSeat<engine::GameObject> NotInteractable{};
  PerSeat<engine::Image> Timers{};
  PerSeat<engine::Image> DiceFaceImage{};
  // Each die's rolling animation and its turn marker, in seat order.
  PerSeat<engine::GameObject> DiceRollAnimations{};
  PerSeat<engine::GameObject> TurnMarkers{};
  engine::Label* myPlayerName = nullptr;
  engine::Image* Player2Avatar = nullptr;
  engine::Image* Player3Avatar = nullptr;
  engine::Label* Player2Name = nullptr;
  engine::Label* Player3Name = nullptr;
  engine::Label* botPlayerName = nullptr;
  engine::Image* botPic = nullptr;
  std::vector<std::string> botpics;  // picture paths for difficulty 1..3
  std::vector<std::string> botnames;
  std::vector<std::string> OtherPlayerName;  // 240 names of simulated opponents
  engine::GameObject* Textchatbtn = nullptr;
  engine::GameObject* emogjchatbtn = nullptr;
  std::array<std::string, kDiceSkins> DiceMainFace;              // resting face of skins 1..16
  std::array<std::array<std::string, 6>, kDiceSkins> DiceFaces;  // faces 1..6 of skins 1..16
  engine::GameObject* AutoPlayPanel = nullptr;
  AudioManager* audiomanager = nullptr;
  // Development and tests: the move priority plays every seat, with the computer's timing.
  bool allSeatsComputer = false;

  // Match state.
  int TotalPlayers = 2;
  bool isbot = false;
  bool isOnlinneMode = false;
  int rand = 1;
  int turn = 0;
  bool MyAutoPlaybool = false;
  // Called with the winning seat when a seat brings its fourth pawn home.
  engine::Signal<int> onMatchEnd;

  void startGame();
  void RollDice(int val);
  engine::Routine changeTurnDelay();
  engine::Routine BotDiceRoll(int val);
  engine::Routine OnlinePlayerDiceRoll(int val);
  void StartTimer();
  void DisableAllTimers();
  void HightlightPawn();
  void offpawnifcantmove(int val);
  void UnHightlight();
  void ChangePawnSortOrder();
  engine::Routine computerDesicions();
  void MyAutoPlayOnline();
  void DisableMyAutoPlay();
  void myautoplay();
  void diceval(int val) { state_.steps = val; }

  const rules::MatchState& state() const { return state_; }
  // Throws the match's die for `seat`: the rules' answer, false (nothing drawn) when the seat
  // may not throw.
  bool ThrowDie(int seat);
  // Plays a pawn with the current throw; nothing moves once the match is finished.
  rules::MoveResult MovePawn(int pawnIndexNum);
  // Every throw of this match in order, with the pawn each one moved.
  const std::vector<rules::PlayedThrow>& history() const { return history_; }
  int throws() const { return static_cast<int>(history_.size()); }
  // The die's seed, drawn from the engine's generator when the match starts.
  uint64_t seed() const { return seed_; }
  // The seed's short SHA-256 fingerprint, shown from the start so the dice are seen to be fixed.
  std::string fingerprint() const { return rules::SeedFingerprint(seed_); }
  // The die as it stands, drawn as often as the match has thrown without a forced face.
  const rules::MatchDie& die() const { return die_; }
  // Scripts and tests only: the next throws show `faces` in order, then the die draws again.
  // Refused (false, nothing queued) when a face is outside 1..6.
  bool ForceNextThrows(const std::vector<int>& faces);
  // Some throw of this match was set by a script or a test.
  bool throwsForced() const;
  // This match as a tape: the session's figures, the die's seed and every throw so far.
  rules::MatchTape Tape() const;
  // A local or computer match still undecided is kept after every throw and move, so that it
  // can be resumed at the next start; an online match never is.
  bool KeptAfterMoves() const;
  // The player restarts or leaves: the kept match is forgotten, and nothing more is kept of this
  // one while the scene changes.
  void Abandon();
  // Tests set up a position to play on from there.
  void SetPosition(const rules::MatchState& position) { state_ = position; }

  SeatPawns& PawnsOf(int seat);
  PawnController* PawnByIndex(int pawnIndexNum);
  // The match has ended (or, online, the session says so): no turn starts, no throws, no moves.
  bool MatchFinished() const;
  // Shows each pawn's highlight marker as the rules have it.
  void ShowMarkers();
  // After a move the seat to act may throw again, when the rules allow a throw: a person with
  // its die, the computer by its timed throw.
  void EnableDieAfterMove();
  void EndMatch(int seat);
  // Seat played by the computer's move priority and timing.
  bool ComputerSeat(int seat) const;
  // Seat played by the simulated opponent of an online match.
  bool SimulatedSeat(int seat) const;
  // The dice skin thrown by the seat to act.
  int SkinOfSeatToAct() const;
  // Seat 3's name and picture: the simulated opponent's in an online match, the computer
  // character's in a computer match; empty in a local match.
  std::string OpponentName() const;
  std::string OpponentPicture() const;

 protected:
  void Start() override;

 private:
  void ReadSession();
  void ApplySeatVisibility();
  void ShowTurn(int seat);
  void StartSeatPlay(int seat);
  void ApplyDiceSkins();
  void DressOpponent();
  void ResetTimerRings();
  void PlayByPriority(int seat);
  engine::Routine ShowThrowResult(int val, int skin);
  engine::Routine RunTurnTimer();
  engine::Routine AutoPlayAfter(double seconds);
  engine::Routine AutoPlayStepAfter(double seconds);
  size_t OpponentEntry() const;
  int NextFace();
  void RecordMove(const rules::MoveResult& move);
  void KeepProgress();
  bool ResumeKeptMatch();
  void ShowResumedMatch();
  void ShowPendingThrow();
  void ShowLastFaces();
  void PlacePawns();

  engine::RoutineId timer_ = 0;
  engine::RoutineId botThrow_ = 0;
  engine::RoutineId autoPlaySwitch_ = 0;
  engine::RoutineId autoPlayStep_ = 0;
  bool matchEnded_ = false;
  bool abandoned_ = false;
  rules::MatchState state_;
  // The die has its own generator, so looks and timings drawn from the engine's never change
  // the throws.
  uint64_t seed_ = 0;
  rules::MatchDie die_;
  std::deque<int> forcedFaces_;
  std::vector<rules::PlayedThrow> history_;
};
