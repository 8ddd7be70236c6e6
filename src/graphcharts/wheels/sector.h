// The Gauquelin sector chart: 36 sectors of ten degrees, plus zones marked, every object by its sector position.
#pragma once

// Casts the sector positions, draws them, and casts the chart again so that what follows sees its positions.
void XChartSector();
