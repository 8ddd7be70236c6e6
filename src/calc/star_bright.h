// The magnitudes and distances of the 47 built-in stars, kept current for the star source in use.
#pragma once

// Makes rStarBright, rStarBrightDef, rStarDist and rStarDistDef hold the values of the source that computes the
// stars now: the library's catalogue (ephemeris files on, neither Series nor the built-in stars), else the
// built-in magnitudes at 100 light years. Does nothing while the source is unchanged; call it on first use of a
// star's colour, magnitude or distance.
void EnsureStarBright();
