// Every object 0..83 of one chart moment through the ephemeris library or the Series engine, into cp0 and space.
#pragma once

// Computes objects 0..min(83, is.nObjectMax) for T (Julian centuries from 1900, universal time): zodiac longitude
// with the zodiac offset, latitude and speeds into cp0, and each vector in AU, relative to the chart's centre,
// into space.
void ComputeEphem(double T);

// Recomputes the longitude and latitude of obj in cp0 from its vector in space. offset is the zodiac offset the
// vector was built with: is.rZodiacShiftUsed for vectors made from stored longitudes, 0 for unshifted ones.
void ProcessPlanet(int obj, double offset);

// Whether the Series engine computes obj: the objects up to Lilith, without the four asteroids when it is told to
// leave them alone (-ba).
bool FSeriesObject(int obj);

// Leaves obj out of the charts in hand as if restricted, in both restriction tables, until ClearFailedObjects: an
// object without a position would otherwise show at 0 Aries. The chart's centre stays, as all hangs on it.
void LeaveOutObject(int obj);
