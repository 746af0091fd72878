// Label drawing: colour and placement, alignment, wrapping, emoji, outline and render caching.
#include <gtest/gtest.h>

#include "HeadlessUi.h"
#include "engine/Label.h"
#include "engine/TextRasterizer.h"
#include "support/NamedCase.h"

namespace engine {
namespace {

using testing::HeadlessUi;

// The limits start inside out, so the first matching pixel replaces all four. With no match the
// count is 0 and left stays greater than right, so the count has to be checked before the box is
// used.
struct Extent {
  int count = 0;
  int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

// Pixels of a frame that pass `keep`, with their bounding box in window pixels.
template <typename Keep>
Extent Find(const Bitmap& frame, Keep keep) {
  Extent e;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (!keep(HeadlessUi::Unpack(frame.At(x, y)))) continue;
      ++e.count;
      e.left = std::min(e.left, x), e.right = std::max(e.right, x);
      e.top = std::min(e.top, y), e.bottom = std::max(e.bottom, y);
    }
  }
  return e;
}

// Counts whatever is not pure black, so it finds text only as long as the bare canvas is black.
// The channels add up as int and cannot wrap.
bool Lit(Color c) { return c.r + c.g + c.b > 0; }

class LabelTest : public ::testing::Test {
 protected:
  Label& AddLabel(Rect area, std::string text) {
    auto& label = ui.Box("Label", area).AddComponent<Label>(std::move(text), 60);
    return label;
  }
  // Scans the whole frame, so the result describes one label only while nothing else is drawn. The
  // extent is in window pixels, half the canvas units, with y pointing down.
  Extent Drawn() {
    ui.Frame();
    return Find(ui.renderer.ReadPixels(), Lit);
  }

  HeadlessUi ui;
};

TEST_F(LabelTest, TextDrawsInItsColourInsideItsRectangle) {
  Label& label = AddLabel({200, 1000, 600, 100}, "Hello Pawnvale");
  label.color = Color::Rgb(0xffd000);
  const Extent e = Drawn();
  ASSERT_GT(e.count, 200);
  // Window pixels of the rectangle at half scale: x 100..400, y 410..460.
  EXPECT_GE(e.left, 100);
  EXPECT_LE(e.right, 400);
  EXPECT_GE(e.top, 410);
  EXPECT_LE(e.bottom, 460);
  // Antialiased edges blend with the canvas, so only the fully covered insides of the strokes
  // equal the label's colour exactly.
  const Extent solid =
      Find(ui.renderer.ReadPixels(), [](Color c) { return c == Color::Rgb(0xffd000); });
  EXPECT_GT(solid.count, 50) << "glyph cores carry the exact colour";
  // Fading 0xffd000 to black scales its channels together: blue stays near 0 and red never drops
  // below green. A pixel breaking either rule has picked up another colour.
  EXPECT_EQ(
      Find(ui.renderer.ReadPixels(), [](Color c) { return Lit(c) && (c.b > 10 || c.r < c.g); })
          .count,
      0)
      << "edges only fade toward black, never change hue";
}

TEST_F(LabelTest, AlignmentPlacesTheTextInTheRectangle) {
  Label& label = AddLabel({0, 1000, 1080, 400}, "Hi");
  label.alignment = {HAlign::Left, VAlign::Top};
  const Extent topLeft = Drawn();
  label.alignment = {HAlign::Right, VAlign::Bottom};
  const Extent bottomRight = Drawn();
  EXPECT_LT(topLeft.left, 20);
  EXPECT_GT(bottomRight.right, 520);
  EXPECT_LT(topLeft.bottom, 350) << "top of the rectangle is window y 260";
  EXPECT_GT(bottomRight.top, 400) << "bottom of the rectangle is window y 460";
}

TEST_F(LabelTest, WrappingBreaksLinesWithinTheWidth) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  Label& label = AddLabel({100, 600, 400, 800}, text);
  // With the text at the left, running over the width shows at the right edge alone. The rectangle
  // ends at canvas x 500, which is window x 250.
  label.alignment = {HAlign::Left, VAlign::Top};
  const Extent single = Drawn();
  EXPECT_GT(single.right, 250) << "unwrapped it overflows the 200-pixel rectangle";
  label.wrap = true;
  const Extent wrapped = Drawn();
  EXPECT_LE(wrapped.right, 250);
  EXPECT_GT(wrapped.bottom - wrapped.top, 3 * (single.bottom - single.top));

  const Vec2 preferred = label.PreferredSize(400);
  EXPECT_LE(preferred.x, 400);
  EXPECT_GT(preferred.y, label.LineHeight() * 3);
  EXPECT_FLOAT_EQ(label.PreferredSize().y, label.LineHeight()) << "no width, no wrapping";

  // The same text, size 60 and width 400 as the label, given straight to the rasterizer so the
  // broken lines can be read as strings.
  TextStyle style{text, 60, false, {}, {}, 0, 400, HAlign::Left};
  const auto lines = TextRasterizer::Lines(style);
  ASSERT_GE(lines.size(), 4u);
  std::string joined;
  for (const auto& line : lines) {
    TextStyle one = style;
    one.text = line;
    EXPECT_LE(TextRasterizer::Measure(one).width, 400) << line;
    // Lines come back without the space they were broken at, so joining them with single spaces
    // must rebuild the text.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_EQ(joined, text) << "breaks fall on spaces and lose nothing";
}

TEST_F(LabelTest, AWordWiderThanTheLineBreaksBetweenCodePoints) {
  // Each é takes two bytes in UTF-8 and the text has no space to break at. The lines are therefore
  // joined with nothing between them.
  TextStyle style{"ééééééééééééééééééééé", 40, false, {}, {}, 0, 120, HAlign::Left};
  const auto lines = TextRasterizer::Lines(style);
  ASSERT_GT(lines.size(), 1u);
  std::string joined;
  for (const auto& line : lines) joined += line;
  EXPECT_EQ(joined, style.text);
}

TEST_F(LabelTest, EmojiDrawInColourBesideText) {
  Label& label = AddLabel({100, 1000, 800, 200}, "Great 😀 roll");
  label.color = Color::Rgb(0xffffff);
  ui.Frame();
  // Pixels of white text on black are grey, with all three channels about equal. A spread above 60
  // can come only from the emoji.
  const auto coloured = [](Color c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 60;
  };
  const Extent e = Find(ui.renderer.ReadPixels(), coloured);
  EXPECT_GT(e.count, 100) << "white text alone has no coloured pixels";
  EXPECT_LT(e.bottom - e.top, 45) << "the emoji is scaled to the line";
  label.text = "Great roll";
  ui.Frame();
  EXPECT_EQ(Find(ui.renderer.ReadPixels(), coloured).count, 0);
}

TEST_F(LabelTest, OutlineSurroundsTheGlyphs) {
  Label& label = AddLabel({100, 1000, 800, 200}, "O");
  label.color = Color::Rgb(0xffffff);
  label.outlineColor = Color::Rgb(0xff0000);
  const Extent plain = Drawn();
  // An outline of 6 canvas units adds about 3 window pixels on each side. The check asks for more
  // than 3 in all, leaving room for rounding.
  label.outlineWidth = 6;
  const Extent outlined = Drawn();
  EXPECT_GT(Find(ui.renderer.ReadPixels(), [](Color c) { return c == Color::Rgb(0xff0000); }).count,
            50);
  EXPECT_GT(outlined.right - outlined.left, plain.right - plain.left + 3);
}

TEST_F(LabelTest, TextIsRenderedOncePerChangeNotPerFrame) {
  Label& label = AddLabel({100, 1000, 800, 200}, "Score 10");
  // The painter's running count of text renders. The first frame has to draw the new label, so its
  // count is the baseline and later checks look only at what is added.
  const auto renders = [this] { return ui.renderer.painter().stats().textRenders; };
  ui.Frame();
  const uint64_t first = renders();
  for (int i = 0; i < 5; ++i) ui.Frame();
  EXPECT_EQ(renders(), first);
  label.color.a = 100;  // fades reuse the texture
  ui.Frame();
  EXPECT_EQ(renders(), first);
  label.text = "Score 11";
  ui.Frame();
  EXPECT_EQ(renders(), first + 1);
}

TEST_F(LabelTest, AFittedLineShrinksThenEndsInAnEllipsis) {
  engine::Label label("Robo Rookie", 40);
  label.fitWidth = true;
  const float natural = label.TextWidth(label.text);
  // One unit over the natural width leaves room for rounding, so the line surely fits.
  EXPECT_EQ(label.FitTo(natural + 1).fontSize, 40) << "a line that fits keeps its size";

  const engine::Label::Fitted shrunk = label.FitTo(natural * 0.8f);
  EXPECT_EQ(shrunk.text, "Robo Rookie");
  EXPECT_LT(shrunk.fontSize, 40);
  EXPECT_GE(shrunk.fontSize, 40 * engine::Label::kSmallestFit);

  // At 0.3 of the natural width even the smallest allowed size is too wide, so the size stops at
  // that floor and the text is cut. At 0.8 shrinking alone was enough.
  const engine::Label::Fitted cut = label.FitTo(natural * 0.3f);
  EXPECT_EQ(cut.fontSize, 40 * engine::Label::kSmallestFit);
  ASSERT_GE(cut.text.size(), 3u);
  // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
  EXPECT_EQ(cut.text.substr(cut.text.size() - 3), "…");
  // A fresh label at the cut size measures the result independently, ellipsis included.
  engine::Label probe(cut.text, cut.fontSize);
  EXPECT_LE(probe.TextWidth(cut.text), natural * 0.3f);
}

// Large text: a quarter larger where there is room, smaller only as far as the box needs.
struct LargeTextCase : testsupport::NamedCase {
  Vec2 box;
  bool wrap;
  bool fitWidth;
  float lowest, highest;  // the size it must be drawn at, times fontSize
};

class LargeTextTest : public LabelTest, public ::testing::WithParamInterface<LargeTextCase> {};

TEST_P(LargeTextTest, TheTextGrowsAsFarAsItsBoxAllows) {
  const LargeTextCase& c = GetParam();
  Label& label = AddLabel({100, 1000, c.box.x, c.box.y}, "Games played this week");
  label.fontSize = 40;
  label.wrap = c.wrap;
  label.fitWidth = c.fitWidth;
  Label::SetTextScale(Label::kLargeTextScale);
  const Label::Fitted fit = label.FitIn(c.box);
  // With a font size of 40, the roomy box must give exactly 40 × 1.25 = 50. The tighter boxes
  // allow 24 to 48, so there the enlarged text must have shrunk, though never below 0.6 of its
  // normal size.
  EXPECT_GE(fit.fontSize, 40 * c.lowest);
  EXPECT_LE(fit.fontSize, 40 * c.highest);
  EXPECT_EQ(fit.text, label.text) << "nothing is cut";
  const Rect drawn = label.TextRect({0, 0, c.box.x, c.box.y});
  EXPECT_LE(drawn.width, c.box.x);
  EXPECT_LE(drawn.height, c.box.y);
  if (!c.wrap) return;
  const std::vector<std::string> lines =
      TextRasterizer::Lines(label.DrawnStyle({0, 0, c.box.x, c.box.y}));
  EXPECT_GT(lines.size(), 1u);
  for (const std::string& line : lines) {
    // The spaces added around both strings make the search match at word ends only: "played this"
    // is found, but "laye" is not. An empty line passes.
    const bool wholeWords =
        line.empty() || (" " + label.text + " ").find(" " + line + " ") != std::string::npos;
    EXPECT_TRUE(wholeWords) << "\"" << line << "\" breaks a word";
  }
}

const LargeTextCase kLargeTextCases[] = {
    {{"roomy box"}, {900, 120}, false, false, 1.25f, 1.25f},
    {{"narrow box"}, {520, 120}, false, false, 0.6f, 1.2f},
    {{"narrow fitted line"}, {520, 120}, false, true, 0.6f, 1.2f},
    {{"low box"}, {900, 52}, false, false, 0.6f, 1.2f},
    {{"wrapped in a short box"}, {300, 150}, true, false, 0.6f, 1.2f},
    {{"wrapped narrower than a word"}, {150, 400}, true, false, 0.6f, 1.2f},
};

INSTANTIATE_TEST_SUITE_P(Boxes, LargeTextTest, ::testing::ValuesIn(kLargeTextCases),
                         testsupport::CaseName());

TEST_F(LabelTest, AtTheNormalTextSizeATooLongTextKeepsItsSize) {
  Label& label = AddLabel({100, 1000, 200, 60}, "Games played this week");
  label.fontSize = 40;
  EXPECT_EQ(label.FitIn({200, 60}).fontSize, 40);
  // The scale is set on the class and not on this label, so the same label and box now give a
  // smaller size. Before it, the text kept its 40 even though it is too long for 200 units.
  Label::SetTextScale(Label::kLargeTextScale);
  EXPECT_LT(label.FitIn({200, 60}).fontSize, 40) << "only enlarged text is fitted";
}

}  // namespace
}  // namespace engine
