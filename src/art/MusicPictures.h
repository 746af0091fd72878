// The music player's icons: play, pause, next, previous, up, down, remove and the spinning disc.
// The controls are white so a button's colour tints them.
#pragma once

#include <cairo.h>

namespace art {

// Each draws into (0, 0)-(width, height) and keeps its shape square in the middle of the area.
void DrawPlayIcon(cairo_t* cr, double width, double height);
void DrawPauseIcon(cairo_t* cr, double width, double height);
void DrawNextIcon(cairo_t* cr, double width, double height);
void DrawPreviousIcon(cairo_t* cr, double width, double height);
void DrawUpIcon(cairo_t* cr, double width, double height);
void DrawDownIcon(cairo_t* cr, double width, double height);
void DrawRemoveIcon(cairo_t* cr, double width, double height);
void DrawMusicDisc(cairo_t* cr, double width, double height);

}  // namespace art
