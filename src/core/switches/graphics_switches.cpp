#include "core/switches/graphics_switches.h"

#include "core/text/messages.h"

// Placeholder until the graphics switches are written: every 'X' word is refused as unknown.
int NProcessSwitchesX(const SwitchWord& sw) {
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}

// Placeholder until the graphics switches are written: every -YX word is refused as unknown.
int NProcessSwitchesRareX(const SwitchWord& sw) {
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}
