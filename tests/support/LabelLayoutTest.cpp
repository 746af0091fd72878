// The label layout check: texts that spill out of their box and visible texts that overlap are
// reported; a text under an opaque cover is not seen any more.
#include <gtest/gtest.h>

#include "engine/HeadlessUi.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "support/LabelLayout.h"

namespace testsupport {
namespace {

class LabelLayoutTest : public ::testing::Test {
 protected:
  engine::Label& Text(const std::string& name, engine::Rect area, std::string text) {
    return ui.Box(name, area).AddComponent<engine::Label>(std::move(text), 40);
  }
  engine::Image& Cover(engine::Rect area, uint8_t alpha) {
    auto& image = ui.Box("Cover", area).AddComponent<engine::Image>();
    image.color = {255, 255, 255, alpha};
    return image;
  }
  std::vector<std::string> Problems() {
    ui.Frame();
    return LabelLayoutProblems(ui.engine.scenes);
  }

  engine::testing::HeadlessUi ui;
};

TEST_F(LabelLayoutTest, ATextWiderOrTallerThanItsBoxIsReported) {
  Text("Fits", {100, 1500, 600, 80}, "Settings");
  EXPECT_TRUE(Problems().empty());
  Text("TooNarrow", {100, 1200, 120, 80}, "Notifications");
  Text("TooLow", {100, 900, 600, 20}, "Sound");
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("TooNarrow"), std::string::npos);
  EXPECT_NE(problems[1].find("TooLow"), std::string::npos);
}

TEST_F(LabelLayoutTest, OverlappingTextsAreReportedAndTextsApartAreNot) {
  Text("Left", {100, 1000, 400, 80}, "Music");
  Text("Right", {520, 1000, 400, 80}, "Sound");
  EXPECT_TRUE(Problems().empty());
  Text("Across", {200, 1020, 600, 80}, "Vibration and sound too");
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 2u);
  EXPECT_NE(problems[0].find("Across"), std::string::npos);
}

TEST_F(LabelLayoutTest, ATextUnderAnOpaqueCoverIsNoLongerSeen) {
  Text("Below", {100, 1000, 600, 80}, "Home screen");
  Cover({0, 800, 1080, 400}, 255);
  Text("Dialog", {100, 1000, 600, 80}, "A dialog");
  EXPECT_TRUE(Problems().empty());
}

TEST_F(LabelLayoutTest, ATextOnItsOwnBackgroundOverAnotherTextIsNoOverlap) {
  Text("Below", {100, 1000, 600, 80}, "Games played this week");
  // A toast's pill over half of the line, its text inside it.
  Cover({350, 980, 500, 120}, 230);
  Text("Toast", {400, 1000, 400, 80}, "Coming soon");
  EXPECT_TRUE(Problems().empty());
}

TEST_F(LabelLayoutTest, TurnedTextsAreComparedAsTheyAreDrawn) {
  // Two lines turned the same way, one just above the other: their upright bounds cross, the
  // turned texts do not.
  Text("Lower", {300, 900, 400, 60}, "Twelve thousand").gameObject().rect().localRotation = 45;
  Text("Upper", {250, 950, 400, 60}, "Twelve thousand").gameObject().rect().localRotation = 45;
  EXPECT_TRUE(Problems().empty());
  Text("Across", {258, 1183, 400, 60}, "Twelve thousand").gameObject().rect().localRotation = -45;
  EXPECT_EQ(Problems().size(), 2u);
}

TEST_F(LabelLayoutTest, AnIconInATextsWayIsReportedAndItsBackgroundIsNot) {
  Cover({50, 950, 800, 180}, 255);
  Text("Caption", {100, 1000, 600, 80}, "Play Online today");
  EXPECT_TRUE(Problems().empty()) << "the text is written on the background";
  Cover({300, 1010, 70, 60}, 255).gameObject().SetName("Icon");
  const auto problems = Problems();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Icon"), std::string::npos);
}

TEST_F(LabelLayoutTest, ATextUnderAFaintCoverStillCounts) {
  Text("Below", {100, 1000, 600, 80}, "Home screen");
  Cover({0, 800, 1080, 400}, 60);
  Text("Dialog", {100, 1000, 600, 80}, "A dialog");
  EXPECT_EQ(Problems().size(), 1u);
}

}  // namespace
}  // namespace testsupport
