// Colour values 0x00BBGGRR (red in the low byte): blends and hues.
#pragma once

// Each channel c1 + trunc((c2 - c1) * t), t usually 0..1.
int KvBlend(int kv1, int kv2, double t);

// The colour of hue h in degrees: 0 red, 120 green, 240 blue, with 60-degree linear ramps between. Any finite h
// is brought into 0..360; a value that is not finite gives red.
int KvHue(double h);

// Builds a colour value from its channels 0..255.
inline constexpr int Rgb(int r, int g, int b) {
  return (r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16;
}
inline constexpr int RgbR(int kv) {
  return kv & 0xFF;
}
inline constexpr int RgbG(int kv) {
  return kv >> 8 & 0xFF;
}
inline constexpr int RgbB(int kv) {
  return kv >> 16 & 0xFF;
}
