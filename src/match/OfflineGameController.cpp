// The match controller: seating, turn cycle, timer, computer play and auto-play.
#include "match/OfflineGameController.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

#include "effects/AudioManager.h"
#include "effects/DeviceVibration.h"
#include "engine/Engine.h"
#include "match/DiceAnimationTrigger.h"
#include "match/KeptMatch.h"
#include "match/PawnController.h"
#include "match/rules/MovePriority.h"
#include "match/rules/TurnCycle.h"
#include "record/MatchSession.h"
#include "record/PrefKeys.h"

namespace {

constexpr double kResultDisplaySeconds = 0.45;
constexpr double kTurnPassSeconds = 0.5;
constexpr double kAutoPlayDelay = 0.25;
// The ring drains in the time 286 frames of 1/60 s take, whatever the frame rate.
constexpr double kTurnTimerSeconds = 286.0 / 60.0;
constexpr float kBotThrowMin = 0.4f, kBotThrowMax = 1.5f;
constexpr float kOpponentThrowMin = 0.5f, kOpponentThrowMax = 5.0f;
constexpr float kOpponentDecisionMin = 0.5f, kOpponentDecisionMax = 4.0f;
constexpr int kSimulatedSeat = 3;

float RandomSeconds(float min, float max) { return engine::Engine::Get().random.Range(min, max); }

bool ValidSkin(int skin) { return skin >= 1 && skin <= OfflineGameController::kDiceSkins; }

// A number read from the record or the session picks an entry of a scene list; one outside the
// list (an older version's value, a hand-edited record) picks the first entry.
size_t ListIndex(int number, size_t size) {
  return number >= 0 && static_cast<size_t>(number) < size ? static_cast<size_t>(number) : 0;
}

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// The seat that acted before `seat` in turn order.
int PreviousSeat(int TotalPlayers, int seat) {
  int previous = seat;
  while (rules::MatchState::NextSeat(TotalPlayers, previous) != seat)
    previous = rules::MatchState::NextSeat(TotalPlayers, previous);
  return previous;
}

}  // namespace

void OfflineGameController::Start() {
  // Drawn first, so a run's seed fixes every match's die however the match is dressed.
  seed_ = engine::Engine::Get().random.Generator()();
  die_.Seed(seed_);
  spdlog::info("match starts with die seed {} (fingerprint {})", seed_, fingerprint());
  if (!audiomanager) audiomanager = engine::Engine::Get().scenes.FindObjectOfType<AudioManager>();
  if (myPlayerName) myPlayerName->text = record::Get(engine::Prefs(), record::kPlayerName);
  rand = engine::Engine::Get().random.Range(1, kDiceSkins);
  ReadSession();
  const bool resumed = ResumeKeptMatch();
  KeepProgress();
  ApplyDiceSkins();
  DressOpponent();
  if (resumed) {
    ShowResumedMatch();
  } else {
    startGame();
  }
}

// The menu asked for the kept match: the die, the state and the history go on from its last
// throw. One that cannot be resumed after all leaves the fresh match in place.
bool OfflineGameController::ResumeKeptMatch() {
  record::MatchSession& session = record::Session();
  if (!session.resumeKept) return false;
  session.resumeKept = false;
  std::optional<ResumableMatch> kept = KeptMatch(engine::Prefs()).Load();
  if (!kept) return false;
  if (kept->tape.players != TotalPlayers) {
    spdlog::warn("the kept match has {} players, the session {}; starting afresh",
                 kept->tape.players, TotalPlayers);
    return false;
  }
  seed_ = kept->tape.seed;
  die_ = kept->replayed.die;
  state_ = kept->replayed.state;
  history_ = std::move(kept->replayed.history);
  spdlog::info("match resumes after {} throws with die seed {}", throws(), seed_);
  return true;
}

void OfflineGameController::ShowResumedMatch() {
  ApplySeatVisibility();
  PlacePawns();
  ShowLastFaces();
  ChangePawnSortOrder();
  if (state_.phase == rules::Phase::kAwaitMove) {
    ShowPendingThrow();
  } else {
    startGame();
  }
}

// The throw the match stopped on waits for its move: the offered pawns marked, the die not to
// be tapped again, and the computer choosing at once, as after the throw's result display.
void OfflineGameController::ShowPendingThrow() {
  const int seat = state_.PlayerTurnNum;
  ShowTurn(seat);
  if (Dice[seat - 1]) Dice[seat - 1]->interactable = false;
  SetActive(TurnMarkers[seat - 1], false);
  ShowMarkers();
  if (ComputerSeat(seat)) PlayByPriority(seat);
}

// Each seat's die shows the face it threw last, as when the match stopped. A kept match is never
// online, so every seat throws the player's own skin.
void OfflineGameController::ShowLastFaces() {
  const int skin = SkinOfSeatToAct();
  if (!ValidSkin(skin)) return;
  std::array<bool, rules::kSeats> shown{};
  for (auto played = history_.rbegin(); played != history_.rend(); ++played) {
    if (std::exchange(shown[played->seat - 1], true)) continue;
    if (engine::Image* face = DiceFaceImage[played->seat - 1])
      face->SetSprite(DiceFaces[skin - 1][played->face - 1]);
  }
}

// Each pawn out of its yard stands on its square, beside those that arrived there before it.
void OfflineGameController::PlacePawns() {
  for (int square = 0; square < rules::kSquares; ++square) {
    const rules::SquareRecord onIt = state_.Square(square);
    for (int place = 0; place < onIt.pawnsOnIt; ++place)
      if (PawnController* pawn = PawnByIndex(onIt.PawnIndexes[place])) pawn->StandAt(place);
  }
}

rules::MatchTape OfflineGameController::Tape() const {
  rules::MatchTape tape{.players = TotalPlayers, .seed = seed_, .throws = history_};
  const record::MatchSession& session = record::Session();
  if (isbot) {
    tape.mode = isOnlinneMode ? rules::MatchMode::kOnline : rules::MatchMode::kComputer;
    tape.opponent = isOnlinneMode ? record::Get(engine::Prefs(), record::kOnlinePlayerNum)
                                  : session.botSelectedNum;
    tape.bet = session.betamount;
  }
  for (int seat = 1; seat <= rules::kSeats; ++seat)
    if (state_.SeatInPlay(seat) && ComputerSeat(seat)) tape.computerSeats.push_back(seat);
  return tape;
}

bool OfflineGameController::KeptAfterMoves() const {
  return !isOnlinneMode && !abandoned_ && state_.winner == 0 && !MatchFinished();
}

void OfflineGameController::Abandon() {
  abandoned_ = true;
  if (!KeptMatch(engine::Prefs()).Forget()) spdlog::warn("the kept match could not be forgotten");
}

void OfflineGameController::KeepProgress() {
  if (KeptAfterMoves() && !KeptMatch(engine::Prefs()).Keep(Tape()))
    spdlog::warn("the match could not be kept after throw {}", throws());
}

void OfflineGameController::ReadSession() {
  const record::MatchSession& session = record::Session();
  const int playercount = session.playercount;
  isbot = session.isbot;
  isOnlinneMode = session.isOnlinneMode;
  TotalPlayers = playercount;
  if (!rules::MatchState::New(TotalPlayers)) {
    spdlog::warn("match session asks for {} players; playing a two-player match", playercount);
    TotalPlayers = 2;
  }
  state_ = *rules::MatchState::New(TotalPlayers);
}

bool OfflineGameController::MatchFinished() const {
  return matchEnded_ || record::Session().GameFinished;
}

bool OfflineGameController::SimulatedSeat(int seat) const {
  return isbot && isOnlinneMode && seat == kSimulatedSeat;
}

bool OfflineGameController::ComputerSeat(int seat) const {
  if (SimulatedSeat(seat)) return false;
  return allSeatsComputer || (isbot && !isOnlinneMode && seat == kSimulatedSeat);
}

OfflineGameController::SeatPawns& OfflineGameController::PawnsOf(int seat) {
  std::array<SeatPawns*, rules::kSeats> seats = {&Pawn_1, &Pawn_2, &Pawn_3, &Pawn_4};
  return *seats[seat - 1];
}

PawnController* OfflineGameController::PawnByIndex(int pawnIndexNum) {
  return PawnsOf(rules::SeatOf(pawnIndexNum))[rules::PawnOf(pawnIndexNum)];
}

void OfflineGameController::startGame() {
  if (MatchFinished()) return;
  ApplySeatVisibility();
  ShowTurn(state_.PlayerTurnNum);
  StartSeatPlay(state_.PlayerTurnNum);
}

void OfflineGameController::ApplySeatVisibility() {
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    const bool inPlay = state_.SeatInPlay(seat);
    SetActive(Players[seat - 1], inPlay);
    SetActive(Playersprofilebtns[seat - 1], inPlay);
    for (PawnController* pawn : PawnsOf(seat))
      if (pawn) pawn->gameObject().SetActive(inPlay);
  }
}

// The seat to act gets its die (when a person plays it), loses its overlay and shows its turn
// marker; the seat that acted before it gets the opposite.
void OfflineGameController::ShowTurn(int seat) {
  const int previous = PreviousSeat(TotalPlayers, seat);
  if (previous != seat) {
    if (Dice[previous - 1]) Dice[previous - 1]->interactable = false;
    SetActive(NotInteractable[previous - 1], true);
    SetActive(TurnMarkers[previous - 1], false);
  }
  if (Dice[seat - 1]) Dice[seat - 1]->interactable = !ComputerSeat(seat) && !SimulatedSeat(seat);
  SetActive(NotInteractable[seat - 1], false);
  SetActive(TurnMarkers[seat - 1], true);
  if (audiomanager) audiomanager->TurnChange();
  const bool vibrates = seat == 1 || seat == 2;
  if (vibrates) effects::TapVibration();
}

void OfflineGameController::StartSeatPlay(int seat) {
  if (ComputerSeat(seat)) {
    botThrow_ = StartCoroutine(BotDiceRoll(seat - 1));
  } else if (SimulatedSeat(seat)) {
    ResetTimerRings();
    StartTimer();
    StartCoroutine(OnlinePlayerDiceRoll(seat - 1));
  } else if (isbot && isOnlinneMode && seat == 1) {
    if (MyAutoPlaybool) {
      autoPlaySwitch_ = StartCoroutine(AutoPlayAfter(kAutoPlayDelay));
    } else {
      ResetTimerRings();
      StartTimer();
    }
  }
}

engine::Routine OfflineGameController::BotDiceRoll(int val) {
  co_await engine::WaitForSeconds{RandomSeconds(kBotThrowMin, kBotThrowMax)};
  RollDice(val);
}

engine::Routine OfflineGameController::OnlinePlayerDiceRoll(int val) {
  if (MatchFinished()) co_return;
  co_await engine::WaitForSeconds{RandomSeconds(kOpponentThrowMin, kOpponentThrowMax)};
  RollDice(val);
}

int OfflineGameController::SkinOfSeatToAct() const {
  if (state_.PlayerTurnNum == 1 || !isOnlinneMode)
    return record::Get(engine::Prefs(), record::kDiceNum);
  return rand;
}

void OfflineGameController::RollDice(int val) {
  if (val < 0 || val >= rules::kSeats) return;
  const int seat = val + 1;
  if (!rules::CanThrow(state_, seat)) return;
  DisableAllTimers();
  StopAllCoroutines();
  timer_ = 0;

  if (Dice[val]) Dice[val]->interactable = false;
  record::Set(engine::Prefs(), record::kPlayerdicenum, val);
  if (DiceFaceImage[val]) DiceFaceImage[val]->gameObject().SetActive(false);
  SetActive(TurnMarkers[val], false);
  const int skin = SkinOfSeatToAct();
  if (engine::GameObject* roll = DiceRollAnimations[val]) {
    roll->SetActive(true);
    auto* trigger = roll->GetComponent<DiceAnimationTrigger>();
    if (trigger && ValidSkin(skin)) trigger->Roll(skin);
  }

  ThrowDie(seat);
  if (audiomanager) audiomanager->DiceRoll();
  StartCoroutine(ShowThrowResult(val, skin));
}

bool OfflineGameController::ThrowDie(int seat) {
  if (!rules::CanThrow(state_, seat)) return false;
  const bool forced = !forcedFaces_.empty();
  const int face = NextFace();
  const bool thrown = rules::Throw(state_, seat, face);
  if (!thrown) return false;
  history_.push_back({.seat = seat, .face = face, .forced = forced});
  KeepProgress();
  return true;
}

int OfflineGameController::NextFace() {
  if (forcedFaces_.empty()) return die_.Throw();
  const int face = forcedFaces_.front();
  forcedFaces_.pop_front();
  return face;
}

bool OfflineGameController::ForceNextThrows(const std::vector<int>& faces) {
  if (std::any_of(faces.begin(), faces.end(), [](int face) { return face < 1 || face > 6; }))
    return false;
  forcedFaces_.insert(forcedFaces_.end(), faces.begin(), faces.end());
  spdlog::info("the next {} throws are forced: {}", faces.size(), fmt::join(faces, " "));
  return true;
}

bool OfflineGameController::throwsForced() const {
  return std::any_of(history_.begin(), history_.end(),
                     [](const rules::PlayedThrow& played) { return played.forced; });
}

rules::MoveResult OfflineGameController::MovePawn(int pawnIndexNum) {
  if (MatchFinished()) return {};
  const rules::MoveResult move = rules::MakePawnMove(state_, pawnIndexNum);
  RecordMove(move);
  return move;
}

// The winning move is not kept: the match is decided, and its end forgets the kept copy.
void OfflineGameController::RecordMove(const rules::MoveResult& move) {
  if (!move.moved || history_.empty()) return;
  history_.back().pawn = move.pawn;
  KeepProgress();
}

engine::Routine OfflineGameController::ShowThrowResult(int val, int skin) {
  co_await engine::WaitForSeconds{kResultDisplaySeconds};
  SetActive(DiceRollAnimations[val], false);
  if (engine::Image* face = DiceFaceImage[val]) {
    face->gameObject().SetActive(true);
    if (ValidSkin(skin) && state_.steps >= 1)
      face->SetSprite(DiceFaces[skin - 1][state_.steps - 1]);
  }
  HightlightPawn();
}

void OfflineGameController::HightlightPawn() {
  // A throw that was already on its way when an online match ended rolls, but nothing moves.
  if (MatchFinished()) return;
  const int seat = state_.PlayerTurnNum;
  const rules::OfferResult offer = rules::HightlightPawn(state_);
  RecordMove(offer.move);
  ShowMarkers();
  if (offer.move.moved)
    PawnByIndex(rules::PawnIndexNum(seat, offer.move.pawn))->ShowMove(offer.move);
  if (offer.outcome == rules::OfferOutcome::kPassTurn ||
      offer.outcome == rules::OfferOutcome::kForfeit)
    StartCoroutine(changeTurnDelay());
  if (!offer.handOver) return;
  if (ComputerSeat(seat)) PlayByPriority(seat);
  if (SimulatedSeat(seat)) StartCoroutine(computerDesicions());
  autoPlayStep_ = StartCoroutine(AutoPlayStepAfter(kAutoPlayDelay));
}

engine::Routine OfflineGameController::changeTurnDelay() {
  co_await engine::WaitForSeconds{kTurnPassSeconds};
  if (MatchFinished() || state_.phase != rules::Phase::kTurnPassPending) co_return;
  rules::PassTurn(state_);
  ChangePawnSortOrder();
  startGame();
}

void OfflineGameController::offpawnifcantmove(int val) {
  rules::offpawnifcantmove(state_, val);
  ShowMarkers();
}

void OfflineGameController::UnHightlight() {
  rules::UnHightlight(state_);
  ShowMarkers();
}

void OfflineGameController::ShowMarkers() {
  for (int index = 0; index < rules::kPawns; ++index) {
    PawnController* pawn = PawnByIndex(index);
    if (pawn && pawn->highlightMarker)
      pawn->highlightMarker->SetActive(state_.Pawn(index).highlighted);
  }
}

// Each seat's pawns share one layer of the board, so raising that layer draws the seat to act
// on top of everyone on a shared square.
void OfflineGameController::ChangePawnSortOrder() {
  PawnController* pawn = PawnsOf(state_.PlayerTurnNum)[0];
  if (engine::GameObject* layer = pawn ? pawn->gameObject().parent() : nullptr)
    layer->SetAsLastSibling();
}

void OfflineGameController::EnableDieAfterMove() {
  const int seat = state_.PlayerTurnNum;
  if (MatchFinished() || !rules::CanThrow(state_, seat) || SimulatedSeat(seat)) return;
  if (ComputerSeat(seat)) {
    // A capture or an arrival in a local match starts no new turn; the computer still throws.
    if (!IsRunning(botThrow_)) botThrow_ = StartCoroutine(BotDiceRoll(seat - 1));
    return;
  }
  if (engine::Button* die = Dice[seat - 1]) die->interactable = true;
}

// The turn cycle stops with the match: no timer, throw, decision or auto-play goes on behind
// the finish, and no die or pawn answers a tap.
void OfflineGameController::EndMatch(int seat) {
  if (isbot && isOnlinneMode) {
    record::Session().GameFinished = true;
  }
  matchEnded_ = true;
  StopAllCoroutines();
  DisableAllTimers();
  for (engine::Button* die : Dice)
    if (die) die->interactable = false;
  for (engine::GameObject* marker : TurnMarkers) SetActive(marker, false);
  for (int index = 0; index < rules::kPawns; ++index) {
    PawnController* pawn = PawnByIndex(index);
    if (!pawn) continue;
    if (auto* button = pawn->gameObject().GetComponent<engine::Button>())
      button->interactable = false;
  }
  spdlog::info("seat {} has won after {} throws", seat, throws());
  onMatchEnd.Invoke(seat);
}

void OfflineGameController::StartTimer() {
  StopCoroutine(timer_);
  timer_ = StartCoroutine(RunTurnTimer());
}

engine::Routine OfflineGameController::RunTurnTimer() {
  turn = state_.PlayerTurnNum - 1;
  engine::Image* ring = Timers[turn];
  if (!ring) co_return;
  ring->gameObject().SetActive(true);
  ring->fillAmount = 1;
  double elapsed = 0;
  while (ring->fillAmount > 0) {
    co_await engine::NextFrame{};
    elapsed += engine::Engine::Get().time.deltaTime();
    ring->fillAmount = static_cast<float>(std::max(0.0, 1 - elapsed / kTurnTimerSeconds));
  }
  rules::ClearSixCounts(state_);
  if (turn == 0) autoPlaySwitch_ = StartCoroutine(AutoPlayAfter(kAutoPlayDelay));
}

void OfflineGameController::DisableAllTimers() {
  for (engine::Image* ring : Timers)
    if (ring) ring->gameObject().SetActive(false);
}

void OfflineGameController::ResetTimerRings() {
  for (engine::Image* ring : Timers) {
    if (!ring) continue;
    ring->gameObject().SetActive(false);
    ring->fillAmount = 1;
  }
}

engine::Routine OfflineGameController::computerDesicions() {
  co_await engine::WaitForSeconds{RandomSeconds(kOpponentDecisionMin, kOpponentDecisionMax)};
  PlayByPriority(kSimulatedSeat);
}

void OfflineGameController::PlayByPriority(int seat) {
  if (const int pawn = rules::ChoosePawnByPriority(state_, seat); pawn != rules::kNoPawn)
    PawnsOf(seat)[pawn]->MakePawnMove();
}

engine::Routine OfflineGameController::AutoPlayAfter(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  MyAutoPlayOnline();
}

engine::Routine OfflineGameController::AutoPlayStepAfter(double seconds) {
  co_await engine::WaitForSeconds{seconds};
  myautoplay();
}

void OfflineGameController::MyAutoPlayOnline() {
  MyAutoPlaybool = true;
  SetActive(AutoPlayPanel, true);
  RollDice(0);
}

// Switching off also cancels an auto-play throw or step already on its way, which would
// otherwise switch auto-play straight back on.
void OfflineGameController::DisableMyAutoPlay() {
  StopCoroutine(autoPlaySwitch_);
  StopCoroutine(autoPlayStep_);
  MyAutoPlaybool = false;
  SetActive(AutoPlayPanel, false);
}

void OfflineGameController::myautoplay() {
  if (TotalPlayers == 2 && isbot && isOnlinneMode && state_.PlayerTurnNum == 1 && MyAutoPlaybool)
    PlayByPriority(1);
}

void OfflineGameController::ApplyDiceSkins() {
  const int own = record::Get(engine::Prefs(), record::kDiceNum);
  if (!ValidSkin(own)) spdlog::warn("DiceNum {} is no dice skin; the dice keep their faces", own);
  for (int seat = 1; seat <= rules::kSeats; ++seat) {
    engine::Image* face = DiceFaceImage[seat - 1];
    const int skin = SimulatedSeat(seat) ? rand : own;
    if (face && ValidSkin(skin)) face->SetSprite(DiceMainFace[skin - 1]);
  }
}

void OfflineGameController::DressOpponent() {
  const bool chat = isbot && isOnlinneMode;
  SetActive(Textchatbtn, chat);
  SetActive(emogjchatbtn, chat);
  if (!isbot) {
    // Players on the far side of the device read their names the right way up.
    for (engine::Component* turned : std::initializer_list<engine::Component*>{
             Player2Avatar, Player3Avatar, Player2Name, Player3Name})
      if (turned) turned->gameObject().rect().localRotation = 180;
    return;
  }
  if (botPic) botPic->SetSprite(OpponentPicture());
  if (botPlayerName) botPlayerName->text = OpponentName();
}

size_t OfflineGameController::OpponentEntry() const {
  if (isOnlinneMode)
    return ListIndex(record::Get(engine::Prefs(), record::kOnlinePlayerNum),
                     OtherPlayerName.size());
  return ListIndex(record::Session().botSelectedNum - 1, botnames.size());
}

std::string OfflineGameController::OpponentName() const {
  if (!isbot) return "";
  const std::vector<std::string>& names = isOnlinneMode ? OtherPlayerName : botnames;
  const size_t entry = OpponentEntry();
  return entry < names.size() ? names[entry] : "";
}

std::string OfflineGameController::OpponentPicture() const {
  if (!isbot) return "";
  const size_t entry = OpponentEntry();
  if (isOnlinneMode) return fmt::format("Profile_images/{}", entry);
  return entry < botpics.size() ? botpics[entry] : "";
}
