// What the atlas shows: the headers and rows of its listings.
#pragma once

#include <string>

void PrintAtlasMatchHeader(const std::string& szQuery);
void PrintAtlasNearbyHeader(double rLongitude, double rLatitude);
void PrintAtlasNoMatch();

// "%3d: " and the city, with the distance when nDistance is 0 or more and the zone unless it is rUnset.
void PrintAtlasRow(int nRank, int nDistance, const std::string& szCity, double rLongitude, double rLatitude,
                   double rZone);
