// True-colour pictures painted straight into the chart canvas under everything the chart then draws: the
// background picture of -XI, and the world-map picture (the -XIW picture, else "earth.bmp") under the world
// maps, the astro-graph, the globes and the local map. Only on the 24-bit canvas of the window or a bitmap file.
#pragma once

#include "graphics/records.h"

// The background picture blended toward the paper colour and fitted to the target (null: the canvas, and then
// only on the bitmap file device). 0 when nothing was drawn because of a precondition, else 1.
int FBmpDrawBack(Bitmap* target);

// The world picture projected like the outlines of the current map mode; 1 when it covers the map (the caller
// then leaves the coastlines out), 0 when it was not drawn. A missing "earth.bmp" is a warning.
int FBmpDrawMap();

// The part of the world picture between map x x1..x2 and colatitude colat1..colat2 (degrees; x = 180 - longitude,
// longitudes west positive) into the pixel rectangle, corners included; the rest of the canvas takes the paper
// colour. 1 when drawn.
int FBmpDrawMap2(int left, int top, int right, int bottom, double x1, double colat1, double x2, double colat2);
