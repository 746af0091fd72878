/*
 * Builds the shop as one screen whose tabs switch between scrolling grids: a grid per video
 * category, then avatars, then stickers. Video tiles report presses to the ShopHandler on the
 * screen, which also receives the preview panels, tile details and sprites made here; avatar and
 * sticker tiles call their own components instead. A tile stays inactive until its fields are set.
 * The previews are added after the grids, the hub's header and search pictures get the applied
 * badge, and the finished screen is hidden and handed to the hub.
 */
#include "scenes/MenuShopPanels.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "art/Palette.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/ScrollArea.h"
#include "menu/Launcher.h"
#include "scenes/MenuKit.h"
#include "scenes/SceneKit.h"
#include "scenes/ShopData.h"
#include "shop/AvatarButton.h"
#include "shop/CurrentCoins.h"
#include "shop/GifDetails.h"
#include "shop/ShopHandler.h"
#include "shop/ShopItemDetails.h"

namespace scenes {

namespace {

using namespace menukit;
using namespace shopdata;
using shop::ShopCategory;

constexpr engine::Color kShopBack{16, 20, 44, 200};
constexpr engine::Color kDim{12, 16, 36, 190};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kTagColour = engine::Color::Rgb(0xE4E8F5);
constexpr engine::Vec2 kTileSize{320, 420};
constexpr float kTileGap = 20;
// Three tiles of 320 with two gaps of 20 take 1000 of the view's 1040 units, which leaves 20 at
// either side. A wider tile or a fourth column needs a wider view.
constexpr int kColumns = 3;
constexpr engine::Vec2 kViewSize{1040, 1200};
constexpr engine::Vec2 kViewCentre{0, -150};
constexpr engine::Vec2 kTabSize{250, 90};
constexpr engine::Vec2 kPreviewCard{920, 1300};
constexpr engine::Vec2 kPreviewButton{380, 130};

// The tabs switch between sections: one shows, the others hide.
using Sections = std::shared_ptr<std::vector<engine::GameObject*>>;

// Sections are compared by address, so passing an object that isn't in the list hides every
// section.
void ShowOnly(const Sections& sections, engine::GameObject* shown) {
  for (engine::GameObject* section : *sections) section->SetActive(section == shown);
}

engine::Label& AddWhiteText(engine::GameObject& parent, std::string name, std::string text,
                            float size, engine::Vec2 position, engine::Vec2 box) {
  engine::Label& label = AddText(parent, std::move(name), std::move(text), size, position, box);
  label.color = art::palette::kWhite;
  label.bold = true;
  return label;
}

// A clipped, scrolling viewport with content that hangs from its top, tall enough for `tiles`.
engine::GameObject& AddGrid(engine::GameObject& parent, std::string name, int tiles) {
  engine::GameObject& view = parent.AddChild(std::move(name));
  view.rect().Place({0.5f, 0.5f}, kViewCentre, kViewSize);
  view.AddComponent<engine::Image>().color = kClear;  // catches drags between the tiles
  auto& scroll = view.AddComponent<engine::ScrollArea>();
  engine::GameObject& content = view.AddChild("Content");
  // Rounds up so that a partly filled last row still gets its space: 7 tiles give (7 + 2) / 3 = 3
  // rows and a height of 3 * 440 + 20 = 1340, more than the 1200 of the view.
  const int rows = (tiles + kColumns - 1) / kColumns;
  const float height = static_cast<float>(rows) * (kTileSize.y + kTileGap) + kTileGap;
  content.rect().Place({0.5f, 1}, {0, 0}, {kViewSize.x, height});
  scroll.content = &content;
  return content;
}

// A tile's card at grid position `position`; the whole card is its button.
engine::Button& AddTileCard(engine::GameObject& content, std::string name, int position) {
  const int column = position % kColumns;
  const int row = position / kColumns;
  engine::GameObject& tile = content.AddChild(std::move(name));
  // Offsets are measured from the content's top centre, with y going negative downwards. Position
  // 4 is column 1, row 1, so it lands at x = 0 and y = -(440 + 20) = -460.
  tile.rect().Place({0.5f, 1},
                    {(static_cast<float>(column) - 1) * (kTileSize.x + kTileGap),
                     -(static_cast<float>(row) * (kTileSize.y + kTileGap) + kTileGap)},
                    kTileSize);
  tile.AddComponent<engine::Image>().SetSprite("ui/panel");
  tile.SetActive(false);  // its component refreshes as it is shown, with its fields set
  return tile.AddComponent<engine::Button>();
}

// The look of a button that the whole tile presses for.
engine::Label& AddTileButtonFace(engine::GameObject& tile, std::string caption) {
  engine::Image& face = AddPicture(tile, "Button", "ui/button", {0, -160}, {250, 76});
  face.preserveAspect = false;
  face.color = engine::Color::Rgb(0xffb400);
  engine::Label& label =
      AddInk(face.gameObject(), "ButtonText", std::move(caption), 34, {0, 3}, {240, 60});
  label.bold = true;
  return label;
}

// `position` is the tile's place in the grid and `item` the category's own number, which ItemAt
// derives from it. The press listener passes the position, while the picture, ownership record and
// details use the item, so the two must not be swapped.
void AddItemTile(engine::GameObject& content, ShopHandler& handler, const VideoTab& tab,
                 int position) {
  const ShopCategory category = tab.category;
  const int item = shop::ItemAt(category, position);
  engine::Button& card = AddTileCard(content, fmt::format("Tile{}", position), position);
  card.onClick.AddListener(
      [&handler, category, position] { handler.SelectPressed(category, position); });
  engine::GameObject& tile = card.gameObject();
  AddInk(tile, "Name", std::string(tab.tileName), 38, {0, -50}, {300, 50}).bold = true;
  AddInk(tile, "PriceText", "", 32, {20, -100}, {230, 46});
  AddPicture(tile, "VideoIcon", "", {-115, -100}, {46, 46});
  AddTileButtonFace(tile, "Watch");
  AddPicture(tile, "Picture", shop::ItemPicture(category, item), {0, 90}, {270, 200});
  auto& details = tile.AddComponent<ShopItemDetails>();
  const shop::CategoryInfo& info = shop::Info(category);
  details.Value = info.ownership(item).name;
  details.appliedvalue = info.applied;
  details.index = item;
  // Only item 0 can start unlocked, and only in a category that gives it away; a later item gets
  // false here whatever its category.
  details.unlocked = item == 0 && info.itemZeroIsFree;
  // The handler keeps a plain pointer, so a tile must not be destroyed while the handler still
  // uses the list.
  handler.itemsToUpdate.push_back(&details);
  tile.SetActive(true);
}

engine::Button& AddPreviewButton(engine::GameObject& card, std::string name, std::string caption,
                                 float x, std::function<void()> onClick) {
  return AddButton(card, std::move(name), std::move(caption), {x, -470}, kPreviewButton, 50,
                   std::move(onClick));
}

// The category's enum value indexes the handler's previews, so a new category needs a slot there
// before it gets a tab.
void AddPreview(engine::GameObject& screen, ShopHandler& handler, const VideoTab& tab) {
  const ShopCategory category = tab.category;
  engine::GameObject& panel =
      AddCardPanel(screen, std::string(tab.preview), std::string(tab.tileName), kPreviewCard);
  ShopPreview& preview = handler.previews[static_cast<size_t>(category)];
  preview.ImagePanel = &panel;
  preview.bgPanel = &AddPicture(panel, "Preview", "", {0, 130}, {760, 700});
  preview.price = &AddInk(panel, "Progress", "", 56, {0, -300}, {600, 80});
  preview.price->bold = true;
  engine::Button& watch = AddPreviewButton(panel, "WatchButton", "Watch", -200,
                                           [&handler, category] { handler.Watch(category); });
  constexpr float kIconX = -135, kIconSide = 70;
  AddPicture(watch.gameObject(), "Icon", "", {kIconX, 4}, {kIconSide, kIconSide});
  // The icon spans 70 units around -135, so its right edge, passed here, is -135 + 35 = -100.
  CaptionRightOf(watch, kIconX + kIconSide / 2);
  preview.buybtn = &watch.gameObject();
  // Apply sits exactly where Watch does, so just one of the two should be visible at a time; the
  // handler gets both objects and can switch between them.
  preview.applybtn = &AddPreviewButton(panel, "ApplyButton", "Apply", -200, [&handler, category] {
                        handler.Apply(category);
                      }).gameObject();
  AddSmallButton(panel, "CloseButton", "Close", {200, -470}, kPreviewButton,
                 [&panel] { panel.SetActive(false); });
}

engine::GameObject& AddVideoGrid(engine::GameObject& screen, ShopHandler& handler,
                                 const VideoTab& tab) {
  const int count = shop::Info(tab.category).itemCount;
  engine::GameObject& content = AddGrid(screen, std::string(tab.grid), count);
  for (int position = 0; position < count; ++position) AddItemTile(content, handler, tab, position);
  // Returns the viewport and not the content: hiding a section must take away its image and scroll
  // area too, or the hidden grid would go on catching drags.
  return *content.parent();
}

// `number` counts from 0 and serves as grid position, price index and part of the saved purchase
// key. Reordering the price table therefore changes what an avatar costs, but not which record it
// reads.
void AddAvatarTile(engine::GameObject& content, int number) {
  engine::Button& card = AddTileCard(content, fmt::format("Avatar{}", number), number);
  engine::GameObject& tile = card.gameObject();
  AddPicture(tile, "Image", "", {0, 60}, {250, 250});
  AddTileButtonFace(tile, "Buy");
  engine::GameObject& tag =
      AddPicture(tile, "PriceTag", "ui/bar", {0, -100}, {200, 50}).gameObject();
  tag.GetComponent<engine::Image>()->color = kTagColour;
  AddInk(tag, "Price", "", 34, {20, 0}, {150, 46}).bold = true;
  AddPicture(tag, "Gem", "ui/circle", {-70, 0}, {36, 36}).color = art::palette::kBlue;
  auto& avatar = tile.AddComponent<AvatarButton>();
  avatar.number = number;
  avatar.price = kAvatarPrices[static_cast<size_t>(number)];
  avatar.PlayerprefsValue = record::Numbered("AvatarBuought", number);
  card.onClick.AddListener([&avatar] { avatar.BuyAvatar(); });
  tile.SetActive(true);
}

engine::GameObject& AddAvatarList(engine::GameObject& screen, Launcher& hub) {
  const int count = static_cast<int>(kAvatarPrices.size());
  engine::GameObject& content = AddGrid(screen, "AvatarsGrid", count);
  for (int number = 0; number < count; ++number) AddAvatarTile(content, number);
  hub.AvatarContentPanel = &content;
  return *content.parent();
}

// The index into kStickers is also the number given to GifDetails, so moving an entry in the table
// changes the number its sticker goes by.
void AddStickerTile(engine::GameObject& content, int number) {
  const StickerTile& sticker = kStickers[static_cast<size_t>(number)];
  engine::Button& card = AddTileCard(content, fmt::format("Sticker{}", number), number);
  engine::GameObject& tile = card.gameObject();
  AddInk(tile, "Name", std::string(sticker.name), 38, {0, -50}, {300, 50}).bold = true;
  AddText(tile, "Picture", std::string(sticker.emoji), 150, {0, 80}, {270, 180});
  engine::GameObject& progress = tile.AddChild("Progress");
  progress.rect().Place({0.5f, 0.5f}, {0, -100}, {260, 46});
  AddInk(progress, "Text", "", 32, {0, 0}, {260, 46});
  // In the corner, clear of the sticker however large the text setting draws it.
  AddText(tile, "Lock", "🔒", 60, {125, 160}, {56, 56});
  AddTileButtonFace(tile, "Watch");
  auto& details = tile.AddComponent<GifDetails>();
  details.GifNum = number;
  details.Price = sticker.videos;
  card.onClick.AddListener([&details] { details.WatchVideoNow(); });
  tile.SetActive(true);
}

engine::GameObject& AddStickerGrid(engine::GameObject& screen) {
  const int count = static_cast<int>(kStickers.size());
  engine::GameObject& content = AddGrid(screen, "StickersGrid", count);
  for (int number = 0; number < count; ++number) AddStickerTile(content, number);
  return *content.parent();
}

// `captions` must run parallel to the sections, since both are read with the same index. Tabs fill
// rows of four: index 5 is column 1, row 1, at x = -0.5 * 260 = -130 and y = 620 - 104 = 516. The
// second row ends at 471, just above the viewport's top at 450, so a ninth tab would overlap the
// grid.
void AddTabs(engine::GameObject& screen, const Sections& sections,
             const std::vector<std::string_view>& captions) {
  for (size_t i = 0; i < sections->size(); ++i) {
    const float column = static_cast<float>(i % 4);
    const float row = static_cast<float>(i / 4);
    engine::GameObject* section = (*sections)[i];
    // The listener holds its own copy of the shared pointer, which keeps the section list alive
    // after AddShopPanels returns.
    AddSmallButton(screen, fmt::format("{}Tab", captions[i]), std::string(captions[i]),
                   {(column - 1.5f) * (kTabSize.x + 10), 620 - row * (kTabSize.y + 14)}, kTabSize,
                   [sections, section] { ShowOnly(sections, section); });
  }
}

// The player's badge at the corner of the menu header's picture and of the opponent search's,
// showing the applied badge from the start: the shop refreshes them once it has been opened.
void AddBadgePlaces(Launcher& hub, ShopHandler& handler) {
  // The value saved under the category's applied key is taken as the item number. Both places
  // share this picture, and a place whose hub picture is null is skipped.
  const std::string badge = shop::ItemPicture(
      ShopCategory::kBadge, record::Get(engine::Prefs(), shop::Info(ShopCategory::kBadge).applied));
  if (hub.MenuprofilePic) {
    handler.badgeforMainMenu =
        &AddPicture(hub.MenuprofilePic->gameObject(), "Badge", badge, {55, -50}, {70, 70});
  }
  if (hub.playerfinderpic) {
    handler.badgeforplayerfinder =
        &AddPicture(hub.playerfinderpic->gameObject(), "Badge", badge, {100, -110}, {110, 110});
  }
}

}  // namespace

engine::GameObject& AddShopPanels(engine::GameObject& canvas, Launcher& hub, AudioManager& sounds) {
  engine::GameObject& screen = canvas.AddChild("shoppanel");
  screen.rect().Stretch();
  screen.AddComponent<engine::Image>().color = kShopBack;
  auto& handler = screen.AddComponent<ShopHandler>();
  handler.launcher = &hub;
  handler.audiomanager = &sounds;
  AddWhiteText(screen, "Title", "Shop", 90, {0, 860}, {800, 120});
  engine::Label& coins = AddWhiteText(screen, "CurrentCoins", "", 46, {0, 760}, {900, 70});
  coins.gameObject().AddComponent<CurrentCoins>().CoinText = &coins;

  auto sections = std::make_shared<std::vector<engine::GameObject*>>();
  std::vector<std::string_view> captions;
  for (const VideoTab& tab : kVideoTabs) {
    sections->push_back(&AddVideoGrid(screen, handler, tab));
    captions.push_back(tab.tab);
  }
  // These lists are filled in grid order, so an index into them is the same position that a tile
  // passes to SelectPressed, not the item number.
  for (const ShopCategory pawnsOrDice : {ShopCategory::kPawn, ShopCategory::kDice}) {
    auto& list = pawnsOrDice == ShopCategory::kPawn ? handler.Pawnssprites : handler.Dicesprites;
    for (int position = 0; position < shop::Info(pawnsOrDice).itemCount; ++position)
      list.push_back(engine::Resources::LoadSprite(
          shop::ItemPicture(pawnsOrDice, shop::ItemAt(pawnsOrDice, position))));
  }
  sections->push_back(&AddAvatarList(screen, hub));
  captions.push_back("Avatars");
  sections->push_back(&AddStickerGrid(screen));
  captions.push_back("Stickers");
  AddTabs(screen, sections, captions);
  // The avatar and sticker sections are added unconditionally, so the list is never empty and
  // front() is valid even without video tabs.
  ShowOnly(sections, sections->front());
  AddBackHomeButton(screen, hub, {0, -855});
  // Last, so a preview covers the whole shop, and inside it, so leaving the shop closes it too.
  for (const VideoTab& tab : kVideoTabs) AddPreview(screen, handler, tab);
  AddBadgePlaces(hub, handler);
  screen.SetActive(false);
  hub.shoppanel = &screen;
  return screen;
}

}  // namespace scenes
