// The chart header that opens the first text chart of an action, and the standard position listing.
#pragma once

// mode below 0: only the blank lines between charts; 0: the header; above 0: the header and an empty line.
void PrintHeader(int mode);

// The position listing of cp0 for ciMain: one row per object beside the house cusps and the element table,
// then the fixed stars when they are on.
void ChartListing();
