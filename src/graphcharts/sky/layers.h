// The layers that the rectangular horizon chart and the circular sky chart draw alike: the objects and their
// discs, the equator, the zodiac, the house circles, stars and asteroids. Each view places points its own way.
#pragma once

#include "graphcharts/rings.h"

enum { skyRectangle = 0, skyDome };

// The chart area of a horizon view in device units: margin m, width w, height h; the dome also has its horizon
// ellipse.
struct SkyLayout {
  int nKind = skyRectangle;
  int m = 0;
  int w = 0;
  int h = 0;
  CIRC circ;
};

// The margin and area of both horizon views on the current canvas; the dome's horizon is inscribed in a square
// the square root of 2 times its size, which is the chart area.
SkyLayout SkyLayoutOf(int nKind);

// Places the point (a, b) of a frame (frames.h) on the view.
void PlaceSky(const SkyLayout& v, int frame, double a, double b, int* x, int* y);

// True when house c's cusp lies on the meridian or (by the three-dimensional house mode) on the horizon or the
// Vertex circle, so that its circle is a line a chart draws anyway.
bool FHouseOnAngleLine(int c);

// The apparent radius in degrees of an object's disc; 0 when it has no diameter or no distance (a dot then).
double RApparentRadius(int obj);

// The layers, in the order the charts draw them. rgDraw has an entry for every object 0..130.
void SkyObjects(const SkyLayout& v, ObjDraw* rgDraw);
void SkyDiscs(const SkyLayout& v, const ObjDraw* rgDraw);
void SkyEquator(const SkyLayout& v);
void SkyConstellations(const SkyLayout& v);
void SkyZodiac(const SkyLayout& v);
void SkyHouses(const SkyLayout& v);
// The catalogue stars with the lines between the linked ones (-XU), then the asteroids (-XE).
void SkyStarsAndAsteroids(const SkyLayout& v);
