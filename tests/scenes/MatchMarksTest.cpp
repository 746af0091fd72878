// Pawn marks in the match: off, the board, pawns and seats are as they always were; on, every
// seat's pawns, yard, home column and seat panel wear its shape, and the pawns and yards are told
// apart in a screenshot seen in greyscale or through a deuteranope's eyes.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Image.h"
#include "engine/PictureFile.h"
#include "engine/PreferenceStore.h"
#include "engine/Renderer.h"
#include "match/SeatColours.h"
#include "record/PrefKeys.h"
#include "support/GameHarness.h"
#include "support/Masks.h"

namespace {

using testsupport::Mask;

constexpr int kSeats = 4;

class MatchMarksTest : public testsupport::GameHarness {
 protected:
  void BootMatch(bool marks) {
    {
      auto store = engine::PreferenceStore::Open(dataDir_.path()).store;
      ASSERT_NE(store, nullptr);
      record::Set(*store, record::kPawnMarks, marks ? 1 : 0);
    }
    Boot("GameOffline", "playercount=4,isbot=0");
    Advance(1);
  }
  bool Has(const std::string& path) { return driver_->Find(path).object != nullptr; }
  std::string PawnPicture(int seat, int pawn) {
    const auto* body = driver_->Find(fmt::format("Board/Pawns/Pawn_{}/{}/Body", seat, pawn))
                           .object->GetComponent<engine::Image>();
    return body->sprite ? body->sprite->Name() : "";
  }
  // The light pixels of a part of an object's place in the screenshot (`part` in fractions of
  // its bounds from the top left), as a viewer through `filter` sees them. Red, green and blue
  // all fall below the threshold in greyscale, as red and green do for a deuteranope.
  Mask LightIn(const engine::Bitmap& shot, const std::string& path, engine::Rect part,
               const testsupport::ColourFilter& filter) {
    const engine::Rect bounds = driver_->Find(path).object->CanvasBounds();
    const engine::Vec2 a = game_->renderer().WindowFromCanvas(bounds.Min());
    const engine::Vec2 b = game_->renderer().WindowFromCanvas(bounds.Max());
    const float width = std::abs(b.x - a.x), height = std::abs(b.y - a.y);
    const int left = static_cast<int>(std::min(a.x, b.x) + part.x * width);
    const int top = static_cast<int>(std::min(a.y, b.y) + part.y * height);
    Mask light;
    for (int y = top; y < top + static_cast<int>(part.height * height); ++y)
      for (int x = left; x < left + static_cast<int>(part.width * width); ++x)
        light.push_back(testsupport::Luma(filter(testsupport::RgbOf(shot.At(x, y)))) > 160);
    return light;
  }
  // The least share of its pixels that a part differs by between two seats, through either
  // filter; `path` names the seat's object with {}.
  double LeastApart(const engine::Bitmap& shot, std::string_view path,
                    engine::Rect part = {0, 0, 1, 1}) {
    double least = 1;
    for (const testsupport::ColourFilter& filter :
         {testsupport::ColourFilter(testsupport::Greyscale),
          testsupport::ColourFilter(testsupport::Deuteranopia)}) {
      std::vector<Mask> seats;
      for (int seat = 1; seat <= kSeats; ++seat)
        seats.push_back(
            LightIn(shot, fmt::vformat(path, fmt::make_format_args(seat)), part, filter));
      for (int a = 0; a < kSeats; ++a)
        for (int b = a + 1; b < kSeats; ++b)
          least = std::min(least, testsupport::ShareDiffering(seats[a], seats[b]));
    }
    return least;
  }
  engine::Bitmap Shot() {
    const auto picture = engine::ReadPicture(Screenshot("match.png"));
    EXPECT_TRUE(picture.has_value());
    return picture.value_or(engine::Bitmap{});
  }
};

TEST_F(MatchMarksTest, OffTheMatchShowsNoMarks) {
  BootMatch(false);
  EXPECT_FALSE(Has("Board/Marks"));
  for (int seat = 1; seat <= kSeats; ++seat) {
    EXPECT_FALSE(Has(fmt::format("Seat{}/Mark", seat)));
    EXPECT_EQ(PawnPicture(seat, 0), fmt::format("pawns/0/{}", SeatColour(seat)));
  }
}

TEST_F(MatchMarksTest, OnEverySeatWearsItsShapeOnPawnsYardHomeColumnAndPanel) {
  BootMatch(true);
  for (int seat = 1; seat <= kSeats; ++seat) {
    for (int pawn = 0; pawn < 4; ++pawn)
      EXPECT_EQ(PawnPicture(seat, pawn), fmt::format("pawns/marked/0/{}", SeatColour(seat)));
    EXPECT_TRUE(Has(fmt::format("Board/Marks/Yard{}", seat)));
    for (int step = 0; step < 5; ++step)
      EXPECT_TRUE(Has(fmt::format("Board/Marks/Home{}_{}", seat, step)));
    EXPECT_TRUE(Has(fmt::format("Seat{}/Mark", seat)));
  }
}

TEST_F(MatchMarksTest, SeatsAreToldApartInGreyscaleAndByADeuteranopeOnlyWithMarks) {
  // Round the head of the first pawn of each seat, where its mark sits.
  constexpr engine::Rect kHead{0.25f, 0.1f, 0.5f, 0.36f};
  constexpr const char* kPawn = "Board/Pawns/Pawn_{}/0/Body";
  BootMatch(false);
  const double plain = LeastApart(Shot(), kPawn, kHead);
  TearDown();
  BootMatch(true);
  const engine::Bitmap marked = Shot();
  // Without marks some two seats' pawns differ only by the faint gloss on their heads.
  constexpr double kApart = 0.12;
  EXPECT_LT(plain, kApart);
  EXPECT_GT(LeastApart(marked, kPawn, kHead), kApart);
  EXPECT_GT(LeastApart(marked, "Board/Marks/Yard{}"), kApart);
}

}  // namespace
