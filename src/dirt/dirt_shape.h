#pragma once
// The shape of a dirt layer: a ragged fade along the rectangle's sides and clean gaps between
// patches, both from the shared noise picture. The dirt shader computes the same function per
// pixel from the same inputs, so what is drawn agrees with the cells that hold dirt.
#include "platform/gfx.h"

namespace mopli {

double smoothstep(double e0, double e1, double x);
double frac(double x);  // x - floor(x), in [0, 1)

// Channel c (0 red .. 3 alpha) of a picture's pixel as 0..1; pictures without alpha are opaque,
// and a grey picture gives its grey for every colour channel.
double pixel_channel(const Texture& pic, int x, int y, int c);

// Red channel of the noise picture at p, measured in periods of the picture: bilinear, pixel
// centres at half-integers, wrapping around. 0.5 when there is no noise picture.
double noise_at(const Texture* noise, double px, double py);

struct ShapeInputs {
  const Texture* noise = nullptr;
  double width = 0, height = 0;  // the rectangle, in world pixels
  double edge_px = 0;
  double coverage = 1;
  double seed_x = 0, seed_y = 0;
};

// Shape S at fractions (u, v) of the rectangle, 0..1; a cell whose centre has S < 0.5 never
// holds dirt.
double shape_at(const ShapeInputs& in, double u, double v);

}  // namespace mopli
