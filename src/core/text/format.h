// Formatters: angles, times, dates, zones, places and lengths as the short texts of displays and chart files.
// The output follows the display settings: position format, seconds (is.fShowSeconds; us.fShowSeconds for
// SzHMS), rounding (-Yr), character mode, European dates (-Yd), 24-hour times (-Yt) and metric units (-Yv).
#pragma once

#include <string>

// The degree mark of the text charts: the code page 437 degree sign in any character mode but plain ASCII, else
// chPlain (':' or a blank, as the chart has it).
char ChDegreeBox(char chPlain);

// The letter of a chart's daylight field: 'S' standard, 'D' daylight, automatic daylight (24.0) by the hours
// looked up for the moment, 'A' any other offset.
char ChDaylight(double rDaylight);

// A zodiac longitude in its sign's colour.
void PrintZodiac(double lon);
// Zodiac longitude 0..360 in the position format: " 0Ari00", " 0h,00m", "  0.000", " 1Ashv1".
std::string SzZodiac(double lon);
// Signed angle (latitude, declination, altitude): "+ 5:30'".
std::string SzAltitude(double a);
// Unsigned angle: "  5:30'".
std::string SzDegree(double a);
// Signed time span in seconds: "+1:30".
std::string SzHMS(int seconds);
// Date styles: -1 two-digit year, 0 numeric, 1 month name, 2 and 3 three-letter month.
std::string SzDate(int month, int day, int year, int style);
// Time of day; second < 0 omits the seconds. Minutes of 60 and more carry into the hour.
std::string SzTime(int hour, int minute, int second);
// Time of day given in hours; negative hours count back from midnight (-0.25 is 11:45pm).
std::string SzTim(double hours);
// Time-zone offset in hours, west positive: "8W", "5:30E", "LMT".
std::string SzZone(double zone);
// A place, longitude west positive, latitude north positive: "122:20W  47:36N".
std::string SzLocation(double lon, double lat);
// Elevation in metres, written in metres or feet; length in inches, written in inches or centimetres.
std::string SzElevation(double metres);
std::string SzLength(double inches);
