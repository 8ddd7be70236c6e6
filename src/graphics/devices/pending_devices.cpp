// Stand-ins for the PostScript, metafile, wireframe and window devices and the chart dispatcher until their own
// files exist: each is weak, so the real definition wins wherever it is linked.
#include <cstdio>

#include "core/text/messages.h"
#include "graphcharts/dispatch.h"
#include "graphics/devices/metafile.h"
#include "graphics/devices/ps.h"
#include "graphics/devices/wire.h"
#include "graphics/window/xwindow.h"

#define WEAK __attribute__((weak))

WEAK void DrawChartX() {}
