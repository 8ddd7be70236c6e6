// The switch prompt: a line of switches typed at the keyboard between displays.
#pragma once

#include <string>

// Shows the banner, reads one line of any length into line and splits it in place into words: words[0] is the
// program name, then the words of the line, then a null. The words point into line and stay valid until line
// changes. Returns the number of words, word 0 included.
int NPromptSwitches(std::string& line, char** words);
