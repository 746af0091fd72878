/*
 * Builds the achievements and leaderboard cards around one PlayGames component on the canvas,
 * which the hub and the buttons share. The home buttons do not open the cards themselves: they
 * call PlayGames, while the PlayServices singleton holds the callbacks that make the cards active.
 * The last step searches the canvas for wheels, avatar buttons and stickers and attaches their
 * achievement events, so parts added to the canvas afterwards get no hook.
 */
#include "scenes/MenuPlayServicesPanels.h"

#include <vector>

#include "engine/Image.h"
#include "engine/ScrollArea.h"
#include "menu/AchievementsScreen.h"
#include "menu/Launcher.h"
#include "menu/LeaderboardScreen.h"
#include "menu/PlayAchievements.h"
#include "menu/PlayGames.h"
#include "menu/SpinWheelManager.h"
#include "menu/playGamesStatus.h"
#include "platform/PlayServices.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/OpponentNames.h"
#include "scenes/SceneKit.h"
#include "shop/AvatarButton.h"
#include "shop/GifDetails.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kCard{980, 1700};
constexpr engine::Vec2 kCloseAt{0, -760};
constexpr engine::Vec2 kCloudButton{400, 110};
constexpr engine::Color kListBack{0, 0, 0, 24};
// The simulated players of the leaderboard are the same on every machine and every visit.
constexpr uint64_t kLeaderboardSeed = 0x5eed'1eadU;

// Returns the scroll area and not its content, because both screens keep the scroll area in their
// list slot. The content gets no size here.
engine::ScrollArea& AddList(engine::GameObject& panel, engine::Vec2 centre, engine::Vec2 size) {
  engine::GameObject& viewport = panel.AddChild("List");
  viewport.rect().Place({0.5f, 0.5f}, centre, size);
  viewport.AddComponent<engine::Image>().color = kListBack;
  engine::GameObject& content = viewport.AddChild("Content");
  auto& scroll = viewport.AddComponent<engine::ScrollArea>();
  scroll.content = &content;
  return scroll;
}

// The list runs from y 550 down to -530, which leaves room for the status line at 650 and for the
// cloud buttons, whose top edge is at -565.
engine::GameObject& AddAchievementsPanel(engine::GameObject& canvas, Launcher& hub,
                                         PlayGames& games) {
  engine::GameObject& panel = AddCardPanel(canvas, "AchievementsPanel", "Achievements", kCard);
  auto& status = panel.AddComponent<playGamesStatus>();
  status.statusText = &AddInk(panel, "StatusText", "", 40, {0, 650}, {860, 60});
  panel.AddComponent<AchievementsScreen>().list = &AddList(panel, {0, 10}, {900, 1080});
  AddSmallButton(panel, "CloudLoadButton", "Load from cloud", {-215, -620}, kCloudButton,
                 [&games] { games.UseCloudDataOrNot(); });
  AddSmallButton(panel, "CloudSaveButton", "Save to cloud", {215, -620}, kCloudButton,
                 [&games] { games.SaveData(); });
  MakePopUp(panel, hub, kCloseAt);
  return panel;
}

// With no cloud buttons to fit in, the list is taller than the achievements list: it runs from 600
// down to -640, just under the subtitle.
engine::GameObject& AddLeaderboardPanel(engine::GameObject& canvas, Launcher& hub) {
  engine::GameObject& panel = AddCardPanel(canvas, "LeaderboardPanel", "Leaderboard", kCard);
  AddInk(panel, "Subtitle", "Coins earned, all time", 40, {0, 650}, {860, 60});
  auto& screen = panel.AddComponent<LeaderboardScreen>();
  screen.list = &AddList(panel, {0, -20}, {900, 1240});
  screen.names = kOpponentNames;
  screen.seed = kLeaderboardSeed;
  MakePopUp(panel, hub, kCloseAt);
  return panel;
}

// Part appears only in the return type, so the caller has to name it, as in
// Every<GifDetails>(canvas). The pointers are borrowed; the components stay with their objects.
template <typename Part>
std::vector<Part*> Every(engine::GameObject& canvas) {
  std::vector<Part*> parts;
  canvas.CollectComponentsInChildren(parts, true);
  return parts;
}

// A wheel has a single callback slot, which the assignment overwrites, while avatars and stickers
// gain one more listener. Running this twice on the same canvas would therefore report each
// purchase and unlock twice. The lambdas capture games alone, not the loop pointer.
void HookEventAchievements(engine::GameObject& canvas, PlayGames& games) {
  for (SpinWheelManager* wheel : Every<SpinWheelManager>(canvas))
    wheel->reportSpinAchievement = [&games] { games.ReportEvent(menu::PlayAchievements::kSpin); };
  for (AvatarButton* avatar : Every<AvatarButton>(canvas))
    avatar->onBought.AddListener([&games] { games.ReportEvent(menu::PlayAchievements::kAvatar); });
  for (GifDetails* sticker : Every<GifDetails>(canvas))
    sticker->onUnlocked.AddListener(
        [&games] { games.ReportEvent(menu::PlayAchievements::kSticker); });
}

}  // namespace

void AddPlayServicesPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                           const std::function<engine::Vec2(std::string_view)>& buttonAt) {
  auto& games = canvas.AddComponent<PlayGames>();
  games.launcher = &hub;
  hub.playgames = &games;
  engine::GameObject& achievements = AddAchievementsPanel(canvas, hub, games);
  engine::GameObject& leaderboard = AddLeaderboardPanel(canvas, hub);
  // These assignments replace callbacks left by an earlier build, so a rebuilt menu points the
  // singleton at its own cards.
  platform::PlayServices& services = platform::PlayServices::Get();
  services.showAchievements = [&achievements] { achievements.SetActive(true); };
  services.showLeaderboards = [&leaderboard] { leaderboard.SetActive(true); };
  AddSmallButton(home, "AchievementsButton", "Awards", buttonAt("AchievementsButton"),
                 menudata::kSmallButtonSize, [&games] { games.ShowAchievement(); });
  AddSmallButton(home, "LeaderboardButton", "Leaders", buttonAt("LeaderboardButton"),
                 menudata::kSmallButtonSize, [&games] { games.ShowLeaderBoard(); });
  HookEventAchievements(canvas, games);
}

}  // namespace scenes
