// The settings file: the current settings written as a switch file that restores them when read, the form of
// the default settings file read at start-up.
#pragma once

// Writes the settings to is.szDataOutputFile. False when file output is locked (silently) or the file cannot be
// created or written.
bool FOutputSettings();
