// Gauquelin sectors: each object's place within its daily circle, from its last crossing of the horizon to the
// next, in 36 sectors of ten degrees.
#pragma once

// Replaces the longitudes in cp0 of the objects in use with their sector positions, 0..360 counted backward from
// the rising point, by casting ciMain around the birth moment (or approximating with Placidus houses, -l0).
// Objects that do not cross the horizon within 18 hours either way, and the points and cusps, end restricted.
void CastSectors();
