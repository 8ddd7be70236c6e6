/*
 * Sends each drawing request to the current output: window, bitmap canvas, PostScript, metafile or
 * wireframe. Shapes that a device has no call for are broken down into lines, blocks or points,
 * which pass through the same dispatch again. The pen colour and canvas live in gi, so DrawColor
 * must come before the shapes it should affect. DrawClearScreen starts a picture, since it sets up
 * the PostScript page or the metafile before anything is painted.
 */
#include "graphics/primitives.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/model/consts.h"
#include "graphics/bitmap.h"
#include "graphics/devices/metafile.h"
#include "graphics/devices/ps.h"
#include "graphics/devices/wire.h"
#include "graphics/palette.h"
#include "graphics/records.h"
#include "graphics/window/xwindow.h"

namespace {

constexpr double rDegToRad = M_PI / 180.0;
constexpr int kPaletteMask = 15;
constexpr int kvRgbMask = 0xFFFFFF;  // The colour bits of a colour value.

// Canvas bounds: the allocated size on the bitmap, the settings elsewhere.
int CanvasW() {
  return DeviceNow() == gdevBitmap ? gi.nCanvasX : gs.nPixelsX;
}
int CanvasH() {
  return DeviceNow() == gdevBitmap ? gi.nCanvasY : gs.nPixelsY;
}

// An RGB canvas stores colour values, the other canvas palette indices. The mask is needed because
// DrawColor does not clamp the pen on the wireframe device.
int PenValue() {
  return gi.fCanvasRgbNow ? rgbbmp[gi.kPen & kPaletteMask] : (gi.kPen & kPaletteMask);
}

// A filled rectangle on the bitmap canvas, already clipped: the first row is set, the others copied.
void CanvasRect(int x1, int y1, int x2, int y2) {
  // A rectangle wholly off the canvas arrives with its ends crossed; without this test the copy
  // length below would wrap to a huge size.
  if (x1 > x2 || y1 > y2) return;
  CanvasFillSpan(y1, x1, x2, gi.kPen);
  if (gi.fCanvasRgbNow) {
    Bitmap& bmp = gi.bmpCanvas;
    size_t cbRow = static_cast<size_t>(bmp.nRowWords) * 4;
    const uint8_t* src = bmp.pbPixels.data() + y1 * cbRow + 3 * static_cast<size_t>(x1);
    for (int y = y1 + 1; y <= y2; y++)
      std::memcpy(bmp.pbPixels.data() + y * cbRow + 3 * static_cast<size_t>(x1), src,
                  3 * static_cast<size_t>(x2 - x1 + 1));
    return;
  }
  // Pixels here are packed two to a byte, so a span can start or end in mid-byte and whole bytes
  // cannot simply be copied.
  for (int y = y1 + 1; y <= y2; y++) CanvasFillSpan(y, x1, x2, gi.kPen);
}

void BitmapPoint(int x, int y) {
  int v = PenValue();
  SetXY(x, y, v);
  if (gs.fHeavyLines) {
    SetXY(x + 1, y, v);
    SetXY(x, y + 1, v);
    SetXY(x + 1, y + 1, v);
  }
}

// Bresenham stepping through DrawPoint, both ends included, the same pixels from either end.
void SteppedLine(int x1, int y1, int x2, int y2, int d) {
  int dx = x2 - x1, dy = y2 - y1;
  bool fXMajor = std::abs(dx) >= std::abs(dy);
  int major = fXMajor ? dx : dy, minor = fXMajor ? dy : dx;
  int steps = std::abs(major), cMinor = std::abs(minor);
  int sMajor = major < 0 ? -1 : 1, sMinor = minor < 0 ? -1 : 1;
  // The starting error settles ties the same way in both directions. From (0,0) to (2,1) it is 1
  // and the middle pixel is (1,1); from (2,1) back it is (2 - 1) / 2 = 0, which gives (1,1) again,
  // where 1 would give (1,0).
  int err = (major % 2 == 0 && major < 0) ? (steps - 1) / 2 : steps / 2;
  int x = x1, y = y1, dash = 0;
  for (int i = 0; i <= steps; i++) {
    if (dash == 0) DrawPoint(x, y);
    // Each drawn point is followed by d skipped ones: d = 2 draws steps 0, 3, 6, and d = 0 draws
    // them all.
    dash = dash >= d ? 0 : dash + 1;
    if (fXMajor)
      x += sMajor;
    else
      y += sMajor;
    err += cMinor;
    if (err >= steps && steps > 0) {
      err -= steps;
      if (fXMajor)
        y += sMinor;
      else
        x += sMinor;
    }
  }
}

// Heavy points are two pixels wide, so the gap grows by one to stay visible. A negative nMaxDash
// means no limit, and a limit of 0 turns dashed lines solid.
int EffectiveDash(int n) {
  if (n <= 0) return 0;
  int d = n + (gs.fHeavyLines ? 1 : 0);
  if (gs.nMaxDash >= 0 && gs.nMaxDash < d) d = gs.nMaxDash;
  return d;
}

// Moves an end onto a bound along the line, in 64-bit arithmetic truncated toward zero.
void MoveOnto(int& c, int& other, int bound, int cOther, int oOther) {
  // Both ends share this coordinate, so the slope division below would be by zero.
  if (c == cOther) {
    c = bound;
    return;
  }
  // Moving c from -10 to bound 0 with the other end at 10 and the second coordinate running from 0
  // to 5 gives 10 * 5 / 20 = 2, the half being dropped.
  int64_t shift = static_cast<int64_t>(bound - c) * (oOther - other) / (cOther - c);
  other = static_cast<int>(other + shift);
  c = bound;
}

bool FOnBound(int x, int y, int xl, int yl, int xh, int yh) {
  return x == xl || x == xh || y == yl || y == yh;
}

// Direct pixel access for the flood fill, which keeps inside the allocated canvas.
struct FillCanvas {
  uint8_t* pb;
  size_t cbRow;
  bool fRgb;
  int Get(int x, int y) const {
    const uint8_t* row = pb + static_cast<size_t>(y) * cbRow;
    if (fRgb) {
      const uint8_t* p = row + cbBmpPixel * static_cast<size_t>(x);
      // Blue is the first byte, so the value has the same layout as the rgbbmp entries it is
      // compared with.
      return p[0] << 16 | p[1] << 8 | p[2];
    }
    return NibbleGet(row, x);
  }
  void Set(int x, int y, int v) const {
    uint8_t* row = pb + static_cast<size_t>(y) * cbRow;
    if (fRgb) {
      uint8_t* p = row + cbBmpPixel * static_cast<size_t>(x);
      p[0] = static_cast<uint8_t>(v >> 16);
      p[1] = static_cast<uint8_t>(v >> 8);
      p[2] = static_cast<uint8_t>(v);
      return;
    }
    NibbleSet(row, x, v);
  }
};

// The 4-connected area of colour vArea around (x, y) takes vFill, row span by row span.
void ScanFill(int x, int y, int vArea, int vFill) {
  int w = gi.nCanvasX, h = gi.nCanvasY;
  FillCanvas c = gi.fCanvasRgbNow ? FillCanvas{gi.bmpCanvas.pbPixels.data(), BmpRowBytes(gi.bmpCanvas), true}
                                  : FillCanvas{gi.pDeviceBuffer.data(), static_cast<size_t>(gi.nCanvasRowBytes), false};
  std::vector<std::pair<int, int>> stack{{x, y}};
  while (!stack.empty()) {
    auto [sx, sy] = stack.back();
    stack.pop_back();
    // The same span can be queued from above and from below, and may have been filled since.
    if (c.Get(sx, sy) != vArea) continue;
    int l = sx, r = sx;
    while (l > 0 && c.Get(l - 1, sy) == vArea) l--;
    while (r < w - 1 && c.Get(r + 1, sy) == vArea) r++;
    for (int i = l; i <= r; i++) c.Set(i, sy, vFill);
    for (int ny : {sy - 1, sy + 1}) {
      if (ny < 0 || ny >= h) continue;
      bool fRun = false;
      for (int i = l; i <= r; i++) {
        bool fArea = c.Get(i, ny) == vArea;
        // Only the first pixel of each run is queued, as the widening step finds the rest.
        // Matching pixels at 3, 4 and 7 queue 3 and 7.
        if (fArea && !fRun) stack.push_back({i, ny});
        fRun = fArea;
      }
    }
  }
}

}  // namespace

// Output that is not going to a file belongs to the window. For files, a device number of 0 or
// more in gi overrides the setting.
int DeviceNow() {
  if (!gi.fToFile) return gdevWindow;
  return gi.nDeviceNow >= 0 ? gi.nDeviceNow : gs.nOutputDevice;
}

char BitmapStyleNow() {
  return gi.chStyleNow != 0 ? gi.chStyleNow : gs.chBitmapStyle;
}

// Styles N, C and V count as two-level even with colour on. Other styles do so only with colour
// off and a canvas that is not RGB.
bool FTwoLevelBitmap() {
  if (DeviceNow() != gdevBitmap) return false;
  char ch = BitmapStyleNow();
  if (ch == 'N' || ch == 'C' || ch == 'V') return true;
  return !gs.fColorGraphics && !gi.fCanvasRgbNow;
}

void DrawColor(int k) {
  int dev = DeviceNow();
  if (dev != gdevWireframe) k = std::clamp(k, 0, kPaletteMask);
  switch (dev) {
    case gdevWindow: WinColor(k); break;
    case gdevPostScript: PsColor(k); break;
    case gdevMetafile: MetaColor(k); break;
    default: break;
  }
  gi.kPen = k;
}

void DrawPoint(int x, int y) {
  // Points off the canvas are dropped here, which lets the line stepping and DrawSpot run past an
  // edge.
  if (x < 0 || y < 0 || x >= CanvasW() || y >= CanvasH()) return;
  switch (DeviceNow()) {
    case gdevWindow:
      WinPoint(x, y);
      if (gs.fHeavyLines) {
        WinPoint(x + 1, y);
        WinPoint(x, y + 1);
        WinPoint(x + 1, y + 1);
      }
      break;
    case gdevMetafile: MetaPoint(x, y); break;
    case gdevPostScript: PsPoint(x, y); break;
    case gdevWireframe: WireLine(x, y, gi.nWireDepth, x, y, gi.nWireDepth); break;
    default: BitmapPoint(x, y); break;
  }
}

void DrawSpot(int x, int y) {
  switch (DeviceNow()) {
    case gdevPostScript: PsSpot(x, y); break;
    case gdevMetafile: MetaSpot(x, y); break;
    case gdevWireframe:
      WireLine(x - 1, y, 0, x + 1, y, 0);
      WireLine(x, y - 1, 0, x, y + 1, 0);
      break;
    default:
      DrawPoint(x, y);
      DrawPoint(x, y - 1);
      DrawPoint(x - 1, y);
      DrawPoint(x + 1, y);
      DrawPoint(x, y + 1);
      break;
  }
}

void DrawBlock(int x1, int y1, int x2, int y2) {
  if (gs.fHeavyLines) {
    // Widens the block by one pixel to the right and down, the same growth that a heavy point has.
    x2 += gi.nUnitsPerPixel;
    y2 += gi.nUnitsPerPixel;
  }
  switch (DeviceNow()) {
    case gdevWindow: WinBlock(x1, y1, x2, y2); break;
    case gdevPostScript: PsBlock(x1, y1, x2, y2); break;
    case gdevMetafile: MetaBlock(x1, y1, x2, y2); break;
    case gdevWireframe:
      // The wireframe device has no filled areas: a block of no width or height becomes a line,
      // and others are left out.
      if (x1 == x2 || y1 == y2) WireLine(x1, y1, 0, x2, y2, 0);
      break;
    default:
      CanvasRect(std::max(x1, 0), std::max(y1, 0), std::min(x2, gi.nCanvasX - 1), std::min(y2, gi.nCanvasY - 1));
      break;
  }
}

void DrawBox(int x1, int y1, int x2, int y2, int tx, int ty) {
  int dev = DeviceNow();
  if (dev == gdevWireframe) {
    DrawLine(x1, y1, x2, y1);
    DrawLine(x2, y1, x2, y2);
    DrawLine(x2, y2, x1, y2);
    DrawLine(x1, y2, x1, y1);
    return;
  }
  if (dev == gdevMetafile && tx <= 1 && ty <= 1) {
    MetaBox(x1, y1, x2, y2);
    return;
  }
  // The top and bottom bars take the full width and the sides fit between them. With y from 0 to 9
  // and ty = 2, the bars cover 0..1 and 8..9 and the sides 2..7.
  DrawBlock(x1, y1, x2, y1 + ty - 1);
  DrawBlock(x1, y1 + ty, x1 + tx - 1, y2 - ty);
  DrawBlock(x2 - tx + 1, y1 + ty, x2, y2 - ty);
  DrawBlock(x1, y2 - ty + 1, x2, y2);
}

// PostScript and metafile output take the dash length themselves. The window and wireframe have
// native calls just for solid lines, so their dashed lines are stepped point by point, as all
// bitmap lines are.
void DrawDash(int x1, int y1, int x2, int y2, int n) {
  int d = EffectiveDash(n);
  int dev = DeviceNow();
  if (dev == gdevWindow && d == 0) {
    WinLine(x1, y1, x2, y2);
    if (gs.fHeavyLines) {
      WinLine(x1 + 1, y1, x2 + 1, y2);
      WinLine(x1, y1 + 1, x2, y2 + 1);
      WinLine(x1 + 1, y1 + 1, x2 + 1, y2 + 1);
    }
    return;
  }
  if (dev == gdevMetafile) {
    MetaLine(x1, y1, x2, y2, d);
    return;
  }
  if (dev == gdevPostScript) {
    PsLine(x1, y1, x2, y2, d);
    return;
  }
  if (dev == gdevWireframe && d == 0) {
    WireLine(x1, y1, gi.nWireDepth, x2, y2, gi.nWireDepth);
    return;
  }
  if (dev == gdevBitmap) {
    // Lines wholly off the canvas set no pixel (heavy lines reach one further right and down).
    int w = gi.nCanvasX, h = gi.nCanvasY;
    if ((x1 < -1 && x2 < -1) || (y1 < -1 && y2 < -1) || (x1 >= w && x2 >= w) || (y1 >= h && y2 >= h)) return;
  }
  SteppedLine(x1, y1, x2, y2, d);
}

// Joins two points on a map whose left and right edges meet. A negative x1 means there is no
// previous point, so just the new one is plotted. A negative xmin gives the left edge by its
// absolute value and also selects the marked mode, in which a wrapping line leaves at the right
// and comes back at the left.
void DrawWrap(int x1, int y1, int x2, int y2, int xmin, int xmax) {
  if (x1 < 0) {
    DrawPoint(x2, y2);
    return;
  }
  bool fMark = xmin < 0;
  int L = std::abs(xmin), W = xmax - L, w = W / 2;
  // Unmarked, a jump of half the width or more counts as a wrap. Marked, the limits are 7/4 of
  // that half going right and 1/4 going left.
  int threshold = !fMark ? w : (x1 < x2 ? 7 * w / 4 : w / 4);
  if (std::abs(x2 - x1) >= threshold) {
    bool fLeft = !fMark && x1 < w;
    int D = W + (fLeft ? x1 - x2 : x2 - x1) + 1;
    if (D == 0) D = 1;
    // Finds the height at which the line meets the edge. On edges 0 and 360, going from (350,100)
    // to (10,120) gives D = 21 and t = 10 * 20 / 21 + 0.5, about 10.02, so the pieces are
    // (350,100)-(360,110) and (0,110)-(10,120).
    double t = static_cast<double>(fLeft ? x1 - L : xmax - x1) * (y2 - y1) / D + 0.5;
    int r = y1 + static_cast<int>(std::clamp(t, -1e9, 1e9));
    DrawLine(x1, y1, fLeft ? L : xmax, r);
    x1 = (fMark || x2 < w) ? L : xmax;
    y1 = r;
  }
  DrawLine(x1, y1, x2, y2);
}

// Clips the line to the box and draws what remains. The result is 1 only when an end lies on the
// border, with that point stored and the first end preferred. A 0 does not mean that nothing was
// drawn: the line may lie inside, or px or py may be null.
int FDrawClip(int x1, int y1, int x2, int y2, int xl, int yl, int xh, int yh, int dash, int* px, int* py) {
  if ((x1 < xl && x2 < xl) || (y1 < yl && y2 < yl) || (x1 > xh && x2 > xh) || (y1 > yh && y2 > yh)) return 0;
  if (x1 < xl) MoveOnto(x1, y1, xl, x2, y2);
  if (x2 < xl) MoveOnto(x2, y2, xl, x1, y1);
  if (y1 < yl) MoveOnto(y1, x1, yl, y2, x2);
  if (y2 < yl) MoveOnto(y2, x2, yl, y1, x1);
  if (x1 > xh) MoveOnto(x1, y1, xh, x2, y2);
  if (x2 > xh) MoveOnto(x2, y2, xh, x1, y1);
  if (y1 > yh) MoveOnto(y1, x1, yh, y2, x2);
  if (y2 > yh) MoveOnto(y2, x2, yh, y1, x1);
  auto fOut = [&](int x, int y) { return x < xl || x > xh || y < yl || y > yh; };
  // A line passing outside a corner survives the first test, but still has an end outside after
  // the moves.
  if (fOut(x1, y1) || fOut(x2, y2)) return 0;
  DrawDash(x1, y1, x2, y2, dash);
  if (px == nullptr || py == nullptr) return 0;
  if (FOnBound(x1, y1, xl, yl, xh, yh)) {
    *px = x1;
    *py = y1;
    return 1;
  }
  if (FOnBound(x2, y2, xl, yl, xh, yh)) {
    *px = x2;
    *py = y2;
    return 1;
  }
  return 0;
}

void DrawArc(int x1, int y1, int x2, int y2, double tilt, double start, double end) {
  int dev = DeviceNow();
  if (dev == gdevWindow && tilt == 0.0) {
    WinArc(x1, y1, x2, y2);
    if (gs.fHeavyLines) {
      WinArc(x1 + 1, y1, x2 + 1, y2);
      WinArc(x1, y1 + 1, x2, y2 + 1);
      WinArc(x1 + 1, y1 + 1, x2 + 1, y2 + 1);
    }
    return;
  }
  if (tilt == 0.0 && dev == gdevPostScript) {
    PsEllipse(x1, y1, x2, y2);
    return;
  }
  if (tilt == 0.0 && dev == gdevMetafile) {
    MetaEllipse(x1, y1, x2, y2);
    return;
  }
  int rx = (x2 - x1) / 2, ry = (y2 - y1) / 2, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  int sum = rx + ry;
  // Smaller arcs take coarser steps, from 2 degrees at a radius sum of 90 or more to 6 below 40.
  // Each possible step (2 to 6) divides 360, so the loop lands exactly on the end angle and a full
  // turn closes.
  int step = 2 + (sum < 72) + (sum < 90) + (sum < 60) + (sum < 40);
  double st = std::sin(tilt * rDegToRad), ct = std::cos(tilt * rDegToRad);
  int xPrev = 0, yPrev = 0;
  for (int A = 0; A <= 360; A += step) {
    double angle = (start + (end - start) * A / 360.0) * rDegToRad;
    // The cast below truncates toward zero; the extra half lets points near the extremes reach the
    // full radius.
    double dy = std::sin(angle) * (ry + 0.5), dx = std::cos(angle) * (rx + 0.5);
    if (tilt != 0.0) {
      double dy2 = dy * ct + dx * st;
      dx = dx * ct - dy * st;
      dy = dy2;
    }
    int x = cx + static_cast<int>(dx), y = cy + static_cast<int>(dy);
    if (A > 0) DrawLine(xPrev, yPrev, x, y);
    xPrev = x;
    yPrev = y;
  }
}

void DrawEllipse2(int x1, int y1, int x2, int y2) {
  int dev = DeviceNow();
  if (dev == gdevWindow) {
    WinFillArc(x1, y1, x2, y2);
    return;
  }
  if (dev == gdevPostScript) {
    PsFillEllipse(x1, y1, x2, y2);
    return;
  }
  if (dev == gdevMetafile) {
    MetaFillEllipse(x1, y1, x2, y2);
    return;
  }
  int a = std::abs(x2 - x1) / 2, b = std::abs(y2 - y1) / 2, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
  // A zero half-axis would be a divisor below, so such a thin shape is drawn as a block.
  if (a == 0 || b == 0) {
    DrawBlock(x1, y1, x2, y2);
    return;
  }
  // The halved sizes lose an odd pixel, which is put back on the right and bottom: x from 0 to 5
  // gives a = 2 and cx = 2, and the widest row still spans 0..5.
  int oddW = std::abs(x2 - x1) & 1, oddH = std::abs(y2 - y1) & 1;
  // Walks a circle of the larger half-axis R in integers and scales the shorter axis to it. Each
  // row uses the largest o with o * o + i * i <= R * R + R + 1; for R = 2 the half widths of rows
  // 0, 1 and 2 are 2, 2 and 1.
  int R = std::max(a, b), o = R, dec = R + 1, step = 2 * R - 1;
  for (int i = 0; i <= R; i++) {
    int row = b < a ? static_cast<int>(static_cast<int64_t>(i) * b / a) : i;
    int half = a < b ? static_cast<int>(static_cast<int64_t>(o) * a / b) : o;
    DrawBlock(cx - half, cy - row, cx + half + oddW, cy - row);
    DrawBlock(cx - half, cy + row + oddH, cx + half + oddW, cy + row + oddH);
    dec -= 2 * i + 1;
    while (dec < 0 && o > 0) {
      o--;
      dec += step;
      step -= 2;
    }
  }
}

// Draws a disc in two colours, phase being the share that goes to ka: 0 is all kb and 1 all ka.
// The pen is left at the colour of the last run.
void DrawCrescent(int x1, int y1, int x2, int y2, double phase, double angle, int ka, int kb) {
  // Past one half the same shape is turned round with its colours swapped, so phases 0.25 and 0.75
  // both give e = 0.5.
  if (phase > 0.5) angle += 180.0;
  double rx = (x2 - x1) / 2.0, ry = (y2 - y1) / 2.0;
  double R2 = rx * rx + rx / 2.0;
  double e = phase <= 0.5 ? 1.0 - 2.0 * phase : 2.0 * phase - 1.0;
  double sa = std::sin(angle * rDegToRad), ca = std::cos(angle * rDegToRad);
  int kBase = phase <= 0.5 ? kb : ka, kOther = phase <= 0.5 ? ka : kb;
  int yLo = std::max(y1, 0), yHi = std::min(y2, gs.nPixelsY - 1);
  int xLo = std::max(x1, 0), xHi = std::min(x2, gs.nPixelsX - 1);
  double xc = (x1 + x2) / 2.0, yc = (y1 + y2) / 2.0;
  for (int y = yLo; y <= yHi; y++) {
    double dy = y - yc;
    // Stretches the rows so that an ellipse can be tested as a circle of radius rx.
    if (rx != ry) dy *= rx / ry;
    int kRun = -1, xRun = 0;
    bool fBegun = false;
    // The extra column past xHi has no colour, which flushes a run that reaches the edge.
    for (int x = xLo; x <= xHi + 1; x++) {
      int k = -1;
      if (x <= xHi) {
        double dx = x - xc;
        if (dx * dx + dy * dy <= R2) {
          double u = dy, v = dx;
          if (angle != 0.0) {
            u = dx * sa + dy * ca;
            v = dx * ca - dy * sa;
          }
          // At phase 0.5 e is 0 and v / e is infinite for v > 0, so that whole half takes kOther.
          k = (v > 0.0 && u * u + (v / e) * (v / e) > R2) ? kOther : kBase;
        }
      }
      if (k != kRun) {
        if (kRun >= 0) {
          DrawColor(kRun);
          DrawBlock(xRun, y, x - 1, y);
        }
        kRun = k;
        xRun = x;
      }
      if (k >= 0) fBegun = true;
      if (k < 0 && fBegun) break;
    }
  }
}

void DrawFill(int x, int y, int kv) {
  if (!gi.fToFile) return;
  int dev = DeviceNow();
  if (dev == gdevMetafile) {
    MetaFill(x, y);
    return;
  }
  if (dev != gdevBitmap || FTwoLevelBitmap()) return;
  if (x < 0 || y < 0 || x >= gi.nCanvasX || y >= gi.nCanvasY) return;
  int vArea = gi.fCanvasRgbNow ? rgbbmp[gi.kPaper & kPaletteMask] : gi.kPaper;
  // Only the 24 colour bits are stored: a fill value with more would never read back and never end.
  int vFill = gi.fCanvasRgbNow ? (kv & kvRgbMask) : ((gi.kPen ^ 8) & kPaletteMask);
  if (vArea == vFill) return;
  ScanFill(x, y, vArea, vFill);
}

void DrawClearScreen() {
  int dev = DeviceNow();
  // Page set-up comes before the trails test, so these outputs are started even when the old
  // picture is kept.
  if (dev == gdevPostScript) PsPageSetup();
  if (dev == gdevMetafile) MetaInit();
  if (gs.fKeepTrails) return;
  // The pen stays at the paper colour afterwards, so a caller must choose a colour before drawing.
  DrawColor(gi.kPaper);
  DrawBlock(0, 0, gs.nPixelsX - 1, gs.nPixelsY - 1);
}
