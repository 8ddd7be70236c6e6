// The graphic wheel of one chart: the default graphic chart, and the house wheel with equal 30-degree houses.
#pragma once

#include <array>

#include "core/model/consts.h"
#include "core/model/records.h"

// Draws the wheel of the positions in cp0 (mode gmodeWheel, or gmodeHouseWheel).
void XChartWheel();

// Shared by the wheels of one and of several charts: the rotation that puts the reference object (gs.nRotateObject)
// or the Ascendant of cp at the left, and the screen angles of its cusps, of the sign starts and of its objects.
void SetWheelRotation(const ChartPoints& cp);
void WheelCuspAngles(const ChartPoints& cp, double* rgCusp);
void WheelSignAngles(double* rgSign);
void WheelObjectAngles(const ChartPoints& cp, double* rgAngle);
