#pragma once
// Draws a node tree once with the GL back end and reads back the pixels: for screenshot tests
// and captures. Needs a GL context (SDL_VIDEODRIVER=offscreen or a display); returns an empty
// picture when none can be made.
#include <memory>

#include "platform/image.h"
#include "platform/node.h"

namespace mopli {

// The tree is drawn on a logical screen of width x height pixels at scale 1, after `frames`
// frames of 1/60 s (so animations and routines can run first).
Image render_offscreen(std::unique_ptr<Node> root, int width, int height, int frames = 1);

}  // namespace mopli
