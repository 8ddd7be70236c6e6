/*
 * Prints the headers, rows and no-match line of the atlas listings through the shared output
 * layer, the headers in white.
 */
#include "calc/atlas/atlastext.h"

#include "core/model/consts.h"
#include "core/model/settings.h"
#include "core/text/format.h"
#include "core/text/output.h"

namespace {

// A place without the blanks that pad its first field.
std::string SzPlace(double rLongitude, double rLatitude) {
  // SzLocation may pad its first field with blanks, which in a row would stand between the opening
  // parenthesis and the place. A text of blanks alone comes back empty.
  std::string sz = SzLocation(rLongitude, rLatitude);
  sz.erase(0, sz.find_first_not_of(' '));
  return sz;
}

void PrintHeader(const std::string& szText) {
  AnsiColor(colorWhite);
  PrintSz(szText);
  // Goes back to the normal color, or the rows after the header would be white too.
  AnsiColor(kNormal);
}

}  // namespace

void PrintAtlasMatchHeader(const std::string& szQuery) {
  PrintHeader("Cities in atlas matching: " + szQuery + "\n");
}

void PrintAtlasNearbyHeader(double rLongitude, double rLatitude) {
  PrintHeader("Cities in atlas nearest: " + SzLocation(rLongitude, rLatitude) + "\n");
}

void PrintAtlasNoMatch() {
  PrintSz("No matches found.\n");
}

void PrintAtlasRow(int nRank, int nDistance, const std::string& szCity, double rLongitude, double rLatitude,
                   double rZone) {
  PrintF("%3d: ", nRank);
  if (nDistance >= 0) PrintF("%d %s: ", nDistance, us.fMetricUnits ? "km" : "mi");
  PrintF("%s (%s", szCity.c_str(), SzPlace(rLongitude, rLatitude).c_str());
  if (rZone != rUnset) PrintF(", %s", SzZone(rZone).c_str());
  PrintSz(")\n");
}
