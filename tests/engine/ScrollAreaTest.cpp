// Scroll areas: drag and wheel scrolling within bounds, clipping, and taps on rows inside.
#include <gtest/gtest.h>

#include <vector>

#include "HeadlessUi.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/ScrollArea.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// A 600 × 800 viewport at canvas (240, 400) with a 600 × 2000 list of ten 200-tall rows,
// starting with its top row in view.
class ScrollAreaTest : public ::testing::Test {
 protected:
  ScrollAreaTest() {
    GameObject& viewport = ui.Box("Viewport", {240, 400, 600, 800});
    viewport.AddComponent<Image>().color = Color::Rgb(0x202020);
    scroll = &viewport.AddComponent<ScrollArea>();
    content = &viewport.AddChild("Content");
    content->rect().Place({0.5f, 1}, {0, 0}, {600, 2000});  // hangs from the viewport's top
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
      // Positions count from the content's bottom edge: row 0 gets y = 2000 - 200 = 1800, the top
      // strip, and row 9 gets y = 0.
      GameObject& row =
          ui.Box("Row" + std::to_string(i), {0, 2000 - 200.0f * (i + 1), 600, 200}, content);
      row.AddComponent<Image>().color = Color::Rgb(i % 2 ? 0x4060ff : 0xff6040);
      row.AddComponent<Button>().onClick.AddListener([this, i] { clicked.push_back(i); });
    }
    scroll->onValueChanged.AddListener([this](Vec2 p) { positions.push_back(p.y); });
    ui.Frame();
  }
  // How far the content has moved up from rest: 0 shows row 0 at the top, and 2000 - 800 = 1200
  // shows row 9 at the bottom.
  float Offset() const { return content->rect().anchoredPosition.y; }

  static constexpr Vec2 kMiddle{540, 800};
  std::vector<int> clicked;  // before the bed, which may still call listeners as it goes
  std::vector<float> positions;
  HeadlessUi ui;
  ScrollArea* scroll = nullptr;
  GameObject* content = nullptr;
};

TEST_F(ScrollAreaTest, DraggingMovesTheContentWithThePointerWithinItsBounds) {
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1) << "top in view";
  ui.Drag(kMiddle, kMiddle + Vec2{40, 300});
  EXPECT_FLOAT_EQ(Offset(), 300) << "vertical only: the sideways part is ignored";
  EXPECT_FLOAT_EQ(content->rect().anchoredPosition.x, 0);
  // The scroll range is content height minus viewport height, 1200, and 1 means the top, so an
  // offset of 300 reads as 0.75.
  EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 300.0f / 1200, 1e-5);
  ui.Drag(kMiddle, kMiddle + Vec2{0, -500});
  EXPECT_FLOAT_EQ(Offset(), 0) << "the top edge stops at the top";
  // Each drag moves 690 up while staying inside the viewport; two make 1380, past the limit of
  // 1200, so the clamp decides the result.
  ui.Drag({540, 500}, {540, 1190}, 3);
  ui.Drag({540, 500}, {540, 1190}, 3);
  EXPECT_FLOAT_EQ(Offset(), 1200) << "the bottom edge stops at the bottom";
  EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0);
  EXPECT_TRUE(clicked.empty()) << "drags over buttons click none";
  ASSERT_FALSE(positions.empty());
  EXPECT_FLOAT_EQ(positions.back(), 0);
}

TEST_F(ScrollAreaTest, WheelScrollsAndClamps) {
  ui.input.Push(Wheel{kMiddle, 120});
  ui.Frame();
  EXPECT_FLOAT_EQ(Offset(), 120);
  // From 120 this would reach -380, so it stops at the top edge.
  ui.input.Push(Wheel{kMiddle, -500});
  ui.Frame();
  EXPECT_FLOAT_EQ(Offset(), 0);
  ui.input.Push(Wheel{{100, 100}, 120});  // outside the viewport
  ui.Frame();
  EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollAreaTest, NormalizedPositionCanBeSet) {
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_FLOAT_EQ(Offset(), 1200);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_FLOAT_EQ(Offset(), 600);
  // An out-of-range position is clamped to 1, and the listener hears the clamped value, not 7.
  scroll->SetNormalizedPosition({0, 7});
  EXPECT_FLOAT_EQ(Offset(), 0);
  EXPECT_EQ(positions, (std::vector<float>{0, 0.5f, 1}));
}

TEST_F(ScrollAreaTest, TapsReachTheRowsThatShowAndNotThoseScrolledAway) {
  // At rest row 0 covers canvas y 1000 to 1200, the viewport's top strip.
  ui.Tap({540, 1100});
  EXPECT_EQ(clicked, (std::vector<int>{0}));
  ui.Drag(kMiddle, kMiddle + Vec2{0, 400});
  // Row 0 now lies above the viewport, where the pointer cannot reach it.
  EXPECT_EQ(ui.events.HitTest({540, 1300}), nullptr);
  // The drag of 400 is two rows, so the same point now lies on row 2.
  ui.Tap({540, 1100});
  EXPECT_EQ(clicked, (std::vector<int>{0, 2}));
}

TEST_F(ScrollAreaTest, RowsOutsideTheViewportAreNotDrawn) {
  // Written straight to the rect, past the scroll area; 400 is within bounds, so the next frame
  // keeps it. Row 1 then spans y 1200 to 1400 and row 6 spans 200 to 400, both outside the
  // viewport, which gives the two clipped points below.
  content->rect().anchoredPosition.y = 400;
  ui.Frame();
  const Bitmap frame = ui.renderer.ReadPixels();
  EXPECT_EQ(ui.PixelAt(frame, {540, 1100}), Color::Rgb(0xff6040)) << "row 2";
  EXPECT_EQ(ui.PixelAt(frame, {540, 1250}), Renderer::kCanvasColor)
      << "rows above the top are clipped";
  EXPECT_EQ(ui.PixelAt(frame, {540, 350}), Renderer::kCanvasColor)
      << "rows below the bottom are clipped";
}

TEST_F(ScrollAreaTest, ContentThatShrinksIsBroughtBackInBounds) {
  scroll->SetNormalizedPosition({0, 0});
  // The range drops to 1000 - 800 = 200, so the old offset of 1200 is pulled back to 200. At a
  // height of 500 the range would be negative and counts as 0.
  content->rect().sizeDelta.y = 1000;
  ui.Frame();
  EXPECT_FLOAT_EQ(Offset(), 200);
  content->rect().sizeDelta.y = 500;
  ui.Frame();
  EXPECT_FLOAT_EQ(Offset(), 0) << "content shorter than the view sits at the top";
}

TEST(ScrollAreaHorizontalTest, AHorizontalAreaTakesTheWheelSideways) {
  HeadlessUi ui;
  GameObject& viewport = ui.Box("Strip", {0, 0, 1000, 200});
  viewport.AddComponent<Image>();
  auto& scroll = viewport.AddComponent<ScrollArea>();
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.content = &ui.Box("Cards", {0, 0, 3000, 200}, &viewport);
  ui.Frame();
  EXPECT_FLOAT_EQ(scroll.normalizedPosition().x, 0);
  // With vertical scrolling off, the wheel's amount goes to x, and a positive amount moves the
  // content left.
  ui.input.Push(Wheel{{500, 100}, 500});
  ui.Frame();
  EXPECT_FLOAT_EQ(scroll.content->rect().anchoredPosition.x, -500);
  // Dragging 600 to the right from -500 would give 100, so it stops at the left edge, 0.
  ui.Drag({300, 100}, {900, 100});
  EXPECT_FLOAT_EQ(scroll.content->rect().anchoredPosition.x, 0);
  // Here 1 is the right end: 3000 - 1000 = 2000 of hidden width, as a negative x.
  scroll.SetNormalizedPosition({1, 0});
  EXPECT_FLOAT_EQ(scroll.content->rect().anchoredPosition.x, -2000);
}

}  // namespace
}  // namespace engine
