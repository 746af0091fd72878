// Registers every picture and sound the art layer makes under its resource path.
#include "art/ArtRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/AvatarCatalog.h"
#include "art/AvatarPictures.h"
#include "art/BadgeCatalog.h"
#include "art/BadgePictures.h"
#include "art/BoardCatalog.h"
#include "art/BoardLayout.h"
#include "art/BoardPicture.h"
#include "art/BotPictures.h"
#include "art/DiceCatalog.h"
#include "art/DicePicture.h"
#include "art/EmojiPictures.h"
#include "art/HeaderPictures.h"
#include "art/ItemNumber.h"
#include "art/Logo.h"
#include "art/MarkPicture.h"
#include "art/MatchMarkers.h"
#include "art/MusicPictures.h"
#include "art/OpponentPictures.h"
#include "art/PawnCatalog.h"
#include "art/PawnPicture.h"
#include "art/ShopPictures.h"
#include "art/SoundEffects.h"
#include "art/StickerPictures.h"
#include "art/ThemeBackground.h"
#include "art/ThemeCatalog.h"
#include "art/UiPictures.h"
#include "art/VectorPicture.h"
#include "art/WifiPictures.h"
#include "engine/Resources.h"

namespace art {

namespace {

using engine::Resources;

constexpr const char* kThemePrefix = "shop/Themes/Selected/";
constexpr const char* kBoardPrefix = "shop/Boards/Boards/";
// Also the start of every marked pawn's path. If this family answered "pawns/marked/3/red", it
// would take "marked" for the set number and find no picture.
constexpr const char* kPawnPrefix = "pawns/";
// The longer prefix, so it wins over kPawnPrefix for its own paths.
constexpr const char* kMarkedPawnPrefix = "pawns/marked/";
constexpr const char* kMarkPrefix = "marks/";
constexpr const char* kDicePrefix = "dice/";
constexpr const char* kBotPrefix = "match/bot/";
constexpr const char* kBadgePrefix = "shop/Badges/";
constexpr const char* kAvatarPrefix = "Avatars/";
constexpr const char* kStickerPrefix = "chat/gif/";
constexpr const char* kEmojiPrefix = "chat/emoji/";
constexpr const char* kShopPawnsPrefix = "shop/Pawns/";
constexpr const char* kShopDicePrefix = "shop/Dice/";
constexpr engine::Vec2 kCanvasSize{1080, 1920};
constexpr engine::Vec2 kBoardSize{board::kBoardSide, board::kBoardSide};
constexpr engine::Vec2 kDieSize{120, 120};

// A picture whose path has no variable part. `draw` is a plain function pointer, which lets the
// table be constexpr but leaves no room for captured values; a variant therefore needs a function
// of its own, as with the DrawWifiOn instances.
struct FixedPicture {
  const char* path;
  engine::Vec2 size;
  void (*draw)(cairo_t*, double, double);
};

// The wifi paths count from 1 and the template arguments from 0, so "menu/wifion3" is drawn by
// DrawWifiOn<2>. A new row is enough to add a picture, since RegisterFixedPictures walks the whole
// table.
constexpr FixedPicture kFixedPictures[] = {
    {"ui/panel", {600, 400}, DrawPanel},
    {"ui/button", {400, 130}, DrawButton},
    {"ui/circle", {256, 256}, DrawCircle},
    {"ui/ring", {256, 256}, DrawRing},
    {"ui/white", {64, 64}, DrawWhite},
    {"ui/bar", {400, 48}, DrawBar},
    {"ui/switch-on", {200, 100}, DrawSwitchOn},
    {"ui/switch-off", {200, 100}, DrawSwitchOff},
    {"ui/logo", {kLogoWidth, kLogoHeight}, DrawLogo},
    {"ui/star", {100, 100}, DrawStar},
    {"ui/spinner", {200, 200}, DrawSpinner},
    {"menu/rank", {100, 100}, DrawRankBadge},
    {"menu/coin", {100, 100}, DrawCoin},
    {"menu/gem", {100, 100}, DrawGem},
    {"menu/chest", {100, 100}, DrawChest},
    {"Profile_images/user", {256, 256}, DrawUserPicture},
    {"match/highlight", {160, 160}, DrawHighlight},
    {"match/capture", {160, 160}, DrawCaptureMark},
    {"match/turn", {200, 200}, DrawTurnFrame},
    {"match/seatpanel", {420, 150}, DrawSeatPanel},
    {"match/arrow", {100, 120}, DrawPawnArrow},
    {"menu/wifion1", {100, 100}, DrawWifiOn<0>},
    {"menu/wifion2", {100, 100}, DrawWifiOn<1>},
    {"menu/wifion3", {100, 100}, DrawWifiOn<2>},
    {"menu/wifion4", {100, 100}, DrawWifiOn<3>},
    {"menu/wifioff", {100, 100}, DrawWifiOff},
    {"shop/ad", {100, 100}, DrawVideoIcon},
    {"shop/ad_text", {100, 100}, DrawVideoTag},
    {"music/play", {100, 100}, DrawPlayIcon},
    {"music/pause", {100, 100}, DrawPauseIcon},
    {"music/next", {100, 100}, DrawNextIcon},
    {"music/previous", {100, 100}, DrawPreviousIcon},
    {"music/up", {100, 100}, DrawUpIcon},
    {"music/down", {100, 100}, DrawDownIcon},
    {"music/remove", {100, 100}, DrawRemoveIcon},
    {"music/disc", {256, 256}, DrawMusicDisc},
};

// Holds the function that makes the clip, not the clip itself, so the table costs no sound data.
struct FixedSound {
  const char* path;
  engine::AudioClip (*make)();
};

constexpr FixedSound kFixedSounds[] = {
    {"sounds/dice", MakeDiceSound},       {"sounds/step", MakeStepSound},
    {"sounds/capture", MakeCaptureSound}, {"sounds/arrive", MakeArriveSound},
    {"sounds/win", MakeWinSound},         {"sounds/click", MakeClickSound},
    {"sounds/coins", MakeCoinsSound},     {"sounds/turn", MakeTurnSound},
    {"sounds/menu-music", MakeMenuMusic},
};

// Serves exactly `path`, so other layers can own neighbouring paths ("Profile_images/3") without
// one registration hiding another.
template <typename Result, typename Register, typename Make>
void RegisterExactPath(Register registerPath, const char* path, Make make) {
  // `rest` is what follows the registered path. For "ui/button" it is empty and the picture is
  // made; for "ui/button2" it is "2" and the answer is null. The braces list the path itself as
  // the family's single example.
  registerPath(path,
               [make](std::string_view rest) -> Result { return rest.empty() ? make() : nullptr; },
               {path});
}

void RegisterFixedPictures() {
  for (const auto& picture : kFixedPictures) {
    // The table row is captured by value, and the sprite is made when the handler is called, not
    // during registration.
    RegisterExactPath<engine::SpritePtr>(Resources::RegisterPictures, picture.path, [picture] {
      return VectorPicture::MakeSprite(picture.path, picture.size, picture.draw);
    });
  }
}

using NumberedDraw = void (*)(cairo_t*, int item, double width, double height);

// One family of pictures under "prefixN", N = first..last.
void RegisterNumbered(const char* prefix, int first, int last, engine::Vec2 size,
                      NumberedDraw draw) {
  // Both ends are included: first 1 and last 3 list three paths, ending in 1, 2 and 3. The handler
  // doesn't consult this list but checks the number again, so both must rest on the same `first`
  // and `last`.
  std::vector<std::string> paths;
  paths.reserve(last - first + 1);
  for (int item = first; item <= last; ++item) paths.push_back(fmt::format("{}{}", prefix, item));
  Resources::RegisterPictures(
      prefix,
      [prefix, first, last, size, draw](std::string_view rest) -> engine::SpritePtr {
        // The parser's bound is one past the highest number, hence `last + 1`. It has no lower
        // bound, so a family that starts at 1 needs the second test to refuse "0".
        const auto item = ParseItemNumber(rest, last + 1);
        if (!item || *item < first) return nullptr;
        return VectorPicture::MakeSprite(
            fmt::format("{}{}", prefix, *item), size,
            [draw, item = *item](cairo_t* cr, double width, double height) {
              draw(cr, item, width, height);
            });
      },
      std::move(paths));
}

// "3/red" gives "3" and "red"; with no slash the second part is empty, which no family accepts.
std::pair<std::string_view, std::string_view> SplitAtSlash(std::string_view rest) {
  // Only the first slash divides: "3/red/x" gives "3" and "red/x", and the second part then
  // matches no colour. Both parts are views into the caller's text and last no longer than it
  // does.
  const size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return {rest, {}};
  return {rest.substr(0, slash), rest.substr(slash + 1)};
}

// Compares the characters, not the pointers, because one side is a string_view; case matters. The
// result points into the colour table, or is null for an unknown or empty name.
const PawnColour* FindColour(std::string_view name) {
  const auto found = std::find_if(kPawnColours.begin(), kPawnColours.end(),
                                  [name](const PawnColour& c) { return c.name == name; });
  return found == kPawnColours.end() ? nullptr : &*found;
}

// Builds both the listed paths and the sprite names, so the two can't drift apart.
std::string PawnPath(const char* prefix, int set, const char* colour) {
  return fmt::format("{}{}/{}", prefix, set, colour);
}

// "pawns/N/colour", or with `marked` "pawns/marked/N/colour", the pawn wearing its colour's mark.
void RegisterPawns(const char* prefix, bool marked) {
  std::vector<std::string> paths;
  paths.reserve(kPawnSetCount * kPawnColours.size());
  for (int set = 0; set < kPawnSetCount; ++set) {
    for (const auto& colour : kPawnColours) paths.push_back(PawnPath(prefix, set, colour.name));
  }
  Resources::RegisterPictures(
      prefix,
      [prefix, marked](std::string_view rest) -> engine::SpritePtr {
        const auto [setText, colourName] = SplitAtSlash(rest);
        const auto set = ParseItemNumber(setText, kPawnSetCount);
        const PawnColour* colour = FindColour(colourName);
        // Covers a set that is no valid number, an unknown colour, and a path with no slash, whose
        // colour part is empty.
        if (!set || !colour) return nullptr;
        // Empty for the plain family, so one drawing function serves both and the two differ only
        // in this value.
        const std::optional<MarkShape> mark = marked ? std::optional(colour->mark) : std::nullopt;
        return VectorPicture::MakeSprite(
            PawnPath(prefix, *set, colour->name), kPawnSize,
            [set = *set, colour = colour->colour, mark](cairo_t* cr, double width, double height) {
              DrawPawn(cr, set, colour, width, height, mark);
            });
      },
      std::move(paths));
}

// The path names a pawn colour, not a shape, and the picture is the mark which that colour's pawns
// wear. The colour is all that follows the prefix, so there is nothing to split.
void RegisterMarks() {
  std::vector<std::string> paths;
  for (const auto& colour : kPawnColours)
    paths.push_back(fmt::format("{}{}", kMarkPrefix, colour.name));
  Resources::RegisterPictures(
      kMarkPrefix,
      [](std::string_view rest) -> engine::SpritePtr {
        const PawnColour* colour = FindColour(rest);
        if (!colour) return nullptr;
        return VectorPicture::MakeSprite(
            fmt::format("{}{}", kMarkPrefix, colour->name), {100, 100},
            [mark = colour->mark](cairo_t* cr, double width, double height) {
              DrawMarkPicture(cr, mark, width, height);
            });
      },
      std::move(paths));
}

std::string DiePath(int skin, int face) { return fmt::format("{}{}/{}", kDicePrefix, skin, face); }

void RegisterDice() {
  std::vector<std::string> paths;
  // One more picture than faces for each skin, because face 0 is drawn too. With 6 faces and 2
  // skins that makes 14 paths. The cast has the product worked out in size_t.
  paths.reserve(static_cast<size_t>(kDiceSkinCount) * (kDiceFaces + 1));
  for (int skin = 1; skin <= kDiceSkinCount; ++skin) {
    for (int face = 0; face <= kDiceFaces; ++face) paths.push_back(DiePath(skin, face));
  }
  Resources::RegisterPictures(
      kDicePrefix,
      [](std::string_view rest) -> engine::SpritePtr {
        const auto [skinText, faceText] = SplitAtSlash(rest);
        const auto skin = ParseItemNumber(skinText, kDiceSkinCount + 1);
        const auto face = ParseItemNumber(faceText, kDiceFaces + 1);
        // Skins count from 1 but faces from 0, so a parsed 0 is refused for the skin and accepted
        // for the face.
        if (!skin || *skin == 0 || !face) return nullptr;
        return VectorPicture::MakeSprite(
            DiePath(*skin, *face), kDieSize,
            [skin = *skin, face = *face](cairo_t* cr, double width, double height) {
              DrawDie(cr, skin, face, width, height);
            });
      },
      std::move(paths));
}

// Stands apart from RegisterNumbered because MakeEmojiSprite returns a finished sprite, where that
// helper wants a function that draws on a canvas.
void RegisterEmoji() {
  std::vector<std::string> paths;
  for (int emoji = 0; emoji < kEmojiCount; ++emoji)
    paths.push_back(fmt::format("{}{}", kEmojiPrefix, emoji));
  Resources::RegisterPictures(
      kEmojiPrefix,
      [](std::string_view rest) -> engine::SpritePtr {
        const auto emoji = ParseItemNumber(rest, kEmojiCount);
        return emoji ? MakeEmojiSprite(*emoji) : nullptr;
      },
      std::move(paths));
}

void RegisterSounds() {
  for (const auto& sound : kFixedSounds) {
    // The handler keeps no clip: each call makes the sound anew and hands out shared ownership of
    // a clip that can't be changed.
    RegisterExactPath<engine::AudioClipPtr>(Resources::RegisterSounds, sound.path, [sound] {
      return std::make_shared<const engine::AudioClip>(sound.make());
    });
  }
}

}  // namespace

// May be called from several places, as the art sheet path does before it writes; only the first
// call registers.
void RegisterArt() {
  // Registering again would list every example twice.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The upper number is included, so families counted from 0 pass their count less one, while bots
  // and dice skins, counted from 1, pass the count itself. Five items run 0 to 4 or 1 to 5.
  RegisterNumbered(kThemePrefix, 0, kThemeCount - 1, kCanvasSize, DrawThemeBackground);
  RegisterNumbered(kBoardPrefix, 0, kBoardCount - 1, kBoardSize, DrawBoard);
  RegisterNumbered(kBotPrefix, 1, kBotLevels, {256, 256}, DrawBotPicture);
  RegisterNumbered(kBadgePrefix, 0, kBadgeCount - 1, {128, 128}, DrawBadge);
  // "Profile_images/user" is an exact path, the longer prefix, so it wins over this family.
  RegisterNumbered(kOpponentPicturePrefix, 0, kOpponentPictureCount - 1, {256, 256},
                   DrawOpponentPicture);
  RegisterNumbered(kAvatarPrefix, 0, kAvatarCount - 1, {256, 256}, DrawAvatar);
  RegisterNumbered(kStickerPrefix, 0, kStickerCount - 1, {256, 256}, DrawSticker);
  RegisterEmoji();
  RegisterPawns(kPawnPrefix, false);
  RegisterPawns(kMarkedPawnPrefix, true);
  RegisterMarks();
  RegisterDice();
  // The size is derived from one pawn's, so the preview keeps its proportions if kPawnSize
  // changes.
  RegisterNumbered(kShopPawnsPrefix, 0, kPawnSetCount - 1, {4 * kPawnSize.x, kPawnSize.y},
                   DrawPawnSetPreview);
  // Numbered from 1 like the dice themselves, so the same number names a skin in the shop and
  // under "dice/".
  RegisterNumbered(kShopDicePrefix, 1, kDiceSkinCount, {200, 200}, DrawDiceSkinPreview);
  RegisterFixedPictures();
  RegisterSounds();
}

}  // namespace art
