// Image drawing: radial and linear fills, tinted and aspect-kept pictures, alpha blending.
#include <gtest/gtest.h>

#include "HeadlessUi.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "support/NamedCase.h"

namespace engine {
namespace {

using testing::HeadlessUi;

constexpr Color kPaint = Color::Rgb(0x2080ff);

// A 400 × 400 image at canvas (300, 700); probes sit in the middle of its quarters and halves.
class ImageTest : public ::testing::Test {
 protected:
  // The bed is declared before the image, so its scene already exists when this initialiser adds
  // the component to it. The reference is good only while that object stays in the scene.
  ImageTest() : image(ui.Box("Image", {300, 700, 400, 400}).AddComponent<Image>()) {
    image.color = kPaint;
  }

  // Offsets count from the image's centre, (300 + 200, 700 + 200), with y pointing up. The check
  // reads the stored frame, so a changed property shows only after another Draw.
  bool Painted(Vec2 offset) {
    return HeadlessUi::Near(ui.PixelAt(frame, Vec2{500, 900} + offset), kPaint);
  }
  void Draw() {
    ui.Frame();
    frame = ui.renderer.ReadPixels();
  }

  HeadlessUi ui;
  Image& image;
  Bitmap frame;
};

TEST_F(ImageTest, RadialQuarterFromTheTopClockwiseColoursTheTopRightQuarterOnly) {
  image.fillMethod = FillMethod::Radial360;
  image.fillOrigin = Image::kRadialTop;
  image.fillAmount = 0.25f;
  Draw();
  EXPECT_TRUE(Painted({100, 100}));
  EXPECT_FALSE(Painted({-100, 100}));
  EXPECT_FALSE(Painted({-100, -100}));
  EXPECT_FALSE(Painted({100, -100}));
  // Canvas (690, 1090) is about 269 units from the centre, beyond the 200 of half a side, so the
  // fill must be a wedge of the whole square and not of a circle inside it.
  EXPECT_TRUE(Painted({190, 190})) << "a quarter reaches the corner";

  image.fillClockwise = false;
  Draw();
  EXPECT_TRUE(Painted({-100, 100}));
  EXPECT_FALSE(Painted({100, 100}));

  // 0.6 of a turn is 216 degrees: bottom to left, left to top, then 36 degrees more. The probe
  // (30, 150) sits about 11 degrees past the top and is reached, while (100, -100) sits at 315
  // degrees and is not.
  image.fillAmount = 0.6f;
  image.fillClockwise = true;
  image.fillOrigin = Image::kRadialBottom;
  Draw();
  EXPECT_TRUE(Painted({-100, -100})) << "bottom, then left going clockwise";
  EXPECT_TRUE(Painted({-100, 100}));
  EXPECT_TRUE(Painted({30, 150})) << "just past the top";
  EXPECT_FALSE(Painted({100, -100}));
}

struct LinearFill : testsupport::NamedCase {
  FillMethod method;
  int origin;
  Vec2 painted, empty;
};

class ImageLinearFillTest : public ImageTest, public ::testing::WithParamInterface<LinearFill> {};

TEST_P(ImageLinearFillTest, FillsFromItsOrigin) {
  image.fillMethod = GetParam().method;
  image.fillOrigin = GetParam().origin;
  // 0.4 of 400 units fills 160. From the left that covers offsets -200 to -40, so -150 is painted
  // and -10 is empty; the other origins mirror these numbers.
  image.fillAmount = 0.4f;
  Draw();
  EXPECT_TRUE(Painted(GetParam().painted));
  EXPECT_FALSE(Painted(GetParam().empty));
  image.fillAmount = 0;
  Draw();
  EXPECT_FALSE(Painted(GetParam().painted));
}

INSTANTIATE_TEST_SUITE_P(
    Origins, ImageLinearFillTest,
    ::testing::Values(
        LinearFill{"Left", FillMethod::Horizontal, Image::kOriginLeft, {-150, 0}, {-10, 0}},
        LinearFill{"Right", FillMethod::Horizontal, Image::kOriginRight, {150, 0}, {10, 0}},
        LinearFill{"Bottom", FillMethod::Vertical, Image::kOriginBottom, {0, -150}, {0, -10}},
        LinearFill{"Top", FillMethod::Vertical, Image::kOriginTop, {0, 150}, {0, 10}}),
    testsupport::CaseName());

TEST_F(ImageTest, SpritesAreTintedAndKeepTheirAspectWhenAsked) {
  // A 2:1 picture fitted into a 400-unit square becomes 400 × 200, reaching 200 units sideways but
  // only 100 up. So 190 to the right is red and 150 up shows the bare canvas.
  image.sprite = std::make_shared<Sprite>("wide", Vec2{200, 100},
                                          [](int w, int h) { return Bitmap(w, h, 0xffffffff); });
  image.color = Color::Rgb(0xff0000);
  image.preserveAspect = true;
  Draw();
  EXPECT_EQ(ui.PixelAt(frame, {500, 900}), Color::Rgb(0xff0000)) << "white picture times red";
  EXPECT_EQ(ui.PixelAt(frame, {500, 900 + 150}), Renderer::kCanvasColor)
      << "a 2:1 picture leaves the top empty";
  EXPECT_EQ(ui.PixelAt(frame, {500 + 190, 900}), Color::Rgb(0xff0000)) << "and fills the width";
  image.gameObject().AddComponent<CanvasGroup>().alpha = 0.5f;
  Draw();
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt(frame, {500, 900}), Color::Rgb(0x800000), 2))
      << "faded by its group";
}

TEST_F(ImageTest, TranslucentPicturesBlendWithStraightAlpha) {
  GameObject& under = ui.Box("Under", {0, 0, 1080, 1920});
  // The fixture has already created the image, so the backdrop has to become the first sibling to
  // be drawn behind it.
  under.SetSiblingIndex(0);
  under.AddComponent<Image>().color = Color::Rgb(0x000000);
  image.color = Color::Rgb(0xffffff);
  // Alpha 0x80 is 128 of 255, so full red over black ends at 128, which is 0x80. Applying the
  // alpha twice would leave about 64.
  image.sprite = std::make_shared<Sprite>("half", Vec2{1, 1},
                                          [](int w, int h) { return Bitmap(w, h, 0x80ff0000); });
  Draw();
  EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt(frame, {500, 900}), Color::Rgb(0x800000), 2))
      << "half-opaque red over black stays red, not darkened twice";
}

TEST_F(ImageTest, SoftEdgedPicturesBlendTheirEdgesAndCoverWithTheirMiddle) {
  GameObject& under = ui.Box("Under", {0, 0, 1080, 1920});
  under.SetSiblingIndex(0);
  under.AddComponent<Image>().color = Color::Rgb(0x0000ff);
  // A rounded panel in miniature: a half-transparent frame (10 pixels, 20 canvas units) around an
  // opaque middle.
  image.sprite = std::make_shared<Sprite>("panel", Vec2{1, 1}, [](int w, int h) {
    Bitmap b(w, h, 0x80ffffff);
    for (int y = 10; y < h - 10; ++y) {
      for (int x = 10; x < w - 10; ++x) b.pixels[static_cast<size_t>(y) * w + x] = 0xffffffff;
    }
    return b;
  });
  image.color = Color::Rgb(0x00ff00);
  Draw();
  EXPECT_EQ(ui.PixelAt(frame, {500, 900}), Color::Rgb(0x00ff00)) << "middle";
  EXPECT_EQ(ui.PixelAt(frame, {500, 900 + 175}), Color::Rgb(0x00ff00)) << "middle, near the top";
  // The four probes lie 196 units from the centre, inside the half-transparent band from 180 to
  // 200. Green at alpha 128 over blue leaves 128 of green and 127 of blue, hence 0x00807f.
  for (const Vec2 edge :
       {Vec2{500, 900 + 196}, Vec2{500, 900 - 196}, Vec2{300 + 4, 900}, Vec2{700 - 4, 900}}) {
    EXPECT_TRUE(HeadlessUi::Near(ui.PixelAt(frame, edge), Color::Rgb(0x00807f), 2))
        << edge.x << "," << edge.y;
  }
  EXPECT_EQ(ui.PixelAt(frame, {500, 900 + 210}), Color::Rgb(0x0000ff)) << "outside";
}

TEST(ImageSpriteTest, AMissingPathKeepsThePictureShown) {
  Resources::RegisterPictures("imagetest/", [](std::string_view rest) -> SpritePtr {
    // The handler gets the path without its prefix, so of the two paths asked for only the dot
    // resolves. The dot needs no picture maker because this test draws nothing.
    if (rest != "dot") return nullptr;
    return std::make_shared<Sprite>("dot", Vec2{1, 1}, nullptr);
  });
  Image image;
  EXPECT_TRUE(image.SetSprite("imagetest/dot"));
  const SpritePtr shown = image.sprite;
  EXPECT_FALSE(image.SetSprite("imagetest/none"));
  EXPECT_EQ(image.sprite, shown);
}

}  // namespace
}  // namespace engine
