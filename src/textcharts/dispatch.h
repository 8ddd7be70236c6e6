// The text display of a chart that has been cast: every selected text chart, in a fixed order.
#pragma once

// Prints the selected charts; fProgressed is handed on to the searches that can run on progressions.
void PrintChart(int fProgressed);
