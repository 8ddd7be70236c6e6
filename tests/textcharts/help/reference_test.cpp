// The genitive forms of the constellation names, built from their rules.
#include "textcharts/help/reference.h"

#include <gtest/gtest.h>

#include "core/model/tables.h"

namespace {

// Linear search by exact, case-sensitive text; 0 can mean no match because the numbering starts at
// 1.
int CnstlNamed(const char* szName) {
  for (int n = 1; n <= cCnstl; n++)
    if (std::string(szCnstlName[n]) == szName) return n;
  return 0;
}

}  // namespace

TEST(Constellations, GenitivesFollowTheirRules) {
  struct Case {
    const char* szName;
    const char* szGenitive;
  };
  // Second words differ in treatment: Venatici becomes Venaticorum, Berenices stays as it is, and
  // Caput/Cauda is dropped.
  const Case rgCase[] = {
      {"Andromeda", "Andromedae"},
      {"Phoenix", "Phoenicis"},
      {"Sagittarius", "Sagittarii"},
      {"Canes Venatici", "Canum Venaticorum"},
      {"Ursa Major", "Ursae Majoris"},
      {"Leo Minor", "Leonis Minoris"},
      {"Serpens Caput/Cauda", "Serpenis"},
      {"Triangulum Australe", "Trianguli Australis"},
      {"Coma Berenices", "Comae Berenices"},
      {"Apus", "Apodis"},
      {"Gemini", "Geminorum"},
      {"Pisces", "Piscium"},
      {"Bootes", "Bootis"},
      {"Octans", "Octanis"},
  };
  for (const Case& c : rgCase) {
    int n = CnstlNamed(c.szName);
    // A name missing from the table ends the whole test here, so the rows after it go unchecked.
    ASSERT_GT(n, 0) << c.szName;
    EXPECT_EQ(GetSzConstel(n), c.szGenitive) << c.szName;
  }
  // The numbers just outside 1 to cCnstl, one on each side.
  EXPECT_EQ(GetSzConstel(0), "");
  EXPECT_EQ(GetSzConstel(cCnstl + 1), "");
}
