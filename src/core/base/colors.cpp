#include "core/base/colors.h"

#include <cmath>

namespace {

constexpr int nChannelMax = 255;
constexpr double rRamp = 60.0;  // Degrees over which a channel rises or falls.
constexpr double rHueCircle = 360.0;
constexpr double rRedCentreFar = 180.0;  // Red is full where its distance from 180 exceeds 120.
constexpr double rGreenCentre = 120.0;
constexpr double rBlueCentre = 240.0;

int Ramp(double d) {
  return static_cast<int>(static_cast<int>(d) * nChannelMax / rRamp);
}

// A channel that is full within 60 degrees of its centre and empty beyond 120.
int Rise(double h, double centre) {
  double d = std::fabs(h - centre);
  if (d < rRamp) return nChannelMax;
  if (d > 2.0 * rRamp) return 0;
  return Ramp(2.0 * rRamp - d);
}

int Channel(double c) {
  if (!(c > 0.0)) return 0;
  return c >= nChannelMax ? nChannelMax : static_cast<int>(c);
}

}  // namespace

int KvBlend(int kv1, int kv2, double t) {
  if (!std::isfinite(t)) t = 0.0;
  int r = RgbR(kv1), g = RgbG(kv1), b = RgbB(kv1);
  r = Channel(r + std::trunc((RgbR(kv2) - r) * t));
  g = Channel(g + std::trunc((RgbG(kv2) - g) * t));
  b = Channel(b + std::trunc((RgbB(kv2) - b) * t));
  return Rgb(r, g, b);
}

int KvHue(double h) {
  if (!std::isfinite(h)) h = 0.0;
  h = std::fmod(h, rHueCircle);
  if (h < 0.0) h += rHueCircle;
  double b = std::fabs(h - rRedCentreFar);
  int red = b > 2.0 * rRamp ? nChannelMax : (b < rRamp ? 0 : Ramp(b - rRamp));
  return Rgb(red, Rise(h, rGreenCentre), Rise(h, rBlueCentre));
}
