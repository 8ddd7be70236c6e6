/*
 * Draws the sphere chart into a bitmap file to be looked at and prints where ten objects land on
 * it; neither test checks a result.
 */
#include <cstdio>

#include "graphcharts/sky/sphere.h"
#include "graphcharts/sky_canvas.h"

class SphereScratch : public SkyCanvasTest {};
TEST_F(SphereScratch, Write) {
  Cast();
  OpenCanvas(gmodeSphere, 760, 600);
  gs.rViewRotation = 30;
  gs.rViewTilt = 20;
  us.fRelativeSpeed = 0;
  XChartSphere();
  FILE* f = fopen("/tmp/sky/sphere.bmp", "wb");
  WriteBmp2(gi.bmpCanvas, f);
  fclose(f);
}
// Calls FSphereZodiac without XChartSphere, so the circle and is.rMeridianDecl are set here by
// hand.
TEST_F(SphereScratch, Print) {
  Cast();
  OpenCanvas(gmodeSphere, 760, 600);
  is.rMeridianDecl = ciMain.rLatitude;
  CIRC c{300, 300, 286, 286};
  for (int o = 1; o <= 10; o++) {
    int x, y;
    int f = FSphereZodiac(cp0.rgObjLon[o], cp0.rgObjLat[o], &c, &x, &y);
    printf("%d lon %.1f -> %d %d far %d\n", o, cp0.rgObjLon[o], x, y, f);
  }
  for (int i = 0; i < 4; i++) printf("ignorez %d=%d\n", i, ignorez[i]);
}
