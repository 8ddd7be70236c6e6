// Running an expression hook: the pattern every hook point follows. Test FHookOn before putting the inputs into
// the variables (the test is cheap, the setting is not), run the hook, then read the value or the variables back.
// A hook whose result or variable is not a finite number leaves the caller's value as it was.
#pragma once

#include <string>

// True when the hook would run: it is not empty, the hooks are on and expressions are not locked.
bool FHookOn(const std::string& hook);

// Runs a filter hook: false (reject) only when the hook ran and returned 0. A result that is no finite number
// keeps the item.
bool FHookKeep(const std::string& hook);

// Runs an adjustment or notification hook; its value is ignored.
void RunHook(const std::string& hook);

// Variable n read back after a hook: its value when finite (and, for an integer, in range), else the old value.
double RHookGet(int n, double rOld);
int NHookGet(int n, int nOld);
