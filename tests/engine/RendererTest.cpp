// The renderer: canvas-to-window mapping and letterbox, draw order, clips, texture cache,
// screenshots.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "HeadlessUi.h"
#include "engine/CanvasGroup.h"
#include "engine/ClipRect.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/NamedCase.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// Pure channels survive the trip through drawing and ReadPixels unchanged, so tests compare them
// exactly. Only blended colours need HeadlessUi::Near.
constexpr Color kRed = Color::Rgb(0xff0000);
constexpr Color kGreen = Color::Rgb(0x00ff00);
constexpr Color kBlue = Color::Rgb(0x0000ff);

// Adds an Image with no sprite, which draws as a plain rectangle of the given colour. The returned
// reference lets a test change the colour or set a sprite between frames.
Image& Fill(GameObject& object, Color color) {
  auto& image = object.AddComponent<Image>();
  image.color = color;
  return image;
}

// One window size with the mapping worked out by hand. For 800 x 960 the scale is the smaller of
// 800/1080 and 960/1920, so 0.5. The canvas is then 540 pixels wide, and the 260 left over are
// split into bars of 130.
struct WindowCase : testsupport::NamedCase {
  int width, height;
  float scale;
  Vec2 canvasOrigin;  // window pixel of the canvas's top-left corner
};

class RendererWindowTest : public ::testing::TestWithParam<WindowCase> {};

// Draws one rectangle and checks it in window pixels, then maps a corner back to the canvas. In
// the 540 x 960 window the rectangle covers x 50 to 200 and y 660 to 860.
TEST_P(RendererWindowTest, ImageLandsOnItsPixelsAndTheRestIsLetterboxed) {
  const WindowCase c = GetParam();
  HeadlessUi ui(c.width, c.height);
  Fill(ui.Box("Red", {100, 200, 300, 400}), kRed);
  ui.Frame();
  EXPECT_FLOAT_EQ(ui.renderer.Scale(), c.scale);

  const Bitmap frame = ui.renderer.ReadPixels();
  ASSERT_EQ(frame.width, c.width);
  ASSERT_EQ(frame.height, c.height);
  // Truncates to whole pixels, which is why the samples below keep a pixel or two away from the
  // computed edges.
  const auto at = [&](float x, float y) {
    return HeadlessUi::Unpack(frame.At(static_cast<int>(x), static_cast<int>(y)));
  };
  // The rectangle's window pixels, worked out by hand: y flips, the canvas is offset and scaled.
  const float left = c.canvasOrigin.x + 100 * c.scale, right = c.canvasOrigin.x + 400 * c.scale;
  // Canvas y grows upwards and window y downwards. The box spans canvas y 200 to 600, so its top
  // edge lies 1920 - 600 = 1320 units below the top of the canvas.
  const float top = c.canvasOrigin.y + (1920 - 600) * c.scale,
              bottom = c.canvasOrigin.y + (1920 - 200) * c.scale;
  // The right and bottom edges are exclusive, so one pixel back from them is still red. The two
  // samples after these fall just outside and must show the bare canvas.
  EXPECT_EQ(at(left + 1, top + 1), kRed);
  EXPECT_EQ(at(right - 1, bottom - 1), kRed);
  EXPECT_EQ(at(left - 2, top + 5), Renderer::kCanvasColor);
  EXPECT_EQ(at(left + 5, bottom + 2), Renderer::kCanvasColor);
  // Each bar is sampled at its middle. With an origin of 130 in an 800 pixel window that is x 65
  // and x 735.
  if (c.canvasOrigin.x > 0) {
    EXPECT_EQ(at(c.canvasOrigin.x / 2, c.height / 2.0f), Renderer::kLetterboxColor);
    EXPECT_EQ(at(c.width - c.canvasOrigin.x / 2, c.height / 2.0f), Renderer::kLetterboxColor);
  }
  if (c.canvasOrigin.y > 0) {
    EXPECT_EQ(at(c.width / 2.0f, c.canvasOrigin.y / 2), Renderer::kLetterboxColor);
    EXPECT_EQ(at(c.width / 2.0f, c.height - c.canvasOrigin.y / 2), Renderer::kLetterboxColor);
  }
  // The window's left and bottom edges meet at the box's lower left corner, so the inverse mapping
  // has to return the position the box was given, (100, 200).
  const Vec2 back = ui.renderer.CanvasFromWindow(left, bottom);
  EXPECT_NEAR(back.x, 100, 0.01);
  EXPECT_NEAR(back.y, 200, 0.01);
}

// The sizes cover no bars, bars at the sides and bars above and below. In the last one 2420 - 1920
// = 500 spare rows give 250 on each side.
INSTANTIATE_TEST_SUITE_P(Sizes, RendererWindowTest,
                         ::testing::Values(WindowCase{"DefaultWindow", 540, 960, 0.5f, {0, 0}},
                                           WindowCase{"BarsLeftAndRight", 800, 960, 0.5f, {130, 0}},
                                           WindowCase{
                                               "BarsTopAndBottom", 1080, 2420, 1.0f, {0, 250}}),
                         testsupport::CaseName());

// A widening canvas keeps its height of 1920 and takes its width from the window's shape, but
// never less than 1080. At 1920 x 1080 it becomes about 3413 wide. At 400 x 1000 the shape would
// give 768, so the width stays at 1080 and bars appear instead.
TEST(RendererTest, AWideningSceneFillsAWideWindowAtTheReferenceHeight) {
  struct Case {
    int width, height;
    Vec2 canvas;
  };
  const Case cases[] = {
      {1920, 1080, {1920 * 1920 / 1080.0f, 1920}},
      {540, 960, {1080, 1920}},
      {400, 1000, {1080, 1920}} /* taller than the canvas: bars above and below */};
  for (const Case& c : cases) {
    HeadlessUi ui(c.width, c.height);
    ui.scene().SetCanvasShape(CanvasShape::Widening);
    // The shape has to be set before this call and the size read after it, because fitting is what
    // turns the shape and the window into a canvas size.
    ui.renderer.FitScenes(ui.engine.scenes);
    EXPECT_NEAR(ui.scene().canvasSize().x, c.canvas.x, 0.01) << c.width;
    EXPECT_EQ(ui.scene().canvasSize().y, c.canvas.y) << c.width;
    EXPECT_EQ(ui.engine.scenes.persistentScene().canvasSize().x, ui.scene().canvasSize().x)
        << "the overlays share the canvas";
    // Stretching ties the box to the canvas whatever its width, so any column that is not red
    // would be a bar.
    GameObject& whole = ui.scene().CreateRoot("Whole");
    whole.rect().Stretch();
    Fill(whole, kRed);
    ui.Frame();
    const Bitmap frame = ui.renderer.ReadPixels();
    const auto at = [&](int x, int y) { return HeadlessUi::Unpack(frame.At(x, y)); };
    // Sampling at half height keeps clear of the bars above and below in the 400 x 1000 case,
    // where only the sides are of interest.
    EXPECT_EQ(at(1, c.height / 2), kRed) << c.width << ": no bar on the left";
    EXPECT_EQ(at(c.width - 2, c.height / 2), kRed) << c.width << ": none on the right";
    // The window's right edge must map to the canvas's right edge, about 3413 in the widest case
    // rather than 1080.
    const Vec2 corner = ui.renderer.CanvasFromWindow(static_cast<float>(c.width), 0);
    EXPECT_NEAR(corner.x, c.canvas.x, 0.5) << c.width << ": the pointer reads the wide canvas";
  }
}

// Repainting is limited to what changed, and that area must be bounded by the widened canvas. A
// bound of 1080 would drop the box at x 3000.
TEST(RendererTest, AChangeOnTheWideningPartOfTheCanvasIsRepainted) {
  HeadlessUi ui(1920, 1080);
  ui.scene().SetCanvasShape(CanvasShape::Widening);
  ui.renderer.FitScenes(ui.engine.scenes);
  Fill(ui.Box("Background", {0, 0, ui.scene().canvasSize().x, 1920}), kBlue);
  Image& blink = Fill(ui.Box("Blink", {3000, 900, 100, 100}), kGreen);
  ui.Frame();
  // The scale is 1080/1920 = 0.5625, so the box's centre lands near window pixel (1715, 545).
  const Vec2 at = ui.renderer.WindowFromCanvas({3050, 950});
  blink.color = kRed;
  // Steps the engine without painting, which leaves RenderIfChanged to find the new colour by
  // itself.
  ui.engine.Frame(1.0 / 60);
  ASSERT_TRUE(ui.renderer.RenderIfChanged(ui.engine.scenes));
  const Bitmap frame = ui.renderer.ReadPixels();
  EXPECT_EQ(HeadlessUi::Unpack(frame.At(static_cast<int>(at.x), static_cast<int>(at.y))), kRed)
      << "beyond the portrait canvas's width";
}

// Without a widening shape the canvas stays 1080 wide. It takes 607.5 of the 1920 pixels, leaving
// bars of about 656 on either side, and x 10 lies well inside the left one.
TEST(RendererTest, APortraitSceneIsLetterboxedInAWideWindowAsBefore) {
  HeadlessUi ui(1920, 1080);
  ui.renderer.FitScenes(ui.engine.scenes);
  EXPECT_EQ(ui.scene().canvasSize().x, kCanvasWidth);
  ui.Frame();
  EXPECT_EQ(HeadlessUi::Unpack(ui.renderer.ReadPixels().At(10, 540)), Renderer::kLetterboxColor);
}

// A parent's scale counts towards the raster size, while the object's own scale does not. The
// picture is 300 x 120, doubled by its parent and halved by the window, so it is asked for at 300
// x 120.
TEST(RendererTest, APictureEnlargedByItsParentsIsRasterisedAtTheSizeShown) {
  // Declared before the UI so that it outlives the scene objects, whose sprite holds a factory
  // that writes to it.
  std::vector<std::pair<int, int>> asked;
  HeadlessUi ui;
  auto sprite = std::make_shared<Sprite>("test", Vec2{10, 10}, [&asked](int w, int h) {
    asked.emplace_back(w, h);
    return Bitmap(w, h, 0xff00ff00);
  });
  GameObject& grown = ui.Box("Grown", {0, 0, 100, 100});
  grown.rect().localScale = {2, 2};
  GameObject& object = ui.Box("Picture", {0, 0, 300, 120}, &grown);
  object.AddComponent<Image>(sprite);
  ui.Frame();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked.back(), (std::pair<int, int>{300, 120})) << "twice the half size at 540 x 960";
  // Without the parent's scale the picture would end at (300, 120), so green here shows that it
  // was drawn enlarged as well as rasterised larger.
  EXPECT_EQ(ui.PixelAt({590, 230}), kGreen) << "near the far corner, 600 x 240 on the canvas";

  // Its own scale animating keeps the texture; a parent shrinking it does too.
  object.rect().localScale = {1.1f, 1.1f};
  ui.Frame();
  grown.rect().localScale = {0.5f, 0.5f};
  ui.Frame();
  EXPECT_EQ(asked.size(), 2u) << "the size made for scale 1 besides the enlarged one";
}

// The bar is 400 x 100 about (540, 960). At 90 degrees it covers x 490 to 590 and y 760 to 1160,
// so samples 150 units above and below hit it and one 150 units to the side misses.
TEST(RendererTest, RotatedImageTurnsAboutItsPivot) {
  HeadlessUi ui;
  GameObject& bar = ui.Box("Bar", {340, 910, 400, 100});
  bar.rect().pivot = {0.5f, 0.5f};
  // Moving the pivot to the middle would shift the bar, so its position is set to the old centre:
  // 340 + 200 and 910 + 50.
  bar.rect().anchoredPosition = {540, 960};
  bar.rect().localRotation = 90;
  // An opaque picture, which takes the unblended path.
  Fill(bar, kGreen).sprite = std::make_shared<Sprite>(
      "solid", Vec2{4, 1}, [](int w, int h) { return Bitmap(w, h, 0xffffffff); });
  ui.Frame();
  const Bitmap frame = ui.renderer.ReadPixels();
  EXPECT_EQ(ui.PixelAt(frame, {540, 960 + 150}), kGreen) << "now tall";
  EXPECT_EQ(ui.PixelAt(frame, {540, 960 - 150}), kGreen);
  EXPECT_EQ(ui.PixelAt(frame, {540 + 150, 960}), Renderer::kCanvasColor) << "no longer wide";

  bar.rect().localRotation = 45;
  ui.Frame();
  // The sample is about 141 units from the centre along the bar, within its half length of 200.
  // The mirrored sample is as far off across the bar, beyond the half thickness of 50. Together
  // they also fix the direction: positive angles turn anticlockwise with y up.
  EXPECT_EQ(ui.PixelAt({540 + 100, 960 + 100}), kGreen) << "along the diagonal";
  EXPECT_EQ(ui.PixelAt({540 + 100, 960 - 100}), Renderer::kCanvasColor);
}

// Drawing goes depth first: an object, its children, then its next sibling. The boxes overlap so
// that each sample point tells one of these rules from its opposite.
TEST(RendererTest, LaterSiblingsAndChildrenDrawOnTopAndGroupsFade) {
  HeadlessUi ui;
  GameObject& back = ui.Box("Back", {0, 0, 600, 600});
  Fill(back, kRed);
  Fill(ui.Box("Child", {0, 0, 200, 200}, &back), kGreen);
  Fill(ui.Box("Front", {100, 100, 200, 200}), kBlue);
  GameObject& faded = ui.Box("Faded", {400, 400, 100, 100});
  faded.AddComponent<CanvasGroup>().alpha = 0.5f;
  Fill(ui.Box("Inside", {0, 0, 100, 100}, &faded), Color::Rgb(0xffffff));
  GameObject& overlay = ui.engine.scenes.persistentScene().CreateRoot("Overlay");
  overlay.rect().Place({0, 0}, {500, 0}, {100, 100});
  Fill(overlay, Color::Rgb(0xffff00));
  ui.Frame();

  const Bitmap frame = ui.renderer.ReadPixels();
  EXPECT_EQ(ui.PixelAt(frame, {50, 50}), kGreen) << "a child over its parent";
  // Back, Child and Front all cover this point. Drawing level by level would leave Child's green
  // on top.
  EXPECT_EQ(ui.PixelAt(frame, {150, 150}), kBlue)
      << "a later sibling over the earlier one's subtree";
  EXPECT_EQ(ui.PixelAt(frame, {350, 350}), kRed);
  // The alpha sits on the group and not on the image, so a blend here shows that it reaches the
  // children. Half white over red gives 0xff8080, with a tolerance of 2 for rounding.
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt(frame, {450, 450}), Color::Rgb(0xff8080), 2))
      << "half-white over red";
  EXPECT_EQ(ui.PixelAt(frame, {550, 50}), Color::Rgb(0xffff00))
      << "the persistent scene draws last";
}

// An opaque background that fills the canvas hides whatever was there before. The steps then take
// away its opacity, its full width and finally the object itself, and each time the canvas colour
// must come back.
TEST(RendererTest, EachFrameStartsFromTheCanvasColourUnlessABackgroundCoversIt) {
  HeadlessUi ui;
  Image& background = Fill(ui.Box("Background", {0, 0, 1080, 1920}), kRed);
  ui.Frame();
  EXPECT_EQ(ui.PixelAt({540, 960}), kRed);
  // The alpha of 128 is about half. Over the canvas's black that gives grey, while over the red of
  // the frame before it would give pink.
  background.color = Color::Rgb(0xffffff, 128);
  ui.Frame();
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt({540, 960}), Color::Rgb(0x808080), 2))
      << "half white over the canvas colour, not over the last frame";
  background.color = kBlue;
  // The background now ends at x 1000, so the sample at 1050 lies in the strip it no longer
  // covers.
  background.gameObject().rect().sizeDelta.x = 1000;
  ui.Frame();
  EXPECT_EQ(ui.PixelAt({1050, 960}), Renderer::kCanvasColor)
      << "a background short of the edge hides nothing";
  background.gameObject().SetActive(false);
  ui.Frame();
  EXPECT_EQ(ui.PixelAt({540, 960}), Renderer::kCanvasColor) << "nothing drawn at all";
}

// The clips overlap in x 300 to 500 and y 100 to 400. Each sample outside that area is inside one
// clip and outside the other, so using either clip alone would fail a check.
TEST(RendererTest, ClipRectsCutChildrenAndNestedClipsIntersect) {
  HeadlessUi ui;
  GameObject& outer = ui.Box("Outer", {100, 100, 400, 400});
  outer.AddComponent<ClipRect>();
  GameObject& inner = ui.Box("Inner", {200, -100, 400, 400}, &outer);  // canvas 300..700 × 0..400
  inner.AddComponent<ClipRect>();
  // Reaches from -200 to 1800 across and from -500 to 1500 up the canvas. It lies under every
  // sample point, so only the clips can keep red away.
  Fill(ui.Box("Wide", {-500, -500, 2000, 2000}, &inner), kRed);
  ui.Frame();
  const Bitmap frame = ui.renderer.ReadPixels();
  EXPECT_EQ(ui.PixelAt(frame, {400, 300}), kRed) << "inside both";
  EXPECT_EQ(ui.PixelAt(frame, {200, 300}), Renderer::kCanvasColor) << "outside the inner clip";
  EXPECT_EQ(ui.PixelAt(frame, {600, 300}), Renderer::kCanvasColor) << "outside the outer clip";
  EXPECT_EQ(ui.PixelAt(frame, {400, 450}), Renderer::kCanvasColor) << "above the inner clip";
}

// Follows one picture through the texture cache: when it is rasterised, when a texture is reused
// or tinted, and when it is let go. The factory's log of sizes counts the rasterisations.
TEST(RendererTest, VectorPicturesRasteriseAtTheShownPixelSizeOnceAndAreReleasedWhenUnused) {
  std::vector<std::pair<int, int>> asked;
  HeadlessUi ui;
  auto sprite = std::make_shared<Sprite>("test", Vec2{10, 10}, [&asked](int w, int h) {
    asked.emplace_back(w, h);
    return Bitmap(w, h, 0xff00ff00);
  });
  GameObject& object = ui.Box("Picture", {100, 100, 300, 120});
  object.AddComponent<Image>(sprite);
  ui.Frame();
  ui.Frame();
  ASSERT_EQ(asked, (std::vector<std::pair<int, int>>{{150, 60}})) << "half size at 540 × 960, once";
  EXPECT_EQ(ui.PixelAt({250, 160}), kGreen);

  // A scale animation draws the same texture smaller rather than rasterising every frame.
  object.rect().localScale = {0.8f, 0.8f};
  ui.Frame();
  EXPECT_EQ(asked.size(), 1u);
  // A new size in the layout is a new raster.
  object.rect().sizeDelta = {200, 200};
  ui.Frame();
  // The local scale is still 0.8 here, yet the size is 200 x 0.5 = 100, because the object's own
  // scale stays out of the raster size.
  EXPECT_EQ(asked.back(), (std::pair<int, int>{100, 100}));

  // A colour animation reuses a few textures rather than piling up one per frame.
  auto& image = *object.GetComponent<Image>();
  for (int i = 0; i < 30; ++i) {
    // Climbs from 100 to 245 over the 30 frames, which stays within a byte and gives each frame a
    // tint of its own.
    const auto green = static_cast<uint8_t>(100 + 5 * i);
    image.color = {255, green, 255, 255};
    ui.Frame();
    // The tint multiplies the picture channel by channel. The picture is pure green, so red and
    // blue stay 0 and the tint's green comes through as it is.
    ASSERT_EQ(ui.PixelAt({150, 150}), (Color{0, green, 0, 255})) << "frame " << i;
  }
  EXPECT_LE(ui.renderer.painter().stats().cachedTextures, 1u + 4u)
      << "the earlier size, and a few tints of this one";
  EXPECT_EQ(asked.size(), 2u) << "tints never rasterise again";

  const size_t cached = ui.renderer.painter().stats().cachedTextures;
  object.SetActive(false);
  // Unused textures are dropped as frames go by, not at the moment of hiding, so the test has to
  // keep drawing frames without the picture.
  for (int i = 0; i < 200; ++i) ui.Frame();
  EXPECT_LT(ui.renderer.painter().stats().cachedTextures, cached);
  EXPECT_EQ(ui.renderer.painter().stats().cachedTextures, 0u);
}

TEST(RendererTest, ScreenshotWritesTheFrameAsPng) {
  HeadlessUi ui;
  Fill(ui.Box("Blue", {0, 0, 1080, 960}), kBlue);
  ui.Frame();
  const auto path = std::filesystem::temp_directory_path() / "pawnvale-renderer-shot.png";
  ASSERT_TRUE(ui.renderer.Screenshot(path.string()));
  SDL_Surface* loaded = IMG_Load(path.string().c_str());
  ASSERT_NE(loaded, nullptr);
  // The loader chooses the surface format from the file, so the pixels are converted to a known
  // 32-bit layout before they are read as integers.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(argb, nullptr);
  EXPECT_EQ(argb->w, 540);
  EXPECT_EQ(argb->h, 960);
  const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
  // The pitch is in bytes, hence the division by 4. Rows count from the top, so row 950 is near
  // the bottom, where canvas y 0 to 960 was filled. The mask drops alpha.
  EXPECT_EQ(pixels[(argb->h - 10) * argb->pitch / 4 + 10] & 0xffffff, 0x0000ffu)
      << "bottom half blue";
  EXPECT_EQ(pixels[10 * argb->pitch / 4 + 10] & 0xffffff, 0x000000u) << "top half empty canvas";
  SDL_FreeSurface(argb);
  std::filesystem::remove(path);
  EXPECT_FALSE(ui.renderer.Screenshot("/nonexistent-dir/x.png"));
}

// Each round first checks that an unchanged frame is skipped, then makes one change and expects a
// draw. The skip also proves that the round before left a complete record of what was drawn.
// Changes add up, so their order matters: the panel is hidden before it is shown.
TEST(RendererTest, AFrameLikeTheOneDrawnLastIsSkippedAndEveryChangeOfLookDrawsAgain) {
  HeadlessUi ui;
  // Both pictures made here have the same name and size, so the swap below cannot be noticed by
  // comparing those.
  auto picture = [](uint32_t argb) {
    return std::make_shared<Sprite>("test", Vec2{10, 10},
                                    [argb](int w, int h) { return Bitmap(w, h, argb); });
  };
  Fill(ui.Box("Background", {0, 0, 1080, 1920}), kBlue);
  GameObject& panel = ui.Box("Panel", {100, 100, 400, 300});
  auto& image = panel.AddComponent<Image>(picture(0xff00ff00));
  image.fillMethod = FillMethod::Radial360;
  GameObject& viewport = ui.Box("Viewport", {100, 800, 600, 400});
  viewport.AddComponent<ClipRect>();
  GameObject& content = ui.Box("Content", {0, 0, 600, 800}, &viewport);
  auto& text = ui.Box("Text", {0, 0, 600, 100}, &content).AddComponent<Label>("Hello");
  auto& group = viewport.AddComponent<CanvasGroup>();

  struct Change {
    const char* what;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"colour", [&] { image.color = kRed; }},
      {"state tint", [&] { image.stateTint = Color::Rgb(0x808080); }},
      {"position", [&] { panel.rect().anchoredPosition.x += 1; }},
      {"scale",
       [&] {
         panel.rect().localScale = {0.9f, 0.9f};
       }},
      {"rotation", [&] { panel.rect().localRotation = 10; }},
      {"size", [&] { panel.rect().sizeDelta.y += 20; }},
      {"fill", [&] { image.fillAmount = 0.5f; }},
      {"picture", [&] { image.sprite = picture(0xffffff00); }},
      {"text", [&] { text.text = "Hello again"; }},
      {"text colour", [&] { text.color = kGreen; }},
      {"scroll under a clip", [&] { content.rect().anchoredPosition.y += 30; }},
      {"clip", [&] { viewport.rect().sizeDelta.x -= 50; }},
      {"fade", [&] { group.alpha = 0.5f; }},
      {"hidden", [&] { panel.SetActive(false); }},
      {"shown", [&] { panel.SetActive(true); }},
      {"output lost", [&] { ui.renderer.ForgetDrawnFrame(); }},
  };
  ui.engine.Frame(1.0 / 60);
  EXPECT_TRUE(ui.renderer.RenderIfChanged(ui.engine.scenes)) << "the first frame";
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    ui.engine.Frame(1.0 / 60);
    EXPECT_FALSE(ui.renderer.RenderIfChanged(ui.engine.scenes)) << "nothing changed";
    change.make();
    ui.engine.Frame(1.0 / 60);
    EXPECT_TRUE(ui.renderer.RenderIfChanged(ui.engine.scenes));
  }
  const Bitmap shown = ui.renderer.ReadPixels();
  // Reading the pixels before and after a skipped frame shows that skipping leaves the target
  // untouched rather than cleared.
  ui.engine.Frame(1.0 / 60);
  EXPECT_FALSE(ui.renderer.RenderIfChanged(ui.engine.scenes));
  EXPECT_EQ(ui.renderer.ReadPixels().pixels, shown.pixels) << "a skipped frame leaves the output";
}

// A ticker scrolling under its clip, a spinning picture and a blinking box change a few pixels
// a frame; repainting just those must give the picture a whole repaint gives.
TEST(RendererTest, AFrameThatChangesInAFewDrawingsRepaintsOnlyTheirPixelsAndLooksTheSame) {
  HeadlessUi ui;
  Fill(ui.Box("Background", {0, 0, 1080, 1920}), kBlue);
  GameObject& strip = ui.Box("Strip", {0, 1700, 1080, 80});
  strip.AddComponent<ClipRect>();
  GameObject& ticker = ui.Box("Ticker", {0, 0, 3000, 80}, &strip);
  ticker.AddComponent<Label>("News of the day, again and again, and once more").color = kGreen;
  GameObject& spinner = ui.Box("Spinner", {500, 900, 120, 120});
  Fill(spinner, kRed);
  GameObject& blink = ui.Box("Blink", {100, 200, 60, 60});
  Image& blinkImage = Fill(blink, kGreen);
  // Forgetting the drawn frame makes Render paint everything, which gives the reference picture.
  // It also paints over the mark, so mark() has to follow each call.
  const auto whole = [&] {
    ui.renderer.ForgetDrawnFrame();
    ui.renderer.Render(ui.engine.scenes);
    const Bitmap frame = ui.renderer.ReadPixels();
    ui.renderer.ForgetDrawnFrame();
    ui.renderer.Render(ui.engine.scenes);
    return frame;
  };
  ui.engine.Frame(1.0 / 60);
  ui.renderer.Render(ui.engine.scenes);
  // A mark the partial repaints never cover shows that they leave the rest of the target alone.
  const SDL_Rect far{5, 5, 3, 3};
  // SDL may hold back queued drawing, so it is flushed first; otherwise it could land on top of
  // the mark later. The fill goes straight to the surface, so the renderer does not know of it.
  const auto mark = [&] {
    SDL_RenderFlush(ui.target.renderer);
    SDL_FillRect(ui.target.surface, &far, 0xffffffff);
  };
  mark();
  for (int frame = 1; frame <= 12; ++frame) {
    SCOPED_TRACE(frame);
    // At half scale this is 3.65 pixels a frame, so the text falls between whole pixels and
    // rounding is put to the test too.
    ticker.rect().anchoredPosition.x -= 7.3f;
    spinner.rect().localRotation += 11;
    blinkImage.color = frame % 2 ? kRed : kGreen;
    ui.engine.Frame(1.0 / 60);
    ASSERT_TRUE(ui.renderer.RenderIfChanged(ui.engine.scenes));
    // Has to be read before whole() runs, as that repaints the same target.
    const Bitmap partial = ui.renderer.ReadPixels();
    EXPECT_EQ(partial.At(6, 6), 0xffffffffu) << "only the changed pixels were painted";
    Bitmap expected = whole();
    mark();
    // The reference has no mark, so the mark is copied in. The frames can then be compared
    // exactly, with no pixel left out.
    for (int y = far.y; y < far.y + far.h; ++y) {
      for (int x = far.x; x < far.x + far.w; ++x)
        expected.pixels[y * expected.width + x] = 0xffffffffu;
    }
    ASSERT_EQ(partial.pixels, expected.pixels);
  }
}

// Six tints of one picture are needed within a single frame, more than the cache keeps. Making
// room for a later tint must not alter pawns already drawn in that frame.
TEST(RendererTest, OnePictureInMoreTintsThanTheCacheKeepsDrawsEachInItsOwnColour) {
  HeadlessUi ui;
  auto white = std::make_shared<Sprite>("test", Vec2{10, 10},
                                        [](int w, int h) { return Bitmap(w, h, 0xffffffff); });
  const Color tints[] = {
      kRed, kGreen, kBlue, Color::Rgb(0xffff00), Color::Rgb(0x00ffff), Color::Rgb(0xff00ff)};
  for (int i = 0; i < 6; ++i) {
    // Boxes are 100 wide and 150 apart, so the samples at 150 + 150 * i are their centres. The
    // last box ends at 950, still on the canvas.
    GameObject& object = ui.Box("Pawn" + std::to_string(i), {100.0f + 150 * i, 100, 100, 100});
    object.AddComponent<Image>(white).color = tints[i];
  }
  ui.Frame();
  const Bitmap frame = ui.renderer.ReadPixels();
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(ui.PixelAt(frame, {150.0f + 150 * i, 150}), tints[i]) << "pawn " << i;
  }
}

}  // namespace
}  // namespace engine
