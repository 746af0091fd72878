// The phone's social network, kept on this machine: logging in is a dialog that asks for a first
// name, the network's picture of the player is drawn from that name, and sharing a link or
// inviting friends puts the text on the clipboard. Every answer arrives through the caller's
// PendingCalls on a later frame, never inside the call that asked for it.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Bitmap.h"
#include "engine/Engine.h"
#include "platform/PendingCalls.h"

namespace platform {

// What every answer carries: an error text (empty when the request went through) and whether
// the player cancelled it.
struct SocialResult {
  std::string error;
  bool cancelled = false;
};

struct ShareLinkContent {
  std::string url;
  std::string title;
  std::string description;
  std::string photourl;
};

struct AppRequestContent {
  std::string message;
  std::string title;
  std::string filter;
};

class SocialNetwork final : public engine::EngineService {
 public:
  using Done = std::function<void(const SocialResult&)>;
  using Fields = std::map<std::string, std::string>;
  // The login dialog: it shows, and later hears the typed first name, or nothing when cancelled.
  using LoginDialog = std::function<void(std::function<void(std::optional<std::string>)>)>;

  // The service of the current engine, added to it on first use.
  static SocialNetwork& Get();

  bool IsInitialized() const { return initialized_; }
  // `onHideUnity` hears false while the network's own screens cover the game, true once it shows.
  void Init(PendingCalls& caller, std::function<void()> initComplete,
            std::function<void(bool)> onHideUnity);
  bool IsLoggedIn() const { return loggedIn_; }
  // Opens the login dialog; `done` hears the outcome once the player has answered it.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, PendingCalls& caller,
                                Done done);
  // "/me?fields=first_name" answers {"first_name": the name given at login}.
  void GraphGet(std::string_view query, PendingCalls& caller,
                std::function<void(const SocialResult&, const Fields&)> done);
  // "/me/picture?...&height=H&width=W" answers the player's picture of that size.
  void GraphGetPicture(std::string_view query, PendingCalls& caller,
                       std::function<void(const SocialResult&, const engine::Bitmap&)> done);
  // Sharing needs no login here: the title, description and link go to the clipboard.
  void ShareLink(const ShareLinkContent& content, PendingCalls& caller, Done done);
  // The invitation, its message and the game's store page, goes to the clipboard.
  void AppRequest(const AppRequestContent& content, PendingCalls& caller, Done done);

  // Set by the scene: the dialog, and the picture the network keeps for a first name.
  LoginDialog showLoginDialog;
  std::function<engine::Bitmap(std::string_view firstName, int width, int height)> drawPicture;

 private:
  SocialResult NotLoggedIn() const;
  void Cover(bool covered);
  void Copied(std::string_view subject, const std::string& text, PendingCalls& caller, Done done);

  bool initialized_ = false;
  bool loggedIn_ = false;
  std::string firstName_;
  std::function<void(bool)> onHideUnity_;
};

}  // namespace platform
