// The help lists and reference tables that an action prints before (or instead of) a chart.
#pragma once

// Prints every help list and table whose switch is set, in a fixed order with blank line pairs between them.
// True when the run is to end there: something was printed and no chart was given.
bool FPrintTables();

// The keys and mouse buttons of the graphics window.
void DisplayKeysX();
