/*
 * Fills the card's figures once in Start, then keeps redrawing a random player count. Later
 * showings restart that counter from OnEnable, which relies on the labels Start has found.
 */
#include "menu/TournamentButton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/Toast.h"
#include "record/NumberFormat.h"

namespace {
// Positions among the card's children, so reordering them in the scene means changing these.
constexpr size_t kPrizeChild = 3;
constexpr size_t kPlayersChild = 6;
constexpr size_t kEntryFeesChild = 8;
}  // namespace

engine::Label* TournamentButton::LabelAt(size_t child) const {
  engine::GameObject* object = gameObject().Child(child);
  return object ? object->GetComponent<engine::Label>() : nullptr;
}

void TournamentButton::Start() {
  Prize_ = LabelAt(kPrizeChild);
  Players_ = LabelAt(kPlayersChild);
  EntryFees_ = LabelAt(kEntryFeesChild);
  // A total prize of 1000 gives a fee of 125 and a prize of 750. The division drops any remainder
  // before multiplying.
  if (Prize_) Prize_->text = record::WithThousands(Prize());
  if (EntryFees_) EntryFees_->text = record::WithThousands(EntryFee());
  StartCoroutine(PlayersCounter());
}

void TournamentButton::OnEnable() {
  // The first showing counts from Start, once the labels are known.
  if (Players_) StartCoroutine(PlayersCounter());
}

engine::Routine TournamentButton::PlayersCounter() {
  for (;;) {
    // With 10 and 15 the upper bound passed is 14. An empty or reversed range shows MinPlayers
    // without drawing.
    const int players = MaxPlayrs <= MinPlayers
                            ? MinPlayers
                            : engine::Engine::Get().random.Range(MinPlayers, MaxPlayrs - 1);
    if (Players_) Players_->text = std::to_string(players);
    co_await engine::WaitForSeconds{kPlayersSeconds};
  }
}

void TournamentButton::ComingSoonToast() {
  platform::Toast::Show("Coming Soon!!!", 2, platform::Toast::kMiddleCentre);
}
