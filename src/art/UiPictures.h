// The engine widgets' generic pictures (panel, button, circle, ring, bar) and the default player.
// Pictures meant to be tinted are white and neutral grey, since tinting multiplies.
#pragma once

#include <cairo.h>

#include <functional>

#include "art/Drawing.h"

namespace art {

// Each draws into (0, 0)-(width, height) in canvas units and adapts to the area's aspect.
void DrawPanel(cairo_t* cr, double width, double height);
void DrawButton(cairo_t* cr, double width, double height);
void DrawCircle(cairo_t* cr, double width, double height);
void DrawRing(cairo_t* cr, double width, double height);
void DrawWhite(cairo_t* cr, double width, double height);
void DrawBar(cairo_t* cr, double width, double height);
void DrawUserPicture(cairo_t* cr, double width, double height);
// A settings switch: a green track with its knob right when on, a grey one with it left when off.
void DrawSwitchOn(cairo_t* cr, double width, double height);
void DrawSwitchOff(cairo_t* cr, double width, double height);

// The round frame every player picture shares: a top-to-bottom gradient, whatever `inside` draws
// clipped to the disc, and a white border.
void PlayerDisc(cairo_t* cr, const Box& disc, engine::Color top, engine::Color bottom,
                const std::function<void()>& inside);

}  // namespace art
