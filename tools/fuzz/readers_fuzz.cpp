// A coverage-guided target for the readers of files that come from elsewhere: the switch-file reader (chart
// files, settings, and the atlas and zone sections it runs) and the AAF reader. The first byte of the input
// chooses the reader, the rest is the file. Every lock is on, so that no file is written or read by name, no
// picture is drawn and no expression runs, and the prompts read their answers from memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "core/driver/driver.h"
#include "core/files/chart_files.h"
#include "core/files/switch_file.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/output.h"

namespace {

// Answers for any prompt that a file may reach: a chart's fields, then the end of the input.
constexpr char szAnswers[] = "7\n4\n1990\n18:30\n0\n5\n74W00\n40N43\nName\nPlace\n";

struct Start {
  UserOptions us0;
  RunState is0;
  ChartInfo ci0;
  Start() {
    InitProgram();
    us.fLockFileOut = us.fLockFileIn = us.fLockExit = us.fLockGraphics = us.fLockExpressions = 1;
    us.nScrollRows = 0;
    us0 = us;
    is0 = is;
    ci0 = ciCore;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Start start;
  if (size == 0) return 0;
  us = start.us0;
  is = start.is0;
  ciCore = start.ci0;
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::string answers(szAnswers);
  FILE* file = fmemopen(text.data(), text.size(), "r");
  FILE* input = fmemopen(answers.data(), answers.size(), "r");
  if (file == nullptr || input == nullptr) {
    if (file != nullptr) std::fclose(file);
    if (input != nullptr) std::fclose(input);
    return 0;
  }
  fileTextInput = input;
  if (data[0] & 1)
    FProcessAAFFile("fuzz.aaf", file);
  else
    FProcessSwitchFile("fuzz.kr", file);
  std::fclose(file);
  fileTextInput = stdin;
  std::fclose(input);
  return 0;
}
