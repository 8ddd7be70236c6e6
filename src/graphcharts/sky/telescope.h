// The telescope chart (mode 20, -XZ): a small part of the sky enlarged around one object (gs.nTelescopeObject)
// or a stored view point, with the bodies at their apparent sizes and phases, the rings of Saturn and Uranus, the
// shadow of the chart's central body, a block of notes and a labelled graticule.
//
// The view frame is the local horizon of the chart place: horizontal co-ordinate Mod(90 - azimuth) (north 0, east
// 90, south 180, west 270, growing to the right) and the altitude growing upward; with -YXe the zodiac longitude
// and the ecliptic latitude.
#pragma once

// The view: centre pixel, view co-ordinates at the centre, pixels per degree, and the view co-ordinates of the
// last point placed (every placement writes them). All degrees and device units.
struct TELE {
  double xCenter = 0.0;
  double yCenter = 0.0;
  double rLonCenter = 0.0;
  double rLatCenter = 0.0;
  double rScaleX = 1.0;
  double rScaleY = 1.0;
  double rLonLast = 0.0;
  double rLatLast = 0.0;
};

// Each placement writes the pixel (x, y) and its unrounded place (xr, yr); a and b are degrees of its frame.
void PlotTelescope(double a, double b, TELE* t, int* x, int* y, double* xr, double* yr);

// Draws the chart and leaves the view centre (after clamping, degrees) in gs.rViewRotation and gs.rViewTilt.
void XChartTelescope();
