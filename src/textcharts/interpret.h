// The phrase tables of the interpretation texts. The builders themselves are declared with the other charts in
// textcharts/charts.h. The -YI switches replace entries with the user's own texts.
#pragma once

#include <array>
#include <string>

#include "core/model/consts.h"

// The part of the mind each object 0..83 stands for, fitting after "one's"; empty for the intermediate cusps.
extern std::array<std::string, cObjNoStar> szMindPart;
// Signs 1..12: how the sign describes, and what it seeks (entry 0 unused).
extern std::array<std::string, cSign + 1> szDesc;
extern std::array<std::string, cSign + 1> szDesire;
// Houses 1..12: the area of life of each house.
extern std::array<std::string, cSign + 1> szLifeArea;
// Aspects 1..18: how two parts interact, with "%s" where the orb's modifier goes (only the first "%s" is
// replaced, "%%" stands for '%', everything else is literal text); and what follows from it.
extern std::array<std::string, cAspect + 1> szInteract;
extern std::array<std::string, cAspect + 1> szTherefore;

// An interaction text with the first "%s" replaced by the modifier and "%%" turned into '%'; every other
// character, '%' included, is copied as it stands.
std::string SzInteraction(const std::string& text, const char* modifier);

// The modifier of an orb band for an aspect; bands outside 0..2 take the nearest band.
const char* SzModify(int band, int aspect);
