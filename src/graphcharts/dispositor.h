// The dispositor chart (mode 8, -j): every object points to the ruler of the sign (or house) it occupies, and
// following the pointers leads into closed loops, the final dispositors. Four panels: sign dispositors on the
// left, house dispositors on the right; a hierarchy of levels on top, a wheel of arrows below.
#pragma once

#include <vector>

// The dispositor structure of one panel over the chart's object list, 1-based (entry 0 unused).
struct DispositorLevels {
  std::vector<int> rgObj;    // The objects of the list.
  std::vector<int> rgDisp;   // The list entry of each entry's ruler (entry 1 when the ruler is not listed).
  std::vector<int> rgLevel;  // 1 on a closed loop, else one more than its dispositor's level.
};

enum { panelSign = 0, panelHouse };

// The sign (or house) dispositors of cp0's chart. The list holds, in index order, every shown object that is no
// point or cusp, and every object that can be a ruler in the rulership table in force, whatever its restriction:
// restricted rulers are cast for the chart too.
DispositorLevels DispositorPanel(int panel);
// Levels of a list whose entries k (1..n) have dispositor rgDisp[k].
std::vector<int> DispositorLevelsOf(const std::vector<int>& rgDisp);

// A line from (x1, y1) toward (x2, y2) with a head at the second end, both ends drawn in 8 glyph units.
void DrawArrow(int x1, int y1, int x2, int y2);

void XChartDispositor();
