// A fixture for the file writers and readers: each test works in an empty folder of its own, with exiting locked
// so that an error returns to the test, and with every record and table a writer or reader touches put back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

class FileWriterTest : public testing::Test {
 protected:
  void SetUp() override {
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.path);
    us.fLockExit = 1;
    us.fSaveChartFile = 1;
    is.szDataOutputFile = "out.kr";
    is.pszOutputComments.clear();
  }
  void TearDown() override { std::filesystem::current_path(oldDir); }

  // The chart of 4 July 1990, 6:30pm daylight time in zone 5 west, at 74W00 40N43.
  static void SetNewYorkChart() {
    ChartInfo ci;
    ci.nMonth = 7;
    ci.nDay = 4;
    ci.nYear = 1990;
    ci.rTime = 18.5;
    ci.rDaylight = 1.0;
    ci.rZone = 5.0;
    ci.rLongitude = 74.0;
    ci.rLatitude = 40.0 + 43.0 / 60.0;
    ci.szName = "A \"B\"";
    ci.szPlace = "NYC";
    ciMain = ci;
  }

  // Runs f with standard error captured into err.
  template <typename F>
  auto Quiet(F f) {
    testing::internal::CaptureStderr();
    auto result = f();
    err = testing::internal::GetCapturedStderr();
    return result;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> rgsz;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) rgsz.push_back(line);
    return rgsz;
  }

  ScratchDir dir;
  std::string err;

 private:
  std::filesystem::path oldDir;
  UserOptions usSaved = us;
  RunState isSaved = is;
  GraphicOptions gsSaved = gs;
  ChartInfo ciCoreSaved = ciCore, ciMainSaved = ciMain;
  ChartPoints cp0Saved = cp0;
  decltype(space) spaceSaved = space;
  decltype(ignore) ignoreSaved = ignore, ignore2Saved = ignore2;
  decltype(rAspOrb) rAspOrbSaved = rAspOrb, rAspInfSaved = rAspInf;
  decltype(rObjOrb) rObjOrbSaved = rObjOrb, rObjAddSaved = rObjAdd;
  decltype(rObjInf) rObjInfSaved = rObjInf;
  decltype(kObjU) kObjUSaved = kObjU;

 public:
  ~FileWriterTest() override {
    us = usSaved;
    is = isSaved;
    gs = gsSaved;
    ciCore = ciCoreSaved;
    ciMain = ciMainSaved;
    cp0 = cp0Saved;
    space = spaceSaved;
    ignore = ignoreSaved;
    ignore2 = ignore2Saved;
    rAspOrb = rAspOrbSaved;
    rAspInf = rAspInfSaved;
    rObjOrb = rObjOrbSaved;
    rObjAdd = rObjAddSaved;
    rObjInf = rObjInfSaved;
    kObjU = kObjUSaved;
  }
};
