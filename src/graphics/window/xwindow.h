// The X11 window and its interactive loop. The primitives route here when gi.fToFile is 0; everything is drawn
// into the window's off-screen pixmap.
#pragma once

#include "graphics/records.h"

// Opens the display and the window for the current canvas size. False after "Can't open display." (which ends
// the program unless exiting is locked).
bool BeginX();
void InteractX();     // Runs the key and mouse loop until the user leaves.
void CommandLineX();  // Reads and applies one command line typed at the text prompt, then reopens the window.
void EndX();          // Frees the contexts and the pixmap, destroys the window and closes the display.
void DrawOnRootX();   // -XB: shows the pixmap on the root window, animating while gs.nAnimation is set.
// Copies a true-colour bitmap into the top left of the pixmap (the world picture drawn under a map, key w).
void PutCanvasX(const Bitmap& bmp);

// Entry points of the primitives, in the drawing context's current colour. (Named Win* so that they cannot meet
// the Xlib types and functions of the same words.)
void WinColor(int k);                             // Foreground = rgbind[k].
void WinPoint(int x, int y);                      // One pixel.
void WinLine(int x1, int y1, int x2, int y2);     // A native line including its end point.
void WinBlock(int x1, int y1, int x2, int y2);    // A filled rectangle, corners included.
void WinArc(int x1, int y1, int x2, int y2);      // The whole ellipse outline in the box.
void WinFillArc(int x1, int y1, int x2, int y2);  // The filled ellipse in the box.
