/*
 * Prints the chosen text charts by walking a fixed table whose rows join an option to a lead-in
 * and a step. The lead-in sets the chart off from earlier output, guided by is.fSeparatorPending,
 * and the step makes any grid it needs before printing. A step that returns false ends the whole
 * display. The midpoint step may reuse the grid of the aspect step, so the order of those two rows
 * matters. When no option is set, the position listing is turned on and the walk repeated.
 */
#include "textcharts/dispatch.h"

#include "calc/aspects.h"
#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/listing.h"

namespace {

// Whether the aspect list of this call made the grid that the midpoint list can read as well.
bool fGridMadeForList = false;

// A setting changed for the time of one grid construction, put back when it goes.
class Override {
 public:
  Override(int& r, int value) : r_(r), old_(r) { r_ = value; }
  // Runs at the end of the enclosing block, so the setting comes back on an early return as well.
  ~Override() { r_ = old_; }
  // A copy would write the old value back a second time, possibly over a later change.
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;

 private:
  int& r_;
  int old_;
};

// Relies on the order of the relation modes: those below relSingle combine charts.
bool FSeveralCharts() {
  return us.nRelationMode < relSingle;
}

// Nothing is printed before the first chart, so the output does not open with blank lines.
void LeadSeparator() {
  if (is.fSeparatorPending) PrintSz("\n\n");
}

void LeadHeader() {
  PrintHeader(is.fSeparatorPending ? -1 : 1);
}

// Differs from LeadHeader only when nothing has been printed yet, passing 0 instead of 1.
void LeadShortHeader() {
  PrintHeader(is.fSeparatorPending ? -1 : 0);
}

// Each step prints one chart; false stops the whole display (the grid could not be made).
bool StepListing(int) {
  // The order of the tests splits the modes into three ranges: below relSingle, from
  // relDateDifference upwards, and those between, which list one chart.
  if (FSeveralCharts())
    ChartListingRelation();
  else if (us.nRelationMode >= relDateDifference)
    DisplayRelation();
  else
    ChartListing();
  return true;
}

bool StepWheel(int) {
  ChartWheel();
  return true;
}

// The grid shows every aspect: the insignificant-cusp rule and the required object are off while it is made.
bool StepGrid(int) {
  const int fSmartCusps = us.fSmartCusps;
  if (FSeveralCharts()) {
    bool fOk;
    {
      // The inner block ends before the result is tested and the grid printed, so printing already
      // sees the user's own setting again.
      Override smart(us.fSmartCusps, 0);
      fOk = FCreateGridRelation(us.fGridMidpoints);
    }
    if (!fOk) return false;
    ChartGridRelation();
  } else {
    bool fOk;
    {
      Override smart(us.fSmartCusps, 0);
      Override required(us.objRequired, -1);
      fOk = FCreateGrid(0);
    }
    if (!fOk) return false;
    ChartGrid();
  }
  if (!us.fGridConfigs) return true;
  PrintSz("\n");
  // The grid just printed was made with the cusp rule off. If the user has the rule on, the
  // configurations need a grid made with it; if not, the first grid serves for both. The required
  // object stays off in either case.
  if (fSmartCusps) {
    Override required(us.objRequired, -1);
    if (!(FSeveralCharts() ? FCreateGridRelation(us.fGridMidpoints) : FCreateGrid(0))) return false;
  }
  DisplayAspectConfigs();
  return true;
}

bool StepAspects(int) {
  if (FSeveralCharts()) {
    // Asks for aspects with 0, where StepMidpoints asks for midpoints with 1, so the two relation
    // lists cannot share a grid.
    if (!FCreateGridRelation(0)) return false;
    ChartAspectRelation();
    return true;
  }
  if (!FCreateGrid(0)) return false;
  // Set only once the single-chart grid exists. StepGrid leaves it alone, because its grids are
  // made with settings overridden.
  fGridMadeForList = true;
  ChartAspect();
  return true;
}

bool StepMidpoints(int) {
  if (FSeveralCharts()) {
    if (!FCreateGridRelation(1)) return false;
    ChartMidpointRelation();
    return true;
  }
  // Reuse works because one grid holds aspects in one half and midpoints in the other, and because
  // this step directly follows the aspect list in rgStep. A step placed between them that makes
  // its own grid would leave the flag standing for the wrong contents.
  if (!fGridMadeForList && !FCreateGrid(0)) return false;
  ChartMidpoint();
  return true;
}

bool StepHorizon(int) {
  ChartHorizon();
  return true;
}

bool StepOrbit(int) {
  ChartOrbit();
  return true;
}

bool StepSectors(int) {
  ChartSector();
  return true;
}

bool StepEsoteric(int) {
  ChartEsoteric();
  return true;
}

bool StepArabic(int) {
  DisplayArabic();
  return true;
}

bool StepCalendar(int) {
  if (us.fCalendarYear)
    ChartCalendarYear();
  else
    ChartCalendarMonth();
  return true;
}

bool StepInfluence(int) {
  ChartInfluence();
  return true;
}

bool StepAstroGraph(int) {
  ChartAstroGraph();
  return true;
}

bool StepEphemeris(int) {
  ChartEphemeris();
  return true;
}

bool StepRiseSet(int) {
  ChartInDayHorizon();
  return true;
}

bool StepDayEvents(int fProgressed) {
  ChartInDaySearch(fProgressed);
  return true;
}

bool StepDayByPower(int) {
  ChartInDayInfluence();
  return true;
}

bool StepDayGraph(int fProgressed) {
  // The first argument picks the graph: 0 here for the day, 1 in StepTransitGraph for transits.
  ChartTransitGraph(0, fProgressed);
  return true;
}

bool StepTransits(int fProgressed) {
  ChartTransitSearch(fProgressed);
  return true;
}

bool StepTransitsByPower(int fProgressed) {
  ChartTransitInfluence(fProgressed);
  return true;
}

bool StepTransitGraph(int fProgressed) {
  ChartTransitGraph(1, fProgressed);
  return true;
}

bool StepMoons(int) {
  ChartMoons();
  return true;
}

bool StepAtlasLookup(int) {
  DisplayAtlasLookup(ciCore.szPlace.c_str(), 0, nullptr);
  return true;
}

bool StepAtlasNearby(int) {
  DisplayAtlasNearby(ciCore.rLongitude, ciCore.rLatitude, 0, nullptr, 0);
  return true;
}

// The zone history of the chart's city, or of every zone when the atlas does not know the place.
bool StepZoneHistory(int) {
  // Both stay -1 unless the lookup finds a city; a zone of -1 then asks for the history of every
  // zone.
  int row = -1;
  int zone = -1;
  if (DisplayAtlasLookup(ciCore.szPlace.c_str(), 0, &row))
    if (const AtlasCity* pcity = PAtlasCity(row); pcity != nullptr) zone = pcity->iZone;
  DisplayTimezoneChanges(zone, 0, nullptr);
  return true;
}

// One row of the table. The option is held as a pointer to member, so the table can be constant
// while the current setting is read as each row is reached.
struct ChartStep {
  int UserOptions::*pfShow;  // The chart's flag; for the Arabic parts their mode, shown when not 0.
  void (*pfnLeadIn)();
  // All steps share this signature so that they fit one table; those without a progressed form
  // ignore the argument.
  bool (*pfnRun)(int fProgressed);
};

// The fixed order of the text charts.
constexpr ChartStep rgStep[] = {
    {&UserOptions::fShowPosList, LeadSeparator, StepListing},
    {&UserOptions::fShowHouseWheel, LeadSeparator, StepWheel},
    {&UserOptions::fShowAspGrid, LeadHeader, StepGrid},
    {&UserOptions::fShowAspList, LeadHeader, StepAspects},
    {&UserOptions::fShowMidList, LeadHeader, StepMidpoints},
    {&UserOptions::fShowLocalHorizon, LeadShortHeader, StepHorizon},
    {&UserOptions::fShowSpaceXYZ, LeadHeader, StepOrbit},
    {&UserOptions::fShowGauqSectors, LeadShortHeader, StepSectors},
    {&UserOptions::fShowCalendar, LeadSeparator, StepCalendar},
    {&UserOptions::fShowInfluenceTable, LeadHeader, StepInfluence},
    {&UserOptions::fShowRaySummary, LeadHeader, StepEsoteric},
    {&UserOptions::fShowAstroLines, LeadHeader, StepAstroGraph},
    {&UserOptions::fShowEphemTable, LeadSeparator, StepEphemeris},
    {&UserOptions::nArabicMode, LeadHeader, StepArabic},
    {&UserOptions::fShowRiseSet, LeadSeparator, StepRiseSet},
    {&UserOptions::fShowDayEvents, LeadSeparator, StepDayEvents},
    {&UserOptions::fShowDayByPower, LeadHeader, StepDayByPower},
    {&UserOptions::fShowDayGraph, LeadSeparator, StepDayGraph},
    {&UserOptions::fShowTransitList, LeadSeparator, StepTransits},
    {&UserOptions::fShowTransitByPower, LeadHeader, StepTransitsByPower},
    {&UserOptions::fShowTransitGraph, LeadSeparator, StepTransitGraph},
    {&UserOptions::fShowAtlasLookup, LeadSeparator, StepAtlasLookup},
    {&UserOptions::fShowAtlasNearby, LeadSeparator, StepAtlasNearby},
    {&UserOptions::fShowZoneHistory, LeadSeparator, StepZoneHistory},
    {&UserOptions::fShowMoonsChart, LeadHeader, StepMoons},
};

}  // namespace

void PrintChart(int fProgressed) {
  // A grid left from an earlier call may belong to another chart, so reuse is limited to a single
  // pass.
  fGridMadeForList = false;
  bool fPrinted = false;
  for (const ChartStep& step : rgStep) {
    if (!(us.*step.pfShow)) continue;
    // Comes before the step, so a header may already be out when the grid fails.
    step.pfnLeadIn();
    bool fGoOn = step.pfnRun(fProgressed);
    // Also skips the default listing below: a chart was chosen, it just could not be made.
    if (!fGoOn) return;
    // Not cleared here, so a later call also separates its first chart from this output.
    is.fSeparatorPending = 1;
    fPrinted = true;
  }
  // Nothing chosen: the position listing, and it stays chosen for the rest of the action.
  if (!fPrinted && !us.fShowMoonsChart) {
    // The repeated call goes only one level deep: the listing is the first row and its step
    // returns true, so fPrinted is set there.
    us.fShowPosList = 1;
    PrintChart(fProgressed);
  }
}
