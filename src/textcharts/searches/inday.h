// The search within a day, a month or years for the moments at which objects change sign, reach a degree step,
// turn, or perfect aspects with one another, and the record of one such event.
#pragma once

#include <cstdint>

// One event. nAspect is an aspect 1..20 or an event code (evtSignChange, evtStation, evtDegreeStep,
// evtLatitudeTurn, evtDistanceTurn); nDest the second object of an aspect or the event's value.
struct InDayInfo {
  int16_t nSource = 0;
  int16_t nAspect = 0;
  int32_t nDest = 0;
  int8_t nMonth = 0;
  int8_t nDay = 0;
  int32_t nYear = 0;
  double rTime = 0.0;  // Minutes after local midnight of the event's day, 0..1440.
  double rPos1 = 0.0;  // Position of the first object at the event (a latitude for latitude turns and parallels).
  double rPos2 = 0.0;
  int8_t nMotion1 = 0;  // Above 0 direct, 0 stationary or turning, below 0 retrograde.
  int8_t nMotion2 = 0;
};

// Set by the graphic calendar while it draws a month: the search hands each event to it instead of printing.
// position counts from 1 within the day's events, count is their number plus 1, voidSeconds -1 when none.
inline void (*pfnDrawCalendarAspect)(const InDayInfo& event, int position, int count, int voidSeconds) = nullptr;

// Prints (or hands to the calendar) the first nPrint events; those up to nTotal may be looked at for the end of a
// void-of-course period of the Moon.
void PrintInDays(InDayInfo* rgEvents, int nPrint, int nTotal, int fProgressed);
