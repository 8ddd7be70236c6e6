// The switch interpreter: every source of switches (the process's arguments, prompt lines, switch files, stored
// command lines) ends here.
#pragma once

// Applies the switches of words[1..count-1] in order; words[0] is the program name and is not looked at.
// Returns 1 when every word was handled (also when a ';' word ended the list early), 0 when a switch failed
// after its message, -1 when a switch was refused by a permanent lock. Words after a failing switch are not
// looked at; the switches before it keep their effect.
int FProcessSwitches(int count, char** words);

// The prefix of a switch word: the three values of the flag rule, and where the letter stands (0 without
// prefix, 1 with one).
struct SwitchPrefix {
  int fOn = 0;
  int fOff = 0;
  int fToggle = 0;
  int iLetter = 0;
};
SwitchPrefix PrefixOfWord(const char* word);
