/*
 * Holds the single shared run state, starting from the header's defaults.
 */
#include "core/model/runstate.h"

RunState is;
