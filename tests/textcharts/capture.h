// Runs a text chart in the test process and gives back what it printed.
#pragma once

#include <cstdio>
#include <string>

#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/text/output.h"

template <typename Fn>
std::string CaptureText(Fn fn) {
  FILE* file = std::tmpfile();
  FILE* saved = is.fileTextOutput;
  is.fileTextOutput = file;
  fn();
  FlushTextOutput();
  is.fileTextOutput = saved;
  std::string text;
  std::rewind(file);
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  std::fclose(file);
  return text;
}

// The display order of a freshly started program: every object in number order.
inline void ResetDisplayOrder() {
  for (int i = 0; i < cObj; i++) rgobjList[i] = i;
}
