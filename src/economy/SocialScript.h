// The social-network login, share and invite of the menu's login panel: the login takes the
// player's first name and the network's picture, and every share or invite that goes through
// pays coins.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "economy/CoinDisplay.h"
#include "engine/Bitmap.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "platform/PendingCalls.h"
#include "platform/Share.h"
#include "platform/SocialNetwork.h"

class SocialScript : public engine::Component {
 public:
  static constexpr int kReward = 250;
  static constexpr std::string_view kFirstNameQuery = "/me?fields=first_name";
  static constexpr std::string_view kPictureQuery = "/me/picture?type=square&height=128&width=128";

  std::string url = platform::StorePageAddress();
  std::string title = "Play Pawnvale";
  std::string description =
      "I am Playing Pawnvale Availabe on Android: " + platform::StorePageAddress();
  std::string photourl;
  // The menu hub: its coin display, its panels and its avatar redraw.
  CoinDisplay* launher = nullptr;
  engine::GameObject* LoginPanel = nullptr;
  engine::GameObject* Modeselectpanel = nullptr;
  std::function<void()> ChangeAllAvatars;
  engine::Label* PlayerName = nullptr;
  engine::Image* profilepic = nullptr;

  void SocialLogin();
  void SocialShare();
  void SocialGameRequest();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLoggedIn(const platform::SocialResult& result);
  void OnFirstName(const platform::SocialResult& result, const platform::SocialNetwork::Fields&);
  void OnPicture(const platform::SocialResult& result, const engine::Bitmap& picture);
  void Reward(const platform::SocialResult& result, std::string_view failure);

  platform::PendingCalls calls_;
};
