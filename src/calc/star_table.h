// The J2000 equatorial positions of the 47 built-in fixed stars (objects 84..130), for the built-in star path.
#pragma once

#include <array>

#include "core/model/consts.h"

// Right ascension in hours, minutes and seconds; declination in degrees, minutes and seconds, every part
// carrying the sign of the declination.
struct StarPosition {
  double rRAh, rRAm, rRAs;
  double rDecd, rDecm, rDecs;
};

extern const std::array<StarPosition, cStar> rStarData;
