// The local map: a zoomed piece of the world map around the chart place with the atlas cities, the point where
// each object stands overhead and the great-circle path toward it, framed by a graticule. The view centre is
// kept in gs.rViewRotation (map x) and gs.rViewTilt (latitude) so that panning survives redraws.
#pragma once

#include <cstddef>
#include <vector>

// The atlas rows that the local map shows for the current chart, largest first: the same on every device.
std::vector<size_t> LocalMapCities();

// Draws the local map on the current device.
void XChartLocal();
