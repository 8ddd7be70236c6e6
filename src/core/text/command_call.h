// The call from the charts up to the switch interpreter, for the command lines that the chart-slot switches
// store. The driver defines it; this header lets the layers below call it without including anything above them.
#pragma once

#include <string>

// Runs a command line as the interpreter runs the process's arguments; nonzero for success, 1 for an empty line.
int FProcessCommandLine(const std::string& line);
