// Where the match screen's parts sit on the 1080 x 1920 canvas (y up, origin at the centre), as
// built; in a wide window MatchLayoutFitter moves them beside a larger board.
#pragma once

#include "art/BoardLayout.h"
#include "engine/Geometry.h"

namespace scenes::match {

inline constexpr float kBoardShown = 1000;
// The board picture's grid, scaled to the size the board is shown at.
inline constexpr float kBoardScale = kBoardShown / static_cast<float>(art::board::kBoardSide);
inline constexpr float kCell = static_cast<float>(art::board::kCellSide) * kBoardScale;
inline constexpr float kFrame = static_cast<float>(art::board::kBoardFrame) * kBoardScale;

inline constexpr engine::Vec2 kPawnSize{kCell * 1.0f, kCell * 1.4f};
inline constexpr engine::Vec2 kMarkerSize{kCell * 1.25f, kCell * 1.25f};
// The height on a pawn picture, from its bottom, that stands on the square's centre.
inline constexpr float kPawnStandingHeight = 0.3f;

// Seat panels: seats 2 and 3 above the board, 1 and 4 below, as their yards sit.
inline constexpr engine::Vec2 kSeatSize{430, 290};
inline constexpr float kSeatX = 297;
inline constexpr float kSeatY = 660;
constexpr bool SeatOnLeft(int seat) { return seat <= 2; }
constexpr bool SeatOnTop(int seat) { return seat == 2 || seat == 3; }
constexpr engine::Vec2 SeatAt(int seat) {
  return {SeatOnLeft(seat) ? -kSeatX : kSeatX, SeatOnTop(seat) ? kSeatY : -kSeatY};
}
inline constexpr float kAvatarSide = 150;
inline constexpr float kDieSide = 150;
inline constexpr float kNameY = -108;
inline constexpr float kBadgeSide = 70;
// Online, the lower right is free: the auto-play panel beside seat 1, the chat buttons at the edge.
inline constexpr float kAutoPlayX = 170;
inline constexpr float kAutoPlayWidth = 300;
inline constexpr float kChatButtonsX = 440;
inline constexpr engine::Vec2 kChatButtonSize{130, 130};
// The text chat's button above the emoji one, around the height of the lower seats.
inline constexpr float kChatButtonsApart = 150;
// Chat bubbles: the player's by seat 1, the opponent's by seat 3, over the board's edge.
inline constexpr engine::Vec2 kBubbleSize{400, 130};
inline constexpr engine::Vec2 kMyBubbleAt{-297, -440};
inline constexpr engine::Vec2 kOtherBubbleAt{297, 440};
// Stickers fly from the sender's side to a spot on the board near the other player.
inline constexpr engine::Vec2 kMySide{-300, -560};
inline constexpr engine::Vec2 kOtherSide{300, 560};
inline constexpr engine::Vec2 kMyLanding{120, 200};
inline constexpr engine::Vec2 kOtherLanding{-120, -200};
// The strips above and below the seats are the advert banners' own.
inline constexpr float kBannerStrip = 150;
// Between the two upper seats: the pause button and, online, the prize.
inline constexpr engine::Vec2 kPauseAt{0, 730};
inline constexpr engine::Vec2 kPrizeAt{0, 590};
inline constexpr engine::Vec2 kPauseSize{130, 130};
// The throw history's button: where the prize would be when seat 2 plays (the prize shows only
// in two-seat matches), else beside the pause button where seat 2 would be.
inline constexpr engine::Vec2 kHistoryBelowPause = kPrizeAt;
inline constexpr engine::Vec2 kHistoryBesidePause{-150, 730};
inline constexpr engine::Vec2 kPrizeSize{160, 130};

// The centre of grid cell (column, row) in the board's own space, origin bottom left.
constexpr engine::Vec2 CellCentre(int column, int row) {
  return {kFrame + (column + 0.5f) * kCell, kBoardShown - kFrame - (row + 0.5f) * kCell};
}

}  // namespace scenes::match
