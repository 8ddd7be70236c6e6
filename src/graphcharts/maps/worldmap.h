// The map-shaped charts: the flat world map (rectangular or oval), the orthographic globe and the polar globe,
// each as the Earth or as the sky with the constellations; also the plain map under the astro-graph and the
// constellations on the chart sphere.
#pragma once

// Draws the map of the current mode: fSky 0 the Earth, else the constellations; fGlobe 0 the flat map, else the
// globe of the mode. rotation in degrees turns the map eastward.
void DrawMap(int fSky, int fGlobe, double rotation);
