// Eclipses and occultations as seen from the chart's centre.
#pragma once

#include "core/model/consts.h"

// Kinds of eclipse, as szEclipse names them.
enum { eclNone = 0, eclPenumbral, eclTotalPenumbral, eclPartial, eclAnnular, eclTotal };

// The kind of eclipse of o1 and o2 overlapping as seen from the centre, with the percentage covered. Points,
// nodes and cusps never eclipse, nor objects without a size or a distance.
int NCheckEclipse(int o1, int o2, double* percent);

// Whether the shadow that body throws away from the Sun reaches the globe of the centre object anywhere.
int NCheckEclipseSolar(int centre, int body, double* percent);

// Whether body lies in the shadow that caster (normally the Earth) throws away from the Sun.
int NCheckEclipseLunar(int caster, int body, double* percent);
