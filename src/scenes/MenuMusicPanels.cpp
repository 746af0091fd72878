/*
 * Builds the music library pop-up and wires it to a player that lives on a canvas object of its
 * own, apart from the panel that shows its controls. AddMusicPanels makes the tune, the panel and
 * the inactive player first, then fills the player's slots for labels, play icon, list content and
 * empty-list text. The library component gets the same content and player, plus AddSongRow as the
 * function that makes a row. The picker and the hub are joined last, through callbacks. Those
 * callbacks hold references to components, so the components have to live as long as the buttons
 * that call them.
 */
#include "scenes/MenuMusicPanels.h"

#include <functional>
#include <string>
#include <string_view>

#include "art/Palette.h"
#include "effects/MenuMusic.h"
#include "engine/Resources.h"
#include "engine/ScrollArea.h"
#include "matchscreen/RotateObject.h"
#include "menu/Launcher.h"
#include "music/AudioLoader.h"
#include "music/FilePickerAndroid.h"
#include "music/MusicPlayerPanel.h"
#include "music/MusicPrefab.h"
#include "scenes/MenuData.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"

namespace scenes {

namespace {

using namespace menukit;

constexpr engine::Vec2 kMusicCard{1000, 1720};
// Centred on kListY, the list reaches from y 30 down to -610. That keeps it under the play button,
// which is 180 high around kControlY and ends at 60, and above the bottom buttons, whose top edge
// is at -640. A change to one of these numbers needs the other two checked.
constexpr engine::Vec2 kListSize{900, 640};
constexpr float kListY = -290;
constexpr float kRowHeight = 110;
constexpr float kRowIcon = 80;
constexpr float kControlY = 150;
constexpr engine::Color kRowColor{255, 255, 255, 235};
constexpr engine::Color kListBack{0, 0, 0, 24};

engine::Button& AddIconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                              engine::Vec2 position, float side, engine::Color tint,
                              std::function<void()> onClick) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  object.rect().Place({0.5f, 0.5f}, position, {side, side});
  auto& image = object.AddComponent<engine::Image>();
  image.SetSprite(icon);
  image.preserveAspect = true;
  image.color = tint;
  auto& button = object.AddComponent<engine::Button>();
  button.onClick.AddListener(std::move(onClick));
  return button;
}

// A round gold control with its icon in ink; returns the icon, whose picture can change.
engine::Image& AddControl(engine::GameObject& panel, std::string name, std::string_view icon,
                          float x, float side, std::function<void()> onClick) {
  // The gold disc is the button's own image and the icon is a child half as wide, so a 180 control
  // carries a 90 icon. Keeping them apart lets the icon's picture change while the disc stays as
  // it is.
  engine::Button& button = AddIconButton(panel, std::move(name), "ui/circle", {x, kControlY}, side,
                                         art::palette::kGold, std::move(onClick));
  engine::Image& face = AddPicture(button.gameObject(), "Icon", icon, {0, 0}, {side / 2, side / 2});
  face.color = art::palette::kInk;
  return face;
}

// One library row: the play button first, the title second, then up, down and remove.
MusicPrefab& AddSongRow(engine::GameObject& content, int index) {
  const float width = kListSize.x;
  // Each call sets the content height from its own index, so rows have to be added in rising
  // order: index 4 gives 550, and adding index 1 after it would shrink the scrolled height to 220.
  content.rect().Place({0.5f, 1}, {0, 0}, {width, kRowHeight * static_cast<float>(index + 1)});
  engine::GameObject& row = content.AddChild("Row" + std::to_string(index));
  // Offsets run down from the content's top: row 0 at -55, row 1 at -165, row 2 at -275. Rows are
  // 100 high on a step of 110, which leaves a gap of 10 between neighbours.
  row.rect().Place({0.5f, 1}, {0, -kRowHeight * (static_cast<float>(index) + 0.5f)},
                   {width - 20, kRowHeight - 10});
  row.AddComponent<engine::Image>().color = kRowColor;
  auto& song = row.AddComponent<MusicPrefab>();
  const engine::Color ink = art::palette::kInk;
  AddIconButton(row, "PlayButton", MusicPrefab::Play, {-390, 0}, kRowIcon, art::palette::kGreen,
                [&song] { song.playMusicButton(); });
  engine::Label& title = AddInk(row, "Title", "", 38, {-50, 0}, {560, kRowHeight - 20});
  title.alignment.horizontal = engine::HAlign::Left;
  title.raycastTarget = false;
  AddIconButton(row, "UpButton", "music/up", {260, 0}, kRowIcon, ink, [&song] { song.Up(); });
  AddIconButton(row, "DownButton", "music/down", {340, 0}, kRowIcon, ink, [&song] { song.Down(); });
  AddIconButton(row, "RemoveButton", "music/remove", {410, 0}, kRowIcon * 0.8f, art::palette::kRed,
                [&song] { song.RemoveThisMusic(); });
  return song;
}

// The content gets no size here; AddSongRow places and sizes it whenever a row is added.
engine::GameObject& AddSongList(engine::GameObject& panel) {
  engine::GameObject& viewport = panel.AddChild("List");
  viewport.rect().Place({0.5f, 0.5f}, {0, kListY}, kListSize);
  viewport.AddComponent<engine::Image>().color = kListBack;
  engine::GameObject& content = viewport.AddChild("content");
  viewport.AddComponent<engine::ScrollArea>().content = &content;
  return content;
}

// Fills the player's slots with parts of the panel, so the player can change the title, length,
// icon and disc without knowing how the panel is laid out.
void AddPlayerControls(engine::GameObject& panel, AudioLoader& player) {
  engine::Image& disc = AddPicture(panel, "Disc", "music/disc", {0, 500}, {260, 260});
  auto& spin = disc.gameObject().AddComponent<RotateObject>();
  spin.speed = 0;
  // The disc stands still at speed 0 until the player passes a speed to this callback, which
  // writes it straight into the disc's component.
  player.rotateobject = [&spin](float speed) { spin.speed = speed; };
  player.name = &AddInk(panel, "SongTitle", "", 50, {0, 350}, {900, 70});
  player.name->bold = true;
  player.audiolength = &AddInk(panel, "SongLength", "", 42, {0, 280}, {400, 60});
  AddControl(panel, "PreviousButton", "music/previous", -230, 140,
             [&player] { player.previousMusic(); });
  // AddControl returns the icon and not the button, because the icon is what has to change between
  // play and pause.
  player.playBtn = &AddControl(panel, "PlayPauseButton", AudioLoader::kPlaySprite, 0, 180,
                               [&player] { player.PlayOrPause(); });
  AddControl(panel, "NextButton", "music/next", 230, 140, [&player] { player.NextMusic(); });
}

MenuMusic& AddMenuTune(engine::GameObject& canvas) {
  auto& tune = canvas.AddChild("MenuMusic").AddComponent<MenuMusic>();
  tune.tune = engine::Resources::LoadClip("sounds/menu-music");
  return tune;
}

}  // namespace

void AddMusicPanels(engine::GameObject& canvas, engine::GameObject& home, Launcher& hub,
                    engine::Vec2 buttonAt) {
  MenuMusic& tune = AddMenuTune(canvas);
  engine::GameObject& panel = AddCardPanel(canvas, "MusicPanel", "Music", kMusicCard);
  hub.MusicPanel = &panel;
  engine::GameObject& playerObject = canvas.AddChild("MusicPlayer");
  // Switched off before AudioLoader is added, so the slots below are filled while the object is
  // inactive. It is still inactive when this function ends; the library holds it through
  // library.player.
  playerObject.SetActive(false);
  auto& player = playerObject.AddComponent<AudioLoader>();
  player.Music = &tune;
  AddPlayerControls(panel, player);
  player.content = &AddSongList(panel);
  // Shares the list's centre, so the message stands where the rows would be. The player gets the
  // whole object, not the label, and can show or hide it with SetActive.
  engine::Label& none =
      AddInk(panel, "nomusicText", AudioLoader::kNoMusicText, 48, {0, kListY}, {800, 120});
  none.gameObject().SetActive(false);
  player.nomusicText = &none.gameObject();

  auto& library = panel.AddComponent<MusicPlayerPanel>();
  library.content = player.content;
  library.audioLoader = &player;
  library.player = &playerObject;
  library.PrefabMusic = AddSongRow;

  auto& picker = canvas.AddChild("MusicPicker").AddComponent<FilePickerAndroid>();
  picker._musicPlayerPanel = &library;
  // Goes through the same hub call as the home panel's music button, so adding a song and pressing
  // that button open the library in the same way.
  picker.onAdded = [&hub] { hub.OpenMusicPanel(); };
  picker.browser = &AddFileBrowser(canvas, "MusicBrowserPanel", "Choose music",
                                   "Tap a folder or a song, or drop songs on the window.");
  // Lets the hub start the picker through a plain callback, without a pointer to the picker
  // itself.
  hub.PickAudioFile = [&picker] { picker.PickAudioFile(); };
  AddSmallButton(panel, "AddMusicButton", "Add music", {-210, -700}, {380, 120},
                 [&picker] { picker.PickAudioFile(); });
  MakePopUp(panel, hub, {210, -700});
  AddSmallButton(home, "MusicButton", "Music", buttonAt, menudata::kSmallButtonSize,
                 [&hub] { hub.OpenMusicPanel(); });
}

}  // namespace scenes
