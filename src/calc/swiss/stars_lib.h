// The 47 built-in fixed stars through the library's star catalogue.
#pragma once

// Positions of the stars in use for T (Julian centuries from 1900, universal time) into cp0 and space, with the
// magnitude in rStarBright and the distance (AU) in rStarDist. With init set, fills the catalogue magnitudes and
// J2000 distances from the Sun of every star (rStarBrightDef, rStarDistDef) instead.
void SwissComputeStars(double T, int init);
