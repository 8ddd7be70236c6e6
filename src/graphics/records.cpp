/*
 * Defines the shared graphics settings and the run-time state of graphics.
 */
#include "graphics/records.h"

GraphicOptions gs;
GraphicState gi;
