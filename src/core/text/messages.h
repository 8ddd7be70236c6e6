// Messages: errors, warnings, notices and progress on standard error, each in its colour and followed by a
// line end, and the one way out of the program.
#pragma once

#include <string_view>

#include "core/base/nesting.h"

// Exit codes.
enum { exitNormal = 0, exitError = 1, exitQuit = 2 };

// "Kelvoran: text" in the error colour; ends the program with exitError unless prompting (-Q) continues or
// exiting is locked (-0q), in which case the caller gets control back and abandons its operation.
void PrintError(std::string_view text);
void PrintWarning(std::string_view text);
void PrintNotice(std::string_view text);
void PrintProgress(std::string_view text);
void PrintErrorF(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintWarningF(const char* format, ...) __attribute__((format(printf, 1, 2)));
void PrintNoticeF(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Switch messages. sw is the switch name without its '-'. count is the number of words from the switch word on,
// the switch word included; need the number of arguments required. Each returns 1 after its error, else 0.
bool FErrorArgc(const char* sw, int count, int need);
// nParam > 0 names "parameter #n of " the switch. FErrorValR reports the unparsable marker 10000 as a bad value.
bool FErrorValN(const char* sw, bool fBad, int value, int nParam);
bool FErrorValR(const char* sw, bool fBad, double value, int nParam);
// "Bad value passed to [parameter #n of ]switch -sw": an argument that is no number of its kind.
void ErrorBadValue(const char* sw, int nParam);
// A switch locked by the -0 family.
void ErrorArgv(const char* sw);
// Whether file output (-0o) or graphics (-0X) is locked, with the lock's message when it is. Every writer and the
// graphics driver ask at the moment they would write or draw, since a lock may come after the switch that asked.
bool FFileOutputLocked();
bool FGraphicsLocked();
// A run of switches that its nesting guard refused: szTooDeep names the way it nested; too many runs have their
// own message; a run refused after an earlier refusal says nothing more.
void ErrorNesting(NestRefusal refusal, const char* szTooDeep);
// A word that names no switch.
void ErrorSwitch(const char* text);
// An ephemeris file missing (pos ephemMissing), damaged (ephemDamaged), refused while file input is locked
// (ephemLocked), or a seek that failed at byte pos; shown once per run, never fatal.
inline constexpr long ephemMissing = -1, ephemDamaged = -2, ephemLocked = -3;
void ErrorEphem(const char* file, long pos);

// Ends the program with the absolute value of code; returns at once while exiting is locked (-0q). Code 2 (the
// user quit) prints "Kelvoran 7.30 exited." first.
void Terminate(int code);
// The same, also while exiting is locked: the end of input, where nothing could continue.
[[noreturn]] void TerminateAlways(int code);
