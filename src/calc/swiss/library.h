// What the ephemeris adapters share among themselves: the moment in terrestrial time, the engine flags and the
// sidereal mode. Used only inside this folder.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// The engine flag of the library for us.nEphemEngine: its data files, its analytic theory, or a JPL file.
int32_t SwissEngineFlag();

// Delta T in days for a universal-time Julian date: the user's value (-Yz0) when given, else the library's,
// cached in is.rDeltaT for the last date asked.
double SwissDeltaT(double jdUT);

// Hands the sidereal mode to the library, but only when it differs from the mode it already holds.
void SwissSetSiderealMode(int32_t mode);

// The sidereal mode that the settings ask for: Fagan-Bradley, in the plane of the solar system with -Ys.
int32_t SwissSiderealModeWanted();

// The flags that every position computation starts from: the engine, speed and, in the sidereal zodiac, the
// sidereal flag (with the mode handed to the library).
int32_t SwissZodiacFlags();

// The flags of a star or catalogue-body computation: the engine, speed, and the zodiac, centre, position and
// nutation settings; sets the sidereal mode when it is wanted.
int32_t SwissStarFlags();

// Forgets the sidereal mode handed over: setting the path resets the library's own.
void SwissForgetSiderealMode();

// A buffer for text that the library writes: an error message, a body's name, a star's catalogue entry. Its own
// texts are at most 256 characters, but some it builds from file names and the search path without a bound, so
// the buffer has room for several times that; Text() gives it cut to the length of a message.
struct SwissText {
  static constexpr int cchMessage = 256;
  std::array<char, 8 * cchMessage> rgch{};
  char* Data() { return rgch.data(); }
  std::string Text() const;
};

// Shows the library's message of a failed call, once per action.
void SwissReportError(const std::string& szMessage);
