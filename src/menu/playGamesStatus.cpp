// The signed-in state in words.
#include "menu/playGamesStatus.h"

#include "platform/PlayServices.h"

// The state is read only here, so a change while the label is showing appears at the next enable.
void playGamesStatus::OnEnable() {
  if (!statusText) return;
  statusText->text = platform::PlayServices::Get().IsAuthenticated() ? "Status : Logged in"
                                                                     : "Status : Signed out";
}
