// Runs the real program in an empty folder of its own, with HOME pointed there and the search-path variables
// unset, and gives back what it printed, its exit code and the folder, so that a test can read its files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramRun {
  std::string out;  // Standard output.
  std::string err;  // Standard error.
  int code = -1;    // Exit code; -1 when it did not exit normally.
  std::filesystem::path dir;
};

// A fresh empty folder, removed again when the object goes.
struct ScratchDir {
  std::filesystem::path path;
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  std::string Read(const std::string& name) const;
  void Write(const std::string& name, const std::string& text) const;
};

// Runs the program with the given arguments in dir, feeding input to its standard input. extraEnv holds
// NAME=value entries added to the environment.
ProgramRun RunProgramIn(const ScratchDir& dir, const std::vector<std::string>& args, const std::string& input = "",
                        const std::vector<std::string>& extraEnv = {});

// The same with another copy of the program, such as one placed in dir without some of its data files.
ProgramRun RunBinaryIn(const std::string& binary, const ScratchDir& dir, const std::vector<std::string>& args,
                       const std::string& input = "", const std::vector<std::string>& extraEnv = {});

// The same in a new scratch folder of its own (lost afterwards).
ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input = "",
                      const std::vector<std::string>& extraEnv = {});
