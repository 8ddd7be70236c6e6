// The biorhythm chart: the physical, emotional and intellectual cycles as curves over the days around the
// target date of a biorhythm relationship, on a scale of -100 to +100 percent.
#pragma once

void XChartBiorhythm();
