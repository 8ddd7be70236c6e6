// The aspect and midpoint grid as a square table of cells: one chart's triangles of aspects and midpoints with the
// objects on the diagonal, or two charts' objects against each other.
#pragma once

void XChartGrid();
void XChartGridRelation();
