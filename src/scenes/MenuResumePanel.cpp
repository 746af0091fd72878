// The offer of the kept match: a card like the log-out question, over the home screen.
#include "scenes/MenuResumePanel.h"

#include "menu/KeptMatchOffer.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kCard{1000, 720};
constexpr engine::Vec2 kChoiceSize{380, 120};

}  // namespace

// The offer component sits on the canvas and not on the card it controls, so switching the card
// off leaves the component's own object active. It reaches the card, the summary line and the hub
// through the slots filled here.
void AddResumePanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "ResumePanel", "Unfinished match", kCard);
  auto& offer = canvas.AddComponent<KeptMatchOffer>();
  offer.panel = &panel;
  offer.launcher = &hub;
  AddInk(panel, "Line", "Your last match was left unfinished.\nGo on where you left off?", 46,
         {0, 90}, {860, 160});
  offer.summary = &AddInk(panel, "Summary", "", 40, {0, -40}, {860, 70});
  // MakePopUp is not called for this card, so the two buttons built here are the answers it
  // offers: resume or discard.
  AddSmallButton(panel, "ResumeButton", "Resume match", {-210, -210}, kChoiceSize,
                 [&offer] { offer.ResumeMatch(); });
  AddSmallButton(panel, "DiscardButton", "Discard", {210, -210}, kChoiceSize,
                 [&offer] { offer.DiscardMatch(); });
}

}  // namespace scenes
