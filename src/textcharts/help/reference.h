// Reference tables of the built-in data: signs and houses, objects, aspects, constellations, the bodies of the
// solar system and the seven Rays. They show the tables as the table switches have customised them.
#pragma once

#include <string>

void PrintSigns();
void PrintObjects();
void PrintAspects();
void PrintConstellations();
void PrintOrbit();
void PrintRay();

// The genitive form of constellation n (1..88), as used after a star's name: "Canum Venaticorum".
std::string GetSzConstel(int n);
// Turns word into its genitive by rule and returns the rest of the rule, for the next word. Rules: empty or a
// leading blank, the Latin default endings; a digit d, drop d letters and append the letters that follow; letters,
// append them.
std::string GetSzGenitive(std::string* word, std::string rule);
