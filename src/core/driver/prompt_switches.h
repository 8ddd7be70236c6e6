// The switch prompt: a line of switches typed at the keyboard between displays.
#pragma once

inline constexpr int cchPromptLine = 255;  // Bytes of the caller's line buffer: 254 characters and the end.

// Shows the banner, reads one line into line (at least cchPromptLine bytes) and splits it in place into words:
// words[0] is the program name, then the words of the line, then a null. Returns the number of words, word 0
// included.
int NPromptSwitches(char* line, char** words);
