#include "textcharts/dispatch.h"

#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/output.h"
#include "textcharts/listing.h"

namespace {

void PrintSeparator() {
  if (is.fSeparatorPending) PrintSz("\n\n");
}

// Runs one chart of the order when its flag is on, after its lead-in.
void RunStep(int fShow, void (*pfnLeadIn)(), void (*pfnChart)()) {
  if (!fShow) return;
  pfnLeadIn();
  pfnChart();
  is.fSeparatorPending = 1;
}

}  // namespace

void PrintChart(int fProgressed) {
  RunStep(us.fShowPosList, PrintSeparator, ChartListing);
  if (!is.fSeparatorPending && !us.fShowMoonsChart) {
    us.fShowPosList = 1;
    PrintChart(fProgressed);
  }
}
