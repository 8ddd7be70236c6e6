// The 47 built-in fixed stars (objects 84..130) and the display order of the objects.
#pragma once

// Positions of the stars for T (Julian centuries from 1900, universal time) into cp0 and space: through the
// library's catalogue, or with -bU, Series or without the library from the built-in J2000 table, precessed by a
// constant rate. offset (degrees) is added to the built-in table's longitudes.
void ComputeStars(double T, double offset);

// The display order of objects 0..83 into rgobjList: by number, or by the keys of the ~v hook.
void SortPlanets();

// The display order of the stars into rgobjList 84..130, by the sort letter of us.nStarMode.
void SortStars();
