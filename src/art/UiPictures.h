// The engine widgets' generic pictures (panel, button, circle, ring, bar) and the default player.
// Pictures meant to be tinted are white and neutral grey, since tinting multiplies.
#pragma once

#include <cairo.h>

namespace art {

// Each draws into (0, 0)-(width, height) in canvas units and adapts to the area's aspect.
void DrawPanel(cairo_t* cr, double width, double height);
void DrawButton(cairo_t* cr, double width, double height);
void DrawCircle(cairo_t* cr, double width, double height);
void DrawRing(cairo_t* cr, double width, double height);
void DrawWhite(cairo_t* cr, double width, double height);
void DrawBar(cairo_t* cr, double width, double height);
void DrawUserPicture(cairo_t* cr, double width, double height);

}  // namespace art
