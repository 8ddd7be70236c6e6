// Sign subdivisions: a zodiac longitude (degrees) mapped onto the whole zodiac by its decan, dwad or navamsa.
#pragma once

// Each decan of a sign maps onto the sign of its element that it stands for, the degree stretched threefold.
double Decan(double lon);

// Each twelfth of a sign (2.5 degrees) maps onto a whole sign, counted from the sign itself, stretched twelvefold.
double Dwad(double lon);

// Each ninth of a sign maps onto a sign counted from the first sign of its element's navamsa row; the degree
// within the sign is kept, not stretched.
double Navamsa(double lon);
