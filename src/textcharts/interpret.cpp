/*
 * Turns chart data into English sentences about a person. The phrase tables hold sentence
 * fragments indexed by object, sign, house or aspect, and the builders join them with names and
 * connecting words. Positions are read from cp0 and aspects or midpoints from the shared grid, so
 * these have to be filled before a builder that reads them runs. An empty fragment doubles as a
 * switch, because the checks on it drop that object, aspect or closing sentence without a message.
 * Pieces leave through Word, and an entry ends with EndParagraph or with a newline in its last
 * piece.
 */
#include "textcharts/interpret.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/aspects.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

// The position in the list is the object number, so an entry can't be moved or removed without
// shifting the texts of the objects after it. The empty strings hold the places of objects without
// a text, and FInterpretable reads them as "skip this object".
std::array<std::string, cObjNoStar> szMindPart = {
    "arena of practical life experience",
    "spirit, ego, image of self, and sense of aliveness",
    "emotional nature, moods, feelings, and caring tendencies",
    "thinking, speech, and ways of learning and reasoning",
    "sense of beauty, affection, and capacity to give and receive love",
    "drive, courage, and way of asserting the will",
    "faith, generosity, and urge to grow and expand",
    "sense of duty, limits, discipline, and structure",
    "urge for freedom, originality, and sudden change",
    "dreams, ideals, intuition, and longing to dissolve boundaries",
    "power to transform, to let go, and to begin again",
    "deepest wound and the gift of healing that grows from it",
    "way of nurturing others and of being nourished",
    "wisdom, strategy, and talent for seeing patterns",
    "sense of commitment and of what is needed from a partner",
    "devotion, focus, and the inner flame kept for what is sacred",
    "direction of growth and the lessons still to be learned",
    "inborn talents and the habits carried from the past",
    "untamed side, which refuses to be held down",
    "place where opportunity and success can be found",
    "meetings with fate, and people who seem to arrive by chance",
    "essential self, as it rises to meet the world",
    "personality and outward appearance, as projected to the world",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "view as seen in the eyes of others, reputation, and social standing",
    "",
    "",
    "hidden strength, and the forge in which effort becomes skill",
    "sense of family, community, and belonging",
    "dealings with what is old, hidden, worn out, or neglected",
    "directed energy, leadership, and creative fire",
    "sense of authority, expertise, and standing above others",
    "breadth of knowledge, trade, and wide success",
    "capacity for depth, patience, and endurance",
    "raw force and intensity of effort",
    "spiritual insight, clarity of mind, and search for truth",
    "care for health, cleanliness, and well-being",
    "ability to set great changes in motion from small causes",
    "fighting spirit and refusal to be left out",
    "powers of renewal, birth, and fertility",
    "resourcefulness and bond with the natural world",
    "stubborn persistence and urge to overturn order",
    "joy in creation, song, and the making of new forms",
    "sense of abandonment and slow path to self-reliance",
    "sense of oaths, of consequence, and of what is owed",
    "assertive part of Mars",
    "anxious part of Mars",
    "generous part of Jupiter",
    "enduring part of Jupiter",
    "restless part of Jupiter",
    "reflective part of Jupiter",
    "weighty part of Saturn",
    "steady part of Saturn",
    "two-sided part of Saturn",
    "patient part of Saturn",
    "quiet part of Saturn",
    "bright and active part of Saturn",
    "scarred part of Saturn",
    "tumbling, unsettled part of Saturn",
    "regal part of Uranus",
    "distant part of Uranus",
    "shadowed part of Uranus",
    "light-hearted part of Uranus",
    "patchwork part of Uranus",
    "contrary part of Neptune",
    "shape-changing part of Neptune",
    "wandering part of Neptune",
    "companion part of Pluto",
    "persistent part of Pluto",
    "nocturnal part of Pluto",
    "watchful part of Pluto",
    "binding part of Pluto",
    // The centres of body stand for their planets.
    "faith, generosity, and urge to grow and expand",
    "sense of duty, limits, discipline, and structure",
    "urge for freedom, originality, and sudden change",
    "dreams, ideals, intuition, and longing to dissolve boundaries",
    "power to transform, to let go, and to begin again",
};

// These fragments follow "is" or "is very" and are themselves followed by ", and" and the szDesire
// entry of the same sign. They therefore carry no final punctuation.
std::array<std::string, cSign + 1> szDesc = {
    "",
    "forceful, energetic, direct, courageous",
    "practical, often skeptical and stubborn",
    "inquisitive, witty, perceptive, adaptable",
    "introspective, emotional, protective",
    "proud, gregarious, dramatic, dignified",
    "analytical, critical, modest, helpful",
    "affectionate, tolerant, often indecisive, appreciates beauty",
    "penetrating, suspicious, introspective",
    "jovial, open minded, loves freedom",
    "industrious, practical, disciplined",
    "progressive, erratic, revolutionary, idealistic, humanitarian, inventive",
    "imaginative, other worldly, impressionable",
};

// Each entry starts with a verb in the third person, because it has to fit after "and" as well as
// after "and it" in InterpretInDay. Sign 1 reads "forceful, energetic, direct, courageous, and
// seeks adventure and challenge."
std::array<std::string, cSign + 1> szDesire = {
    "",
    "seeks adventure and challenge",
    "loves serenity and inner peace",
    "seeks out information",
    "wants inner and outer security",
    "desires self expression",
    "works toward perfection",
    "seeks balance, relationship, and calmness",
    "desires to transform and remove outer masks",
    "seeks meaning and new experience",
    "works for solitude and personal integrity",
    "desires individuality",
    "seeks transcendence of self",
};

// Noun phrases that complete "the area of life dealing with". The callers add the full stop.
std::array<std::string, cSign + 1> szLifeArea = {
    "",
    "establishment of personal identity",
    "self image, self worth, and material security",
    "communicating to and receiving from the environment",
    "imagination, fantasies, inner feelings, and domestic life",
    "finding joy, pleasure, and creative expression",
    "work and feeling talented and useful",
    "personal relationships and intimacy",
    "sex, death, the occult, and other hard to grasp topics",
    "changes, exploration, and the breaking of routine",
    "career, social stature, and destiny",
    "the future, life goals, and association with friends and groups",
    "things that disrupt or cause disassociation with the personality",
};

// There is no blank after "%s" because the modifiers bring their own. "is %sin conflict with"
// gives "is somewhat in conflict with" with a modifier and "is in conflict with" without one. The
// empty entries at the end make FAspectText refuse those aspects.
std::array<std::string, cAspect + 1> szInteract = {
    "",
    "is %sconnected and fused together with",
    "%sopposes and creates tension with",
    "is %sin conflict with",
    "is %sin harmony with",
    "has %sopportunity for growth, exchange, and harmony in relation with",
    "is %sdifferent from",
    "%sgets new perspectives in relation with",
    "%screates internal friction with",
    "%screates internal agitation with",
    "%screatively relates externally with",
    "%screatively relates internally with",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

// The full stop is added when the sentence is written, so it doesn't belong in the entry. An empty
// entry means that nothing is said about the consequence.
std::array<std::string, cAspect + 1> szTherefore = {
    "",
    "Both parts are prominent in their psyche",
    "Balance is needed",
    "Adaptation is required by both sides",
    "",
    "",
    "They can often relate in a discordant way",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

namespace {

constexpr int cBand = 3;
// An orb is stored in seconds of arc, so 2.5 * 3600 = 9000.
constexpr int nSecondsPerBand = 9000;  // 2.5 degrees.
constexpr int nVeryDegrees = 10;       // An object in the first ten degrees of its sign shows the sign strongly.
// The last whole second below ten degrees: 10 * 3600 - 1 = 35999. Tested with <=, it draws the
// same line in the integer grid values as the strict < in FInFirstDegrees does for longitudes.
constexpr int nMidpointVeryLimit = nVeryDegrees * nSecondsPerDegree - 1;

// The row is the orb band, from close to wide, and the column is the aspect. Each modifier ends in
// a blank so that it can be set directly before the next word. The middle row is blank throughout,
// which lets callers without an orb ask for band 1 and get the plain sentence.
constexpr std::array<std::array<const char*, cAspect + 1>, cBand> szModifyTable = {{
    {"", "always ", "always ", "irreconcilably ", "always ", "much ", "completely ", "often ", "often ", "often ",
     "often ", "often ", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
    {"", "somewhat ", "somewhat ", "somewhat ", "somewhat ", "some ", "somewhat ", "sometimes ", "sometimes ",
     "sometimes ", "sometimes ", "sometimes ", "", "", "", "", "", "", ""},
}};

// What each angle does with the part of the mind on it, by (cusp object - Ascendant) / 3.
constexpr std::array<const char*, 4> szAngle = {"project", "feel within", "attract and receive", "be seen as"};
constexpr int nAngleStep = 3;

// The builders pass pieces without blanks between them and leave the joining to FieldWord. A piece
// that has to stick to its neighbour, such as a comma or full stop, must be formatted into the
// same string.
void Word(const std::string& text) {
  FieldWord(text.c_str());
}

// The null pointer is the end mark, as opposed to an empty string, which would be just another
// piece.
void EndParagraph() {
  FieldWord(nullptr);
}

// A chart's name, or the text that stands for it when it has none.
std::string SzName(const ChartInfo& ci, const char* fallback) {
  return ci.szName.empty() ? std::string(fallback) : ci.szName;
}

// The range tests come first because they guard the table access. Stars and negative numbers are
// refused here, so callers can pass an object number unchecked.
bool FInterpretable(int obj) {
  return obj >= 0 && obj < cObjNoStar && !szMindPart[obj].empty();
}

// Callers also pass event codes and grid cells without an aspect through this test, so the range
// has to be checked before the table is read.
bool FAspectText(int asp) {
  return asp >= aspConjunct && asp <= cAspect && !szInteract[asp].empty();
}

bool FNode(int obj) {
  return obj == objNorthNode || obj == objSouthNode;
}

// The lunar nodes move backward as a rule, so a negative speed says nothing special about them and
// they don't get the retrograde wording.
bool FRetrograde(const ChartPoints& cp, int obj) {
  return !FNode(obj) && cp.rgObjDir[obj] < 0.0;
}

// The orb is signed, and its size alone decides the band. For example 8999 gives band 0, -12000
// gives band 1, and anything from 18000 up stays in band 2, the widest.
int BandOfOrb(int orbSeconds) {
  return std::min(std::abs(orbSeconds) / nSecondsPerBand, cBand - 1);
}

// The name of an object with the words that complete it, "Part of Fortune" and "Pallas Athena"; fAlways adds them
// also when the user renamed the object.
std::string SzFullName(int obj, bool fAlways) {
  // A display name equal to the built-in name means that the user has not renamed the object.
  // After a rename the extra words could clash with the new name, so they are dropped unless
  // fAlways asks for them.
  const bool fDefault = fAlways || szObjDisp[obj] == szObjName[obj];
  const char* before = obj == objFortune && fDefault ? "Part of " : "";
  const char* after = obj == objPallas && fDefault ? " Athena" : "";
  return SzPrintf("%s%s%s", before, szObjDisp[obj].c_str(), after);
}

bool FInFirstDegrees(double lon) {
  return std::fmod(Mod(lon), rDegreesPerSign) < nVeryDegrees;
}

// Ends the sentence. The caller has to write "is" first, and "very" if wanted, which then
// strengthens the first quality in the list.
void SignQualities(int sign) {
  Word(SzPrintf("%s, and", szDesc[sign].c_str()));
  Word(SzPrintf("%s.", szDesire[sign].c_str()));
}

// The sentence closing an interaction: the conjunction's own words, else the aspect's consequence.
void Therefore(int asp, const char* conjunctionText) {
  // This test comes before the conjunction case, so emptying the conjunction's entry also silences
  // conjunctionText, although the entry's own words are never printed from here.
  if (szTherefore[asp].empty()) return;
  if (asp == aspConjunct)
    Word(conjunctionText);
  else
    Word(SzPrintf("%s.", szTherefore[asp].c_str()));
}

// The objects a location text describes: unrestricted, with a mind text, up to the last non-star object in use.
int LastLocationObject() {
  // is.nObjectMax may lie among the stars, which have no mind text, so the loop end is capped at
  // the last object before them. Restricted objects and empty texts are left to the loops to skip.
  return std::min(static_cast<int>(cObjNoStar) - 1, is.nObjectMax);
}

void DignityEnding(int obj, int sign, const std::string& rulerText, const std::string& exaltText,
                   const std::string& detrimentText, const std::string& fallText) {
  // The first character of the result decides, and case matters: 'R' and 'X' are capitals, 'd' and
  // 'f' are small. Any other character adds no sentence. The caller words all four endings
  // beforehand, because synastry needs names in them.
  switch (Dignify(obj, sign)[0]) {
    case 'R': Word(rulerText); break;
    case 'X': Word(exaltText); break;
    case 'd': Word(detrimentText); break;
    case 'f': Word(fallText); break;
    default: break;
  }
}

void InterpretGeneralSigns() {
  Word("Signs of the zodiac represent psychological characteristics.\n\n");
  // Signs count from 1, and entry 0 of the tables is a blank filler that must not be printed.
  for (int sign = signAries; sign <= signPisces; sign++) {
    AnsiColor(KSignA(sign));
    Word(SzPrintf("%s is", szSignName[sign]));
    Word(SzPrintf("%s, and", szDesc[sign].c_str()));
    Word(SzPrintf("%s.\n", szDesire[sign].c_str()));
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

void InterpretGeneralHouses() {
  Word("Houses represent different areas within one's life.\n\n");
  // There are as many houses as signs, so cSign is the limit here too, and a house borrows the
  // colour of the sign with the same number.
  for (int house = 1; house <= cSign; house++) {
    AnsiColor(KSignA(house));
    Word(SzPrintf("The %d%s House is the area of life dealing with", house, szSuffix[house]));
    Word(SzPrintf("%s.\n", szLifeArea[house].c_str()));
  }
  AnsiColor(kNormal);
  PrintCh('\n');
}

// The first test relies on the numbering, as it takes in each object up to and including the Moon.
// Renumbering the objects would put the article before the wrong names.
bool FTakesThe(int obj) {
  return obj <= objMoon || FNode(obj) || obj == objFortune || obj == objVertex || obj == objEastPoint;
}

void InterpretGeneralObjects() {
  Word("Planets represent various parts of one's mind or self.\n\n");
  // Walks the display order over its full length, stars included, since a custom order decides
  // where each object stands. The numbers found are then filtered.
  for (int n = 0; n < cObj; n++) {
    const int obj = rgobjList[n];
    // FValidObj has to come first, because the later tests use obj as an index. Cusps are left out
    // here as a group, including those that do have a mind text.
    if (!FValidObj(obj) || obj >= cObjNoStar || FCusp(obj) || ignore[obj]) continue;
    AnsiColor(kObjA[obj]);
    if (FTakesThe(obj)) Word("The");
    Word(SzPrintf("%s represents one's", SzFullName(obj, true).c_str()));
    Word(SzPrintf("%s.\n", szMindPart[obj].c_str()));
  }
  AnsiColor(kNormal);
}

}  // namespace

// Scans the text once by hand, so a stray "%d" in a user's text stays literal and can't ask for an
// argument that isn't there. The inserted modifier is not scanned again. With "often ", the text
// "%sgets 100%% %s" becomes "often gets 100% %s".
std::string SzInteraction(const std::string& text, const char* modifier) {
  std::string out;
  bool fReplaced = false;
  for (size_t i = 0; i < text.size(); i++) {
    // A '%' as the last character has no partner to test, so it falls through and is copied.
    if (text[i] == '%' && i + 1 < text.size()) {
      if (text[i + 1] == '%') {
        out += '%';
        i++;
        continue;
      }
      if (text[i + 1] == 's' && !fReplaced) {
        out += modifier;
        fReplaced = true;
        i++;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

// Returns a pointer to a string constant, which the caller must not free. An aspect outside the
// table yields an empty modifier, so the sentence still reads correctly.
const char* SzModify(int band, int aspect) {
  if (aspect < 0 || aspect > cAspect) return "";
  return szModifyTable[std::clamp(band, 0, cBand - 1)][aspect];
}

void InterpretGeneral() {
  InterpretGeneralSigns();
  InterpretGeneralHouses();
  InterpretGeneralObjects();
}

void InterpretAspectGeneral() {
  PrintCh('\n');
  Word("Aspects are different relationships between planets.\n\n");
  // The user's aspect count may be lower than the table size but must not lead past it, hence the
  // smaller of the two.
  for (int asp = 1; asp <= std::min(us.nAspectCount, static_cast<int>(cAspect)); asp++) {
    if (szInteract[asp].empty()) continue;
    AnsiColor(kAspA[asp]);
    Word(SzPrintf("When planets are %s, one", szAspectDisp[asp].c_str()));
    // No particular orb is involved here, so the modifier is empty: "one is connected and fused
    // together with another."
    Word(SzInteraction(szInteract[asp], ""));
    Word("another.");
    if (!szTherefore[asp].empty()) Word(SzPrintf("%s.", szTherefore[asp].c_str()));
    EndParagraph();
  }
  AnsiColor(kNormal);
}

void InterpretLocation() {
  PrintCh('\n');
  const std::string name = SzName(ciMain, "This person");
  for (int obj = 0; obj <= LastLocationObject(); obj++) {
    if (ignore[obj] || !FInterpretable(obj)) continue;
    const int sign = SignOfLon(cp0.rgObjLon[obj]);
    // The house indexes szSuffix and szLifeArea, whose usable entries are 1 to 12. The clamp keeps
    // an unset 0 from selecting the blank entry.
    const int house = std::clamp(cp0.rgObjHouse[obj], 1, static_cast<int>(cSign));
    const bool fRetro = FRetrograde(cp0, obj);
    AnsiColor(kObjA[obj]);
    Word(SzPrintf("%s%s in %s", fRetro ? "Retrograde " : "", SzFullName(obj, false).c_str(), szSignName[sign]));
    Word(SzPrintf("and %d%s House:", house, szSuffix[house]));
    Word(SzPrintf("%s's", name.c_str()));
    Word(szMindPart[obj]);
    Word("is");
    if (FInFirstDegrees(cp0.rgObjLon[obj])) Word("very");
    SignQualities(sign);
    Word("Most often this manifests");
    // The optional piece ends in "and" so that the next one, starting with "in the area", fits
    // both with and without it.
    if (fRetro) Word("in an independent, backward, introverted manner, and");
    Word("in the area of life dealing with");
    Word(SzPrintf("%s.", szLifeArea[house].c_str()));
    DignityEnding(obj, sign, "This is a major part of their psyche!",
                  "It is easy for them to express this part of themselves.",
                  "(This bit plays only a minor part in their psyche.)",
                  "It is difficult for them to express this part of themselves.");
    EndParagraph();
  }
  AnsiColor(kNormal);
}

// Follows InterpretLocation but splits the sentence between two people. The part of the mind
// belongs to ciTwin, while the house, taken from the same cp0, tells which area of ciMain's life
// is affected.
void InterpretSynastry() {
  PrintCh('\n');
  const std::string name1 = SzName(ciMain, "Person1"), name2 = SzName(ciTwin, "Person2");
  for (int obj = 0; obj <= LastLocationObject(); obj++) {
    if (ignore[obj] || !FInterpretable(obj)) continue;
    const int sign = SignOfLon(cp0.rgObjLon[obj]);
    const int house = std::clamp(cp0.rgObjHouse[obj], 1, static_cast<int>(cSign));
    const bool fRetro = FRetrograde(cp0, obj);
    AnsiColor(kObjA[obj]);
    Word(SzPrintf("%s%s in %s,", fRetro ? "Retrograde " : "", SzFullName(obj, false).c_str(), szSignName[sign]));
    Word(SzPrintf("in their %d%s House:", house, szSuffix[house]));
    Word(SzPrintf("%s's", name2.c_str()));
    Word(szMindPart[obj]);
    Word("is");
    if (FInFirstDegrees(cp0.rgObjLon[obj])) Word("very");
    SignQualities(sign);
    Word("This");
    if (fRetro) Word("manifests in an independent, backward, introverted manner, and");
    Word(SzPrintf("affects %s in the area of life dealing with %s.", name1.c_str(), szLifeArea[house].c_str()));
    // The rulership and detriment endings speak of the twin's own psyche, while the exaltation and
    // fall endings speak of the effect on the main person. The names must not be swapped between
    // them.
    DignityEnding(obj, sign, SzPrintf("This is a major part of %s's psyche!", name2.c_str()),
                  SzPrintf("%s is affected harmoniously in this way.", name1.c_str()),
                  SzPrintf("(This bit plays only a minor part in %s's psyche.)", name2.c_str()),
                  SzPrintf("%s is affected discordantly in this way.", name1.c_str()));
    EndParagraph();
  }
  AnsiColor(kNormal);
}

// Returns silently when the cell holds no aspect or an object has no text, which lets the grid
// loops pass in each pair unfiltered. The colour stays set afterwards, so a caller that writes
// more has to reset it.
void InterpretAspectCore(int o1, int aspect, int o2, int band) {
  if (!FAspectText(aspect) || !FInterpretable(o1) || !FInterpretable(o2)) return;
  AnsiColor(kAspA[aspect]);
  Word(SzPrintf("%s %s %s: %s's", szObjDisp[o1].c_str(), SzAspect(aspect), szObjDisp[o2].c_str(),
                SzName(ciMain, "This person").c_str()));
  Word(szMindPart[o1]);
  Word(SzInteraction(szInteract[aspect], SzModify(band, aspect)));
  Word(SzPrintf("their %s.", szMindPart[o2].c_str()));
  if (!szTherefore[aspect].empty()) Word(SzPrintf("%s.", szTherefore[aspect].c_str()));
  EndParagraph();
}

void InterpretAspect(int o1, int o2) {
  if (grid == nullptr || !FValidObj(o1) || !FValidObj(o2)) return;
  const int lo = std::min(o1, o2), hi = std::max(o1, o2);
  // In the grid of a single chart the aspect of a pair lies at [lower][higher]. The text still
  // keeps the caller's order: for objects 5 and 2 the cell is [2][5], but the sentence begins with
  // 5.
  InterpretAspectCore(o1, grid->rgGridNam[lo][hi], o2, BandOfOrb(grid->rgGridVal[lo][hi]));
}

void InterpretGrid() {
  if (grid == nullptr) return;
  for (int i = 0; i <= is.nObjectMax && i < cObj; i++) {
    if (ignore[i]) continue;
    // Starting at i + 1 visits each pair once and stays in the half of the grid that holds
    // aspects. The other half holds midpoints, whose sign numbers would be misread as aspects.
    for (int j = i + 1; j <= is.nObjectMax && j < cObj; j++) {
      if (ignore[j]) continue;
      InterpretAspectCore(i, grid->rgGridNam[i][j], j, BandOfOrb(grid->rgGridVal[i][j]));
    }
  }
  AnsiColor(kNormal);
}

void InterpretMidpoint(int o1, int o2) {
  if (grid == nullptr || !FInterpretable(o1) || !FInterpretable(o2)) return;
  const int lo = std::min(o1, o2), hi = std::max(o1, o2);
  // Midpoints lie in the mirrored cell, [higher][lower], where the name field is the sign and the
  // value field is the distance into it in seconds of arc.
  const int sign = std::clamp(static_cast<int>(grid->rgGridNam[hi][lo]), 1, static_cast<int>(cSign));
  const int within = grid->rgGridVal[hi][lo];
  // Rebuilds the full longitude from the two fields. Sign 4 with 45000 seconds gives 3 * 30 + 12.5
  // = 102.5 degrees.
  const double lon = (sign - 1) * rDegreesPerSign + within / static_cast<double>(nSecondsPerDegree);
  AnsiColor(KSignA(sign));
  Word(SzPrintf("%s midpoint %s in %s: The merging of %s's", szObjDisp[o1].c_str(), szObjDisp[o2].c_str(),
                szSignName[sign], SzName(ciMain, "the person").c_str()));
  Word(szMindPart[o1]);
  Word("with their");
  Word(szMindPart[o2]);
  Word("is");
  if (within <= nMidpointVeryLimit) Word("very");
  SignQualities(sign);
  Word("Most often this manifests in");
  const double speed1 = FNode(o1) ? 0.0 : cp0.rgObjDir[o1], speed2 = FNode(o2) ? 0.0 : cp0.rgObjDir[o2];
  // The midpoint moves at half the summed speed, so the sign of the sum is enough. Speeds of 1.0
  // and -0.2 still count as forward. A node adds nothing, leaving the decision to the other
  // object.
  if (speed1 + speed2 < 0.0) Word("an independent, backward, introverted manner, and");
  Word("the area of life dealing with");
  // No house is stored for a midpoint, so it is worked out from the longitude.
  const int house = std::clamp(NHousePlaceIn(lon, 0.0), 1, static_cast<int>(cSign));
  Word(SzPrintf("%s.", szLifeArea[house].c_str()));
  EndParagraph();
}

// The meaning of value depends on kind: a direction flag for a station, the new sign for a sign
// change, and otherwise the second object of an aspect. It is therefore range-checked separately
// in each branch that uses it as an index.
void InterpretInDay(int o1, int kind, int value) {
  if (!FInterpretable(o1)) return;
  if (kind == evtStation) {
    AnsiColor(kObjA[o1]);
    Word("Energy representing");
    Word(szMindPart[o1]);
    Word("will tend to manifest in");
    // A nonzero value selects the backward wording.
    Word(value ? "an independent, backward, introverted" : "the standard, direct, open");
    Word("manner.\n");
  } else if (kind == evtSignChange && value >= signAries && value <= signPisces) {
    AnsiColor(kObjA[o1]);
    Word("Energy representing");
    Word(szMindPart[o1]);
    Word(SzPrintf("will be %s,", szDesc[value].c_str()));
    Word(SzPrintf("and it %s.\n", szDesire[value].c_str()));
  } else if (FAspectText(kind) && FInterpretable(value)) {
    AnsiColor(kAspA[kind]);
    Word("Energy representing");
    Word(szMindPart[o1]);
    // An event in time comes without an orb, so band 1 is passed and no modifier appears.
    Word(SzInteraction(szInteract[kind], SzModify(1, kind)));
    Word(SzPrintf("energies of %s.", szMindPart[value].c_str()));
    Therefore(kind, "They will affect each other prominently.");
    EndParagraph();
  }
}

// With an aspect, natal is an object, but with evtHouseChange it is the number of the house
// entered. That is why the colour and the life area are looked up with it directly.
void InterpretTransit(int transiting, int kind, int natal) {
  if (!FInterpretable(transiting)) return;
  const std::string name = SzName(ciMain, "the person");
  if (FAspectText(kind) && FInterpretable(natal)) {
    AnsiColor(kAspA[kind]);
    Word("Energy representing");
    Word(szMindPart[transiting]);
    Word(SzInteraction(szInteract[kind], SzModify(1, kind)));
    // A transit to the object's own natal place would otherwise repeat the same long phrase on
    // both sides of the sentence.
    if (transiting == natal)
      Word(SzPrintf("the same area inside %s's makeup.", name.c_str()));
    else
      Word(SzPrintf("%s's %s.", name.c_str(), szMindPart[natal].c_str()));
    Therefore(kind, "This part of their psyche will be strongly influenced.");
    EndParagraph();
  } else if (kind == evtHouseChange && natal >= 1 && natal <= cSign) {
    AnsiColor(KSignA(natal));
    Word("Energy representing");
    Word(szMindPart[transiting]);
    Word(SzPrintf("is now affecting %s's area of life dealing with %s.\n", name.c_str(), szLifeArea[natal].c_str()));
  }
}

void InterpretAspectRelation(int o1, int o2) {
  if (grid == nullptr || !FInterpretable(o1) || !FInterpretable(o2)) return;
  // In the relation grid the second index is the object of ciMain and the first that of ciTwin.
  // The numbers are not sorted, because [2][5] and [5][2] are different pairs here.
  const int asp = grid->rgGridNam[o2][o1];
  if (!FAspectText(asp)) return;
  AnsiColor(kAspA[asp]);
  Word(SzPrintf("%s %s %s: %s's", szObjDisp[o1].c_str(), SzAspect(asp), szObjDisp[o2].c_str(),
                SzName(ciMain, "Person1").c_str()));
  Word(szMindPart[o1]);
  Word(SzInteraction(szInteract[asp], SzModify(BandOfOrb(grid->rgGridVal[o2][o1]), asp)));
  Word(SzPrintf("%s's %s.", SzName(ciTwin, "Person2").c_str(), szMindPart[o2].c_str()));
  Therefore(asp, "These parts affect each other prominently.");
  EndParagraph();
}

void InterpretGridRelation() {
  for (int i = 0; i <= is.nObjectMax && i < cObj; i++) {
    if (ignore[i]) continue;
    // Starts at 0, unlike InterpretGrid. Both halves of the grid hold separate pairs, and an
    // object can form an aspect with its own counterpart in the other chart.
    for (int j = 0; j <= is.nObjectMax && j < cObj; j++)
      if (!ignore[j]) InterpretAspectRelation(i, j);
  }
  AnsiColor(kNormal);
}

void InterpretMidpointRelation(int o1, int o2) {
  if (grid == nullptr || !FInterpretable(o1) || !FInterpretable(o2)) return;
  // This is the cell that InterpretAspectRelation reads as an aspect, so the grid must have been
  // filled with midpoints before this call.
  const int sign = std::clamp(static_cast<int>(grid->rgGridNam[o2][o1]), 1, static_cast<int>(cSign));
  AnsiColor(KSignA(sign));
  Word(SzPrintf("%s midpoint %s in %s: The merging of %s's", szObjDisp[o1].c_str(), szObjDisp[o2].c_str(),
                szSignName[sign], SzName(ciMain, "Person1").c_str()));
  Word(szMindPart[o1]);
  Word(SzPrintf("with %s's", SzName(ciTwin, "Person2").c_str()));
  Word(szMindPart[o2]);
  Word("is");
  if (grid->rgGridVal[o2][o1] <= nMidpointVeryLimit) Word("very");
  SignQualities(sign);
  // The speeds come from the two separate charts, cp1 for o1 and cp2 for o2. A node on either side
  // drops the sentence, whereas InterpretMidpoint counts a node as speed 0.
  if (!FNode(o1) && !FNode(o2) && cp1.rgObjDir[o1] + cp2.rgObjDir[o2] < 0.0)
    Word("Most often this manifests in an independent, backward, introverted manner.");
  EndParagraph();
}

void InterpretAstroGraph(int o1, int angle1, int o2, int angle2) {
  if (!FInterpretable(o1) || !FInterpretable(o2)) return;
  // The four angles lie three objects apart, so the distance from the Ascendant divided by three
  // indexes szAngle. A distance of 9 gives 3, "be seen as".
  const int a1 = (angle1 - objAscendant) / nAngleStep, a2 = (angle2 - objAscendant) / nAngleStep;
  // An angle number beyond the four entries ends the call before anything is written, so no half
  // sentence is left behind.
  if (a1 < 0 || a1 >= static_cast<int>(szAngle.size()) || a2 < 0 || a2 >= static_cast<int>(szAngle.size())) return;
  Word("Near this location");
  Word(SzName(ciMain, "the person"));
  Word("can more easily");
  Word(SzPrintf("%s their %s, and also %s their %s.", szAngle[a1], szMindPart[o1].c_str(), szAngle[a2],
                szMindPart[o2].c_str()));
  EndParagraph();
}
