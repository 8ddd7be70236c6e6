// The help lists of the command switches and the framed credits box.
#pragma once

// One help row and a newline. Rows hold '_' for the switch character and print '-'. A row that starts with a
// non-blank is a heading, with two blanks a continuation of the row before, with " _" a switch and with " P" a key.
// The switch part up to the first ':' (for a key, up to the blank before "to") is coloured, brighter when it
// opens a new group of switches.
void PrintS(const char* row);
// One row of the credits box, centred in colour; with no text a rule: colour below 0 the top, 0 a separator,
// above 0 the bottom.
void PrintW(const char* text, int colour);

void DisplaySwitches();
void DisplaySwitchesX();
void DisplaySwitchesRare();
void DisplayCredits();
