// The names of the time zones that the atlas and the time-zone database know. A zone's number is its index in
// rgszzn, whose names are in ascending byte order.
#pragma once

#include <array>
#include <string_view>

inline constexpr int cZone = 425;

extern const std::array<const char*, cZone> rgszzn;

// Number of the zone with exactly this name (case-sensitive), or -1.
int IznFromName(std::string_view name);
