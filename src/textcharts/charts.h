// The text charts: every display of one chart or of several, the searches over time, interpretation and
// influence, as the dispatcher and the charts call one another. Each function is defined in the file of its chart.
#pragma once

// Event line printer (events.cpp). The middle of one line of every aspect and event list: the first object with its
// position and motion, the aspect or event word, then the second object or the event's value. Motions: above 0
// direct, 0 stationary, below 0 retrograde. kind: an aspect 1..18, or an event code (evtPair .. evtDistanceTurn);
// value: the second object for kinds 0 and above, else the event's value. chartCode names the list printing: 'a'
// and 'm' one chart's aspects and midpoints, 'A' and 'M' two charts', 'D' the in-day influence list, 'd' and 'e'
// the in-day search (plain, progressed), 'T' and 'U' the transit influence lists, 't' and 'u' the transit search.
void PrintAspect(int obj1, double pos1, int motion1, int kind, int value, double pos2, int motion2, char chartCode);

// Aspect and midpoint lists of one chart (aspectlist.cpp), and the summaries and the point aspects they share.
void ChartAspect();
void ChartMidpoint();
// Runs the summary hook (-~a0), then prints the summary. aspectCounts is indexed by aspect 1..18, objectCounts by
// object 0..130.
void PrintAspectSummary(int* aspectCounts, int* objectCounts, int count, double totalPower);
// signCounts is indexed by sign 1..12.
void PrintMidpointSummary(int* signCounts, int count, long totalSpanSeconds);
// The sign character of an orb in seconds of arc: 'a' or 's' (applying, separating) with -aa, else '-' or '+'.
char ChOrbSign(int orbSeconds);
// szLead, then the orb in degrees and minutes (and seconds when shown) with its sign character, coloured by its sign.
void PrintOrbText(const char* szLead, int orbSeconds);
// The power of an aspect in thousandths: the two objects' influences, the aspect's and how close it is, then the
// -~a hook (w and y the objects, x the aspect, z the power).
int NAspectPower(int obj1, int obj2, int asp, int orbSeconds);
// The aspects that the unrestricted objects make to a point at a longitude moving at speed (degrees per day).
// object: whose orbs and restrictions apply, below 0 each object against itself.
void PrintAspectsToPoint(double position, int object, double speed, const char* label);

// Aspect grid and configurations (grid.cpp).
void ChartGrid();
void DisplayAspectConfigs();
// o4 is -1 for the patterns of three objects; false when the -~g hook rejected the line.
bool FPrintAspectConfig(int config, int o1, int o2, int o3, int o4);

// Text wheel (wheel.cpp), local horizon (horizon.cpp), space positions (orbit.cpp), esoteric rays (esoteric.cpp),
// Gauquelin sectors (sectors.cpp), Arabic parts (arabic.cpp).
void ChartWheel();
void ChartHorizon();
void ChartOrbit();
void ChartEsoteric();
void ChartSector();
void DisplayArabic();
// Compares two rows of the parts table by formula, like a string comparison.
int NCompareSzPart(int part1, int part2);

// Relationship displays (relation_display.cpp); the casting is in relation.h.
void ChartListingRelation();
void ChartGridRelation();
void ChartAspectRelation();
void ChartMidpointRelation();

// Interpretation texts (interpret*.cpp). Objects o1 < o2; kinds are the event codes of PrintAspect; the
// astro-graph angles are the cusp objects of the four angles.
void InterpretGeneral();
void InterpretAspectGeneral();
void InterpretLocation();
void InterpretSynastry();
void InterpretAspectCore(int o1, int aspect, int o2, int band);
void InterpretAspect(int o1, int o2);
void InterpretGrid();
void InterpretMidpoint(int o1, int o2);
void InterpretInDay(int o1, int kind, int value);
void InterpretTransit(int transiting, int kind, int natal);
void InterpretAspectRelation(int o1, int o2);
void InterpretGridRelation();
void InterpretMidpointRelation(int o1, int o2);
void InterpretAstroGraph(int o1, int angle1, int o2, int angle2);

// Influence scoring (influence*.cpp). ComputeInfluence fills one entry per object 0..130; false when the aspect
// grid could not be made. SortRank ranks entries 0..last by decreasing power (1 the strongest); with
// onlyUnrestricted restricted objects get no rank, without it entry 0 is left out (tables indexed 1..12).
int ComputeInfluence(double* positional, double* aspect);
void ChartInfluence();
void SortRank(double* power, int* rank, int last, int onlyUnrestricted);

// Astro-graph (astrograph*.cpp) and planetary moons (moons*.cpp); ChartMoons is false when no grid could be made.
void ChartAstroGraph();
int ChartMoons();

// Searches over time (searches/). fProgressed selects the search over progressions.
void ChartInDaySearch(int fProgressed);
// The end of one event line of a search or list: lunar phase and eclipse notes, void of course (nVoidSeconds
// -1 when the event starts none), interpretation; ends the line.
void PrintInDayEvent(int obj1, int nCode, int nValue, int nVoidSeconds);
void ChartTransitSearch(int fProgressed);
void ChartTransitGraph(int fTransit, int fProgressed);
void ChartInDayHorizon();
void ChartEphemeris();
void ChartInDayInfluence();
void ChartTransitInfluence(int fProgressed);
void ChartCalendarMonth();
void ChartCalendarYear();
void DisplayRelation();
