// The die's rolling animation.
#include "match/DiceAnimationTrigger.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/OfflineGameController.h"
#include "record/PrefKeys.h"

namespace {

constexpr double kFaceSeconds = 0.06;
// The faces flip in a fixed tumbling order: drawing them at random would spend the engine's
// random numbers on looks, and the throws would then depend on the frame rate.
constexpr int kTumble[] = {0, 3, 1, 5, 2, 4};

}  // namespace

void DiceAnimationTrigger::Awake() {
  animator = gameObject().GetComponent<engine::Animator>();
  if (!MyDice || !offlinegameecontroller) return;
  const int skin = record::Get(engine::Engine::Get().prefs(), record::kDiceNum);
  if (skin < 1 || skin > OfflineGameController::kDiceSkins) return;
  Roll(skin);
  if (engine::Image* face = offlinegameecontroller->DiceFaceImage[0])
    face->SetSprite(offlinegameecontroller->DiceMainFace[skin - 1]);
}

void DiceAnimationTrigger::Roll(int skin) {
  skin_ = skin;
  untilNextFace_ = 0;
  if (animator) animator->Play(fmt::format("Anim {}", skin));
}

void DiceAnimationTrigger::Update() {
  if (!offlinegameecontroller || skin_ < 1 || skin_ > OfflineGameController::kDiceSkins) return;
  untilNextFace_ -= engine::Engine::Get().time.deltaTime();
  if (untilNextFace_ > 0) return;
  untilNextFace_ = kFaceSeconds;
  tumble_ = (tumble_ + 1) % std::size(kTumble);
  if (auto* picture = gameObject().GetComponent<engine::Image>())
    picture->SetSprite(offlinegameecontroller->DiceFaces[skin_ - 1][kTumble[tumble_]]);
}
