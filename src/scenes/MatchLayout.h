// Where the match screen's parts sit on the 1080 x 1920 canvas (y up, origin at the centre).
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
inline constexpr float kAvatarSide = 150;
inline constexpr float kDieSide = 150;
inline constexpr float kNameY = -108;
inline constexpr float kBadgeSide = 70;
// Online, the lower right is free: the auto-play panel beside seat 1, the chat buttons at the edge.
inline constexpr float kAutoPlayX = 170;
inline constexpr float kAutoPlayWidth = 300;
inline constexpr float kChatButtonsX = 440;
// The strips above and below the seats are the advert banners' own.
inline constexpr float kBannerStrip = 150;
// Between the two upper seats: the pause button and, online, the prize.
inline constexpr engine::Vec2 kPauseAt{0, 730};
inline constexpr engine::Vec2 kPrizeAt{0, 590};

// The centre of grid cell (column, row) in the board's own space, origin bottom left.
constexpr engine::Vec2 CellCentre(int column, int row) {
  return {kFrame + (column + 0.5f) * kCell, kBoardShown - kFrame - (row + 0.5f) * kCell};
}

}  // namespace scenes::match
