// Angles between the vectors of PT3R.
#pragma once

#include "core/base/angles.h"
#include "core/model/records.h"

// Angle in radians between two vectors: pi / 2 when either has no length, pi when they point apart.
inline double VAngle(const PT3R& first, const PT3R& second) {
  return VAngleXyz(first.x, first.y, first.z, second.x, second.y, second.z);
}
