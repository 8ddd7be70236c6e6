// The life of the process: start-up, the passes of switches, one action per accepted pass, and the end.
#pragma once

// Runs the whole program on the process's argument list; returns the exit code.
int RunMain(int argc, char** argv);
