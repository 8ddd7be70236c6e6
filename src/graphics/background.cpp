/*
 * Paints pictures into the 24-bit canvas before the chart is drawn over them. FBmpDrawBack mixes
 * the backdrop with the paper colour, keeps the mix for later frames and fits it to its target.
 * FBmpDrawMap and FBmpDrawMap2 first pass FPicturePreconditions, which loads the world picture and
 * readies the canvas, then look up a picture pixel for each canvas pixel they cover. On the window
 * the canvas must be handed over by ShowCanvas at the end. The oval map and the globes do not fill
 * the canvas, so they lay the backdrop or plain paper first.
 */
#include "graphics/background.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/base/angles.h"
#include "core/files/file_search.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/text/messages.h"
#include "graphics/bitmap.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/window/xwindow.h"

namespace {

constexpr int nBlendOne = 256;  // Blend weights are in 1/256.
// Taken off a picture size before scaling, so that the far edge still falls on the last column or
// row.
constexpr double rEpsilon = 1.7453e-09;
constexpr double rRadToDeg = 180.0 / M_PI;
constexpr double rDegPerRad = 57.29577951308232;  // as CoorXform turns degrees into radians
constexpr const char* szWorldFile = "earth.bmp";
constexpr int cChecksumSamples = 4096;

// The blended background and what it was made from.
int kvLast = -1;
// No blend weight is -1, so the first call cannot match this key.
int nTransLast = -1;
uint32_t lSourceLast = 0;  // A sampled checksum of the picture, so that a new picture of the same size is seen.

void CopyPixel(const Bitmap& src, int sx, int sy, Bitmap& dst, int dx, int dy) {
  std::memcpy(BmpPixelAt(dst, dx, dy), BmpPixelAt(src, sx, sy), cbBmpPixel);
}

bool FEmpty(const Bitmap& bmp) {
  return bmp.xSize <= 0 || bmp.ySize <= 0 || bmp.pbPixels.empty();
}

// The file being written and the window keep separate flags for a 24-bit canvas, so the one that
// applies depends on where the chart goes.
bool FRgbCanvasNow() {
  return gi.fToFile ? gi.fCanvasRgbNow != 0 : gi.fRgbCanvas != 0;
}

bool FBitmapFile() {
  return gi.fToFile && DeviceNow() == gdevBitmap;
}

int PaperValue() {
  return rgbbmp[gi.kPaper & (cPalette - 1)];
}

// The canvas for the pictures: on a bitmap file as the driver allocated it, on the window sized to it now.
bool FCanvasReady() {
  if (!gi.fToFile) {
    // With an unchanged size this returns at once, so it can run for every frame. The canvas size
    // is set along with it because SetXY and the other pixel routines clip against it.
    if (!FAllocateBmp(gi.bmpCanvas, gs.nPixelsX, gs.nPixelsY)) return false;
    gi.nCanvasX = gs.nPixelsX;
    gi.nCanvasY = gs.nPixelsY;
  }
  return !FEmpty(gi.bmpCanvas);
}

// The window shows the canvas only once it is copied into its pixmap.
void ShowCanvas() {
  if (!gi.fToFile) PutCanvasX(gi.bmpCanvas);
}

// Mixes the size with evenly spaced bytes, rotating before each so that their order counts. A
// picture of 10000 bytes gives step 2 and 5000 samples; beyond 4096 bytes the count stays under
// 8192, which keeps the check cheap for each frame.
uint32_t SampledChecksum(const Bitmap& bmp) {
  uint32_t l = static_cast<uint32_t>(bmp.xSize) * 2654435761u ^ static_cast<uint32_t>(bmp.ySize);
  size_t cb = bmp.pbPixels.size();
  size_t step = std::max<size_t>(1, cb / cChecksumSamples);
  for (size_t i = 0; i < cb; i += step) l = (l << 5 | l >> 27) ^ bmp.pbPixels[i];
  return l;
}

bool FBlendBackdrop(int t) {
  const Bitmap& pic = gi.bmpBackdrop;
  Bitmap& mix = gi.bmpBackdropMix;
  int kv = PaperValue();
  uint32_t lSource = SampledChecksum(pic);
  // The mix is reused while the size, paper colour, weight and checksum all match. Anything new
  // that influences the blend has to join this key, or an old mix would be shown.
  if (mix.xSize == pic.xSize && mix.ySize == pic.ySize && !mix.pbPixels.empty() && kv == kvLast && t == nTransLast &&
      lSource == lSourceLast)
    return true;
  if (!FAllocateBmp(mix, pic.xSize, pic.ySize)) return false;
  kvLast = kv;
  nTransLast = t;
  lSourceLast = lSource;
  // The colour number holds blue in its third byte, while a pixel stores blue first; the array
  // puts the paper in pixel order so that i % cbBmpPixel picks the matching channel.
  const int rgBase[cbBmpPixel] = {(kv >> 16) & 0xFF, (kv >> 8) & 0xFF, kv & 0xFF};  // Blue, green, red.
  for (int y = 0; y < pic.ySize; y++) {
    const uint8_t* s = BmpPixelAt(pic, 0, y);
    uint8_t* d = BmpPixelAt(mix, 0, y);
    for (int i = 0; i < pic.xSize * cbBmpPixel; i++) {
      int b = rgBase[i % cbBmpPixel];
      // Floor division: a picture darker than the paper moves down toward it as well.
      int diff = t * (s[i] - b);
      // Weight 256 gives the picture itself and smaller weights lean toward the paper. With t 128,
      // paper 255 and picture 0, diff is -32640, the quotient rounds down to -128 and the result
      // is 127.
      d[i] = static_cast<uint8_t>(b + (diff >= 0 ? diff / nBlendOne : -((-diff + nBlendOne - 1) / nBlendOne)));
    }
  }
  return true;
}

// Nearest-neighbour copy of the source part (sx0, sy0, w by h) into the destination rectangle (x0, y0, W by H).
void CopyScaled(const Bitmap& src, int sx0, int sy0, int w, int h, Bitmap& dst, int x0, int y0, int W, int H) {
  if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return;
  std::vector<int> col(static_cast<size_t>(W));
  // The source column of each destination column is worked out once for all rows. As k stays below
  // W, k * w / W stays below w; the product is taken in 64 bits so that large sizes cannot
  // overflow.
  for (int k = 0; k < W; k++) col[k] = static_cast<int>(static_cast<int64_t>(k) * w / W) + sx0;
  for (int y = 0; y < H; y++) {
    int dy = y0 + y, sy = static_cast<int>(static_cast<int64_t>(y) * h / H) + sy0;
    if (dy < 0 || dy >= dst.ySize || sy < 0 || sy >= src.ySize) continue;
    for (int k = 0; k < W; k++) {
      int dx = x0 + k;
      if (dx < 0 || dx >= dst.xSize || col[k] < 0 || col[k] >= src.xSize) continue;
      CopyPixel(src, col[k], sy, dst, dx, dy);
    }
  }
}

bool FWorldLoaded() {
  if (!FEmpty(gi.bmpWorld)) return true;
  if (gi.fWorldMissing) return false;  // Tried once: every later map and frame goes without it.
  FILE* file = FileOpen(szWorldFile, fileBytes);
  if (file == nullptr) {
    // Without the picture the maps keep their coastlines: worth a warning, not the end of the run.
    PrintWarningF("File '%s' not found.", szWorldFile);
    gi.fWorldMissing = true;
    return false;
  }
  bool f = FReadBmp(gi.bmpWorld, file);
  std::fclose(file);
  if (!f) {
    // Freeing the bitmap keeps the FEmpty test at the top from taking a failed read for a loaded
    // picture.
    FreeBmp(gi.bmpWorld);
    gi.fWorldMissing = true;
  }
  return f;
}

// The order matters: the device is checked before the world picture is loaded, so a device that
// cannot show it neither opens the file nor prints the warning.
bool FPicturePreconditions() {
  if (!FRgbCanvasNow()) return false;
  if (gi.fToFile && DeviceNow() != gdevBitmap) return false;
  return FWorldLoaded() && FCanvasReady();
}

void FillPaper(Bitmap& bmp) {
  BmpSetAll(bmp, PaperValue());
}

void BackOrPaper() {
  if (!FBmpDrawBack(&gi.bmpCanvas)) FillPaper(gi.bmpCanvas);
}

// One canvas row cut at the picture column S: the first piece [xa, xb] takes picture columns S..w, the second
// [xc, xd] the columns 0..S.
void CutRow(const Bitmap& pic, int sy, int S, int xa, int xb, int xc, int xd, int y) {
  Bitmap& cv = gi.bmpCanvas;
  int w = pic.xSize;
  int n2 = xd - xc + 1;
  for (int k = 0; k < n2; k++) {
    // The second piece goes first, so where the two pieces share a column the first one has the
    // last word. A piece without pixels skips its loop, and with it the division by its width.
    int sx = static_cast<int>(static_cast<int64_t>(k) * S / n2);
    if (xc + k >= 0 && xc + k < cv.xSize && sx < w) CopyPixel(pic, sx, sy, cv, xc + k, y);
  }
  int n1 = xb - xa + 1;
  for (int k = 0; k < n1; k++) {
    int sx = S + static_cast<int>(static_cast<int64_t>(k) * (w - S) / n1);
    if (xa + k >= 0 && xa + k < cv.xSize && sx < w) CopyPixel(pic, sx, sy, cv, xa + k, y);
  }
}

void DrawRectangularMap(int A, int S) {
  const Bitmap& pic = gi.bmpWorld;
  Bitmap& cv = gi.bmpCanvas;
  int W = cv.xSize, H = cv.ySize;
  // A turn of less than one column on either side needs no cut. Otherwise, with a canvas 720 wide,
  // a picture 360 wide and a turn of 90 degrees, A is 180 and S is 90: canvas columns 0..540 show
  // picture columns 90..359 and the right end shows 0..89.
  if (A == 0 || S == 0) {
    CopyScaled(pic, 0, 0, pic.xSize, pic.ySize, cv, 0, 0, W, H);
    return;
  }
  // Cut at picture column S: the columns left of the cut go to the right edge of the canvas.
  for (int i = 0; i < H; i++)
    CutRow(pic, static_cast<int>(static_cast<int64_t>(i) * pic.ySize / H), S, 0, W - A, W - A - 1, W - 1, i);
}

void DrawOvalMap(int A, int S, int cx) {
  const Bitmap& pic = gi.bmpWorld;
  Bitmap& cv = gi.bmpCanvas;
  int W = cv.xSize, H = cv.ySize, w = pic.xSize;
  BackOrPaper();
  for (int i = 0; i < H; i++) {
    double c = i * 180.0 / H - 90.0;
    // The row is a chord of an ellipse, with f running from 0 at the poles to 180 at the equator.
    // For W 360, H 180 and row 45, c is -45, f is 155.9 and rw is 311, so x0 is 24 and n is 312.
    // The top row has n 0 and is skipped.
    double f = std::sqrt(std::max(0.0, 32400.0 - 4.0 * c * c));
    int rw = static_cast<int>(W * f / 180.0), x0 = (W - rw) / 2, n = W - 2 * x0;
    int sy = static_cast<int>(static_cast<int64_t>(i) * pic.ySize / H);
    if (n <= 0) continue;
    if (A == 0 || S == 0) {
      for (int k = 0; k < n; k++) {
        int sx = static_cast<int>(static_cast<int64_t>(k) * w / n);
        if (x0 + k < W && sx < w) CopyPixel(pic, sx, sy, cv, x0 + k, i);
      }
      continue;
    }
    // The cut of the rectangular map is drawn toward the centre by the same f as the row, so it
    // follows the curve of the oval; the clamp keeps it inside the row.
    int m = W - 1 - (cx + static_cast<int>(f * (A - cx) / 180.0));
    m = std::clamp(m, x0, x0 + n - 1);
    CutRow(pic, sy, S, x0, m, m, x0 + n - 1, i);
  }
}

struct SubSolar {
  double x, lat;
};

// Turns the Sun's ecliptic position into equatorial coordinates and then into map x and latitude,
// with the same formula DrawGlobe uses for an aligned map, so that the two can be compared.
// CoorXform overwrites lon and lat, so the return line works on the turned values.
SubSolar SubSolarPoint() {
  double lon = Mod(cp0.rgObjLon[objSun] - is.rZodiacShiftUsed), lat = cp0.rgObjLat[objSun];
  CoorXform(&lon, &lat, is.rObliquity);
  return {Mod(lon - is.rMeridianRA + 180.0 - ciMain.rLongitude), lat};
}

// Works backward from the canvas: each pixel inside the disc is turned into a map x of 0..360 and
// a colatitude B of 0..180, which pick the picture pixel. This leaves no holes, and pixels outside
// the disc keep the background.
void DrawGlobe(int mode, int cx, int cy, int R) {
  const Bitmap& pic = gi.bmpWorld;
  Bitmap& cv = gi.bmpCanvas;
  int W = cv.xSize, H = cv.ySize, w = pic.xSize, h = pic.ySize;
  BackOrPaper();
  SubSolar sun = SubSolarPoint();
  bool fEvenX = W % 2 == 0, fEvenY = H % 2 == 0;
  double rLong = std::max(cx, cy);
  // The turns back by the tilt and to the ecliptic keep their angle over the whole globe, and the tilt's turn
  // starts from the row's latitude: their sines and cosines are taken once, as CoorXform would take them.
  const double rTilt = -gs.rViewTilt / rDegPerRad, rObliquity = is.rObliquity / rDegPerRad;
  const double sinTilt = std::sin(rTilt), cosTilt = std::cos(rTilt);
  const double sinObliquity = std::sin(rObliquity), cosObliquity = std::cos(rObliquity);
  for (int i = 0; i < H; i++) {
    double dy = cy - i;
    // On an even size the centre lies between two pixels and both count as distance 0. With H 400,
    // cy is 199, rows 199 and 200 give 0, and rows 0 and 399 give 199 and -199.
    if (fEvenY && i > cy) dy += 1.0;
    // Stretches the shorter axis, so that one circle test against R draws an ellipse on a canvas
    // that is not square.
    if (cy < cx && cy > 0) dy = dy * cx / cy;
    double B0 = 0.0, wc = 1.0;
    if (mode == gmodeGlobe) {
      double arg = cy > 0 ? std::clamp(static_cast<double>(cy - i) / cy, -1.0, 1.0) : 0.0;
      B0 = std::acos(arg) * rRadToDeg;
      wc = rLong * rLong - dy * dy;
      wc = wc < 0 ? rEpsilon : std::sqrt(wc);
      // At the very top and bottom the row has no width; 1 takes its place because wc is a divisor
      // below.
      if (wc < rEpsilon) wc = 1.0;
    }
    const double rLatRow = (90.0 - B0) / rDegPerRad, sinLatRow = std::sin(rLatRow), cosLatRow = std::cos(rLatRow);
    for (int j = 0; j < W; j++) {
      double dx = cx - j;
      if (fEvenX && j > cx) dx += 1.0;
      if (cx < cy && cx > 0) dx = dx * cy / cx;
      if (dx * dx + dy * dy > static_cast<double>(R) * R) continue;
      double x, B;
      if (mode == gmodeGlobe) {
        B = B0;
        double arg = cx > 0 ? std::clamp(static_cast<double>(cx - j) / cx * R / wc, -1.0, 1.0) : 0.0;
        x = Mod(std::acos(arg) * rRadToDeg);
        if (gs.rViewTilt != 0.0) {
          double lat = 90.0 - B;
          const double l = x / rDegPerRad;
          // The sine and cosine of B0's latitude serve the whole row, which is why they must
          // belong to the same B that lat was made from.
          CoorXformFast(&x, &lat, std::sin(l), std::cos(l), sinLatRow, cosLatRow, sinTilt, cosTilt);
          x = Mod(x);
          B = 90.0 - lat;
        }
        x = Mod(x - gs.rViewRotation);
      } else {
        double r = R > 0 ? std::min(1.0, std::sqrt(dx * dx + dy * dy) / R) : 0.0;
        // The pole sits at the centre and the opposite pole is spread along the rim: r 0.5 gives B
        // 60, r 0.7071 the equator at 90, and r 1 gives 180.
        B = 2.0 * std::asin(r) * rRadToDeg;
        if (gs.fFlipView) B = 180.0 - B;
        double a = RAngle(j - cx, i - cy) * rRadToDeg;
        // Putting the other pole in the centre also reverses the direction of the angle; without
        // that the flipped map would come out mirrored.
        x = gs.fFlipView ? Mod(270.0 - gs.rViewRotation + a) : Mod(270.0 - gs.rViewRotation - a);
      }
      if (gs.fAlignEcliptic) {
        // Here the pixel stands for an ecliptic position, while the picture is geographic, so it
        // is turned back to the equator before the lookup.
        double lon = Mod(x - is.rZodiacShiftUsed), lat = 90.0 - B;
        const double l = lon / rDegPerRad, b = lat / rDegPerRad;
        CoorXformFast(&lon, &lat, std::sin(l), std::cos(l), std::sin(b), std::cos(b), sinObliquity, cosObliquity);
        x = Mod(lon - is.rMeridianRA + 180.0 - ciMain.rLongitude);
        B = 90.0 - lat;
      }
      int sx = std::clamp(static_cast<int>((w - rEpsilon) * x / 360.0), 0, w - 1);
      // With h 360 and B 180 the product stays just under 360, giving row 359; the clamp catches
      // what rounding could still push out.
      int sy = std::clamp(static_cast<int>((h - rEpsilon) * B / 180.0), 0, h - 1);
      uint8_t* d = BmpPixelAt(cv, j, i);
      std::memcpy(d, BmpPixelAt(pic, sx, sy), cbBmpPixel);
      // Places more than 90 degrees from the point under the Sun are darkened to a third. On the
      // globes fOvalProjection acts as the switch for this shading.
      if (gs.fOvalProjection && SphDistance(sun.x, sun.lat, x, 90.0 - B) > 90.0)
        for (int b = 0; b < cbBmpPixel; b++) d[b] /= 3;  // The night side.
    }
  }
}

}  // namespace

int FBmpDrawBack(Bitmap* target) {
  if (!FRgbCanvasNow()) return 0;
  int mode = gi.nGraphMode;
  // The rectangular world picture covers the whole canvas, so a backdrop beneath it would be
  // wasted work.
  if (!FEmpty(gi.bmpWorld) && (mode == gmodeAstroGraph || (mode == gmodeWorldMap && !gs.fOvalProjection))) return 0;
  if (FEmpty(gi.bmpBackdrop)) return 0;
  // 50 percent becomes weight 128. Anything under 1/256, about 0.39 percent, truncates to 0 and
  // counts as no backdrop.
  int t = static_cast<int>(std::clamp(gs.rBackdropTransPct, 0.0, 100.0) * nBlendOne / 100.0);
  if (t <= 0) return 0;
  if (!FBlendBackdrop(t)) return 0;
  if (target == nullptr) {
    if (!FBitmapFile() || !gi.fCanvasRgbNow) return 1;
    target = &gi.bmpCanvas;
  }
  if (FEmpty(*target)) return 1;
  const Bitmap& pic = gi.bmpBackdropMix;
  int64_t W = target->xSize, H = target->ySize, w = pic.xSize, h = pic.ySize;
  switch (gs.nBackdropFit) {
    case -1:
      // Fit -1 shows the whole picture, centred. The cross products compare the proportions
      // without division: a 300 by 300 picture on an 800 by 400 canvas gives 240000 > 120000, so
      // it is drawn 400 wide from column 200.
      if (W * h > w * H) {
        int Wp = static_cast<int>(w * H / h);
        CopyScaled(pic, 0, 0, pic.xSize, pic.ySize, *target, static_cast<int>((W - Wp) / 2), 0, Wp,
                   static_cast<int>(H));
      } else {
        int Hp = static_cast<int>(h * W / w);
        CopyScaled(pic, 0, 0, pic.xSize, pic.ySize, *target, 0, static_cast<int>((H - Hp) / 2), static_cast<int>(W),
                   Hp);
      }
      break;
    case 0: CopyScaled(pic, 0, 0, pic.xSize, pic.ySize, *target, 0, 0, static_cast<int>(W), static_cast<int>(H)); break;
    default:
      // The remaining fits fill the target and crop the picture around its middle. The same 300 by
      // 300 picture on 800 by 400 keeps hp 150 rows, starting at row 75.
      if (w * H > W * h) {
        int wp = static_cast<int>(h * W / H);
        CopyScaled(pic, static_cast<int>((w - wp) / 2), 0, wp, pic.ySize, *target, 0, 0, static_cast<int>(W),
                   static_cast<int>(H));
      } else {
        int hp = static_cast<int>(w * H / W);
        CopyScaled(pic, 0, static_cast<int>((h - hp) / 2), pic.xSize, hp, *target, 0, 0, static_cast<int>(W),
                   static_cast<int>(H));
      }
      break;
  }
  return 1;
}

int FBmpDrawMap() {
  if (!FPicturePreconditions()) return 0;
  const Bitmap& pic = gi.bmpWorld;
  int W = gi.bmpCanvas.xSize, H = gi.bmpCanvas.ySize;
  int cx = W / 2 - (W % 2 == 0 ? 1 : 0), cy = H / 2 - (H % 2 == 0 ? 1 : 0), R = std::max(cx, cy);
  double r = Mod(360.0 - gs.rViewRotation);
  int A = static_cast<int>(W * r / 360.0), S = static_cast<int>(pic.xSize * r / 360.0);
  int mode = gi.nGraphMode;
  if (mode == gmodeAstroGraph || (mode == gmodeWorldMap && !gs.fOvalProjection))
    DrawRectangularMap(A, S);
  else if (mode == gmodeWorldMap)
    DrawOvalMap(A, S, cx);
  else if (mode == gmodeGlobe || mode == gmodePolarGlobe)
    DrawGlobe(mode, cx, cy, R);
  else
    return 1;
  ShowCanvas();
  return 1;
}

int FBmpDrawMap2(int left, int top, int right, int bottom, double x1, double colat1, double x2, double colat2) {
  if (!FPicturePreconditions()) return 0;
  const Bitmap& pic = gi.bmpWorld;
  Bitmap& cv = gi.bmpCanvas;
  int w = pic.xSize, h = pic.ySize;
  FillPaper(cv);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, cv.xSize - 1);
  bottom = std::min(bottom, cv.ySize - 1);
  if (left > right || top > bottom) {
    ShowCanvas();
    return 1;
  }
  double p1 = Mod(x1) * w / 360.0, p2 = Mod(x2) * w / 360.0;
  double q1 = colat1 * h / 180.0, q2 = colat2 * h / 180.0;
  int nW = right - left + 1, nH = bottom - top + 1;
  // -1 marks a column without a source; the copy loop passes over it and the paper stays visible.
  std::vector<int> col(static_cast<size_t>(nW), -1);
  if (p1 <= p2) {
    for (int k = 0; k < nW; k++) col[k] = static_cast<int>(k * (p2 - p1) / nW + p1);
  } else {
    // The window straddles the picture's edge.
    double d = w - rEpsilon - p1;
    // Shares the rectangle between the two sides of the edge by their widths. For a picture 360
    // wide, p1 350, p2 10 and nW 100, n is 49: columns 0..49 take picture columns 350..359 and the
    // next ones start again at 0.
    int n = static_cast<int>(nW * d / (p2 + d));
    for (int k = 0; k <= n && k < nW; k++) col[k] = static_cast<int>(p1 + k * d / (n + 1));
    for (int k = 0; left + n + 1 + k <= right - 1; k++) col[n + 1 + k] = static_cast<int>(k * p2 / (right - left - n));
  }
  for (int y = 0; y < nH; y++) {
    double rRow = y * (q2 - q1) / nH + q1;
    if (!(rRow >= 0.0 && rRow < h)) continue;  // Rows outside the picture keep the paper colour.
    int sy = static_cast<int>(rRow);
    for (int k = 0; k < nW; k++)
      if (col[k] >= 0 && col[k] < w) CopyPixel(pic, col[k], sy, cv, left + k, top + y);
  }
  ShowCanvas();
  return 1;
}
