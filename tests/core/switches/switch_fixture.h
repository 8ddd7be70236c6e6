// Runs word lists through the switch interpreter with every setting and table it may change put back afterwards.
// Exiting is locked so that a failing switch returns to the test; its message is kept in err.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/formula/formula_tables.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/switches/dispatch.h"

// The private members copy the globals while the object is built, before SetUp runs, and the
// destructor writes them back after TearDown. A derived SetUp may therefore change globals as
// well. GoogleTest builds a new object for each test, so each test takes its own copies.
class SwitchTest : public testing::Test {
 protected:
  void SetUp() override { us.fLockExit = 1; }
  void TearDown() override {}

  // The interpreter's result for the words (the program name is put in front).
  int Run(const std::vector<std::string>& words) {
    // These strings own the text that argv points to, and they give the interpreter writable
    // characters. They are gone when Run returns, so a pointer into them must not be used after
    // that.
    std::vector<std::string> held = {"kelvoran"};
    held.insert(held.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : held) argv.push_back(word.data());
    // The list ends with a null pointer, as the argv of main does; the count passed below leaves
    // it out.
    argv.push_back(nullptr);
    // The capture must be ended after the call, before another one can start. Each run replaces
    // err, so a test has to look at the message before it calls Run again.
    testing::internal::CaptureStderr();
    const int result = FProcessSwitches(static_cast<int>(held.size()), argv.data());
    err = testing::internal::GetCapturedStderr();
    return result;
  }

  std::string err;

 private:
  // Everything the switches write, as it was before the test.
  UserOptions usSaved = us;
  RunState isSaved = is;
  ChartInfo ciCoreSaved = ciCore, ciTranSaved = ciTran;
  ChartPoints cp0Saved = cp0;
  // Each copy takes the type of its table and is initialised from it. This works for std::array
  // and similar types but would not compile for a plain C array. A further global that switches
  // write needs a member here and a line in the destructor.
  decltype(space) spaceSaved = space;
  decltype(force) forceSaved = force;
  decltype(ignore) ignoreSaved = ignore, ignore2Saved = ignore2;
  decltype(ignorea) ignoreaSaved = ignorea;
  decltype(ignore7) ignore7Saved = ignore7;
  decltype(ignorez) ignorezSaved = ignorez;
  decltype(rAspOrb) rAspOrbSaved = rAspOrb, rAspAngleSaved = rAspAngle;
  decltype(rObjOrb) rObjOrbSaved = rObjOrb, rObjAddSaved = rObjAdd;
  decltype(rObjInf) rObjInfSaved = rObjInf;
  decltype(rHouseInf) rHouseInfSaved = rHouseInf;
  decltype(kObjU) kObjUSaved = kObjU;
  decltype(kAspA) kAspASaved = kAspA;
  decltype(kElemA) kElemASaved = kElemA;
  decltype(szObjDisp) szObjDispSaved = szObjDisp;
  decltype(szMacro) szMacroSaved = szMacro;
  decltype(szWheel) szWheelSaved = szWheel;
  decltype(rgszExpMacro) rgszExpMacroSaved = rgszExpMacro;
  decltype(ruler1) ruler1Saved = ruler1, ruler2Saved = ruler2, exaltSaved = exalt, rgObjRaySaved = rgObjRay;
  decltype(rules) rulesSaved = rules;
  decltype(rgSignRay) rgSignRaySaved = rgSignRay;
  decltype(rgSignRay2) rgSignRay2Saved = rgSignRay2;
  decltype(rgObjSwiss) rgObjSwissSaved = rgObjSwiss, rgTypSwissSaved = rgTypSwiss, rgPntSwissSaved = rgPntSwiss,
                       rgFlgSwissSaved = rgFlgSwiss;
  decltype(rgoe) rgoeSaved = rgoe;

 public:
  // Restoring here and not in TearDown keeps it working when a derived class overrides TearDown
  // without calling the base. It also runs after a failed ASSERT, which only leaves the test body.
  ~SwitchTest() override {
    us = usSaved;
    is = isSaved;
    ciCore = ciCoreSaved, ciTran = ciTranSaved;
    cp0 = cp0Saved;
    space = spaceSaved;
    force = forceSaved;
    ignore = ignoreSaved, ignore2 = ignore2Saved, ignorea = ignoreaSaved, ignore7 = ignore7Saved;
    ignorez = ignorezSaved;
    rAspOrb = rAspOrbSaved, rAspAngle = rAspAngleSaved, rObjOrb = rObjOrbSaved, rObjAdd = rObjAddSaved;
    rObjInf = rObjInfSaved, rHouseInf = rHouseInfSaved;
    kObjU = kObjUSaved, kAspA = kAspASaved, kElemA = kElemASaved;
    szObjDisp = szObjDispSaved, szMacro = szMacroSaved, szWheel = szWheelSaved, rgszExpMacro = rgszExpMacroSaved;
    ruler1 = ruler1Saved, ruler2 = ruler2Saved, exalt = exaltSaved, rgObjRay = rgObjRaySaved, rules = rulesSaved;
    rgSignRay = rgSignRaySaved, rgSignRay2 = rgSignRay2Saved;
    rgObjSwiss = rgObjSwissSaved, rgTypSwiss = rgTypSwissSaved, rgPntSwiss = rgPntSwissSaved;
    rgFlgSwiss = rgFlgSwissSaved;
    rgoe = rgoeSaved;
  }
};
