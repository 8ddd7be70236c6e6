#include "core/model/settings.h"

UserOptions us;

void ClearChartTypeFlags() {
  ChartTypeFlags cleared;
  // The block's defaults of 1 do not come back between prompt passes: every flag of it is off.
  cleared.fGridConfigs = 0;
  cleared.fAspSummary = 0;
  cleared.fMidSummary = 0;
  cleared.fInfluenceSigns = 0;
  cleared.fAstroCrossings = 0;
  static_cast<ChartTypeFlags&>(us) = cleared;
}
