/*
 * Defines the chart records and their positions, with pointer arrays that reach both by slot
 * number. rgpci and rgpcp must keep the same order, since one index picks a chart and its points.
 */
#include "core/model/records.h"

namespace {

// Before any chart is given the slots hold a built-in chart near the default place (122:19:54W, 47:36:22N).
ChartInfo InitialChart(double rZone) {
  ChartInfo ci;
  ci.nMonth = 1;
  ci.nDay = 1;
  ci.nYear = 2000;
  ci.rTime = 12.0;
  ci.rZone = rZone;
  ci.rLongitude = 122.33194444444445;
  ci.rLatitude = 47.60611111111111;
  return ci;
}

// 15 October 1582 is the first day of the Gregorian calendar; time, zone and place keep their zero
// defaults.
ChartInfo GregorianReform() {
  ChartInfo ci;
  ci.nMonth = 10;
  ci.nDay = 15;
  ci.nYear = 1582;
  return ci;
}

}  // namespace

ChartInfo ciCore = InitialChart(8.0);
ChartInfo ciMain = InitialChart(8.0);
// Noon in zone 0 is eight hours earlier than the noon of the charts in zone 8.
ChartInfo ciTwin = InitialChart(0.0);
ChartInfo ciThre = InitialChart(8.0);
ChartInfo ciFour = InitialChart(8.0);
ChartInfo ciFive = InitialChart(8.0);
ChartInfo ciHexa = InitialChart(8.0);
ChartInfo ciTran = InitialChart(8.0);
ChartInfo ciSave = InitialChart(8.0);
ChartInfo ciGreg = GregorianReform();
std::array<ChartInfo*, cChartSlot + 1> rgpci = {&ciCore, &ciMain, &ciTwin, &ciThre, &ciFour, &ciFive, &ciHexa};

ChartPoints cp0, cp1, cp2, cp3, cp4, cp5, cp6;
std::array<ChartPoints*, cChartSlot + 1> rgpcp = {&cp0, &cp1, &cp2, &cp3, &cp4, &cp5, &cp6};

std::array<PT3R, cObj> space{};
std::array<double, cObj> force{};
std::array<int, cObj> rgobjList{};
