// The sound player of the menu and the match: one operation per event, each playing its clip once
// over whatever sounds, and only while the player's sound setting is on.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Component.h"

class AudioManager : public engine::Component {
 public:
  engine::AudioClipPtr GameStarated;
  engine::AudioClipPtr DiceRollAud;
  engine::AudioClipPtr TurnChangeAud;
  engine::AudioClipPtr tokenMoveAud;
  engine::AudioClipPtr WinSound;
  engine::AudioClipPtr KillSound;
  engine::AudioClipPtr ButtonClick;
  engine::AudioClipPtr Messagesend;
  engine::AudioClipPtr OtherMessage;
  engine::AudioClipPtr coinsound;
  engine::AudioSource* audiosource = nullptr;

  void ButtonclickSound() { Play(ButtonClick); }
  void DiceRoll() { Play(DiceRollAud); }
  void TurnChange() { Play(TurnChangeAud); }
  void TokenMove() { Play(tokenMoveAud); }
  void KillSoundPlay() { Play(KillSound); }
  void WinSoundPlay() { Play(WinSound); }
  void CoinSoundPlay() { Play(coinsound); }
  void MessageSendplay() { Play(Messagesend); }
  void otherMessageSendplay() { Play(OtherMessage); }

 protected:
  void Awake() override;

 private:
  void Play(const engine::AudioClipPtr& clip);
};
