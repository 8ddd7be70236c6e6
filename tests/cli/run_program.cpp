/*
 * Starts a program with fork and execve in a given folder, with a rebuilt environment and a pipe
 * for each standard stream, and collects its output and exit code. RunProgram makes a scratch
 * folder and calls RunProgramIn, which hands the configured binary to RunBinaryIn, where the work
 * is done. Input is written and standard error read on threads of their own while the caller's
 * thread reads standard output, so a full pipe on one stream cannot stall the others. The child is
 * waited for only after all three are finished.
 */
#include "cli/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

const char* const rgszUnset[] = {"SE_EPHE_PATH", "KLVR730", "KELVORAN", "KLVR"};

std::vector<std::string> ChildEnvironment(const std::filesystem::path& home, const std::vector<std::string>& extra) {
  std::vector<std::string> env;
  for (char** pp = environ; *pp != nullptr; pp++) {
    std::string entry = *pp;
    std::string name = entry.substr(0, entry.find('='));
    // The inherited HOME goes because the scratch folder is added as HOME below; two entries of
    // one name would leave the choice to the child.
    bool drop = name == "HOME";
    for (const char* sz : rgszUnset) drop = drop || name == sz;
    if (!drop) env.push_back(entry);
  }
  env.push_back("HOME=" + home.string());
  for (const std::string& entry : extra) env.push_back(entry);
  return env;
}

std::string ReadAll(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(fd);
  return text;
}

}  // namespace

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvoran-test-XXXXXX").string();
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  // When mkdtemp fails, path stays empty and the destructor then removes nothing.
  if (mkdtemp(buf.data()) != nullptr) path = buf.data();
}

ScratchDir::~ScratchDir() {
  std::error_code ec;
  if (!path.empty()) std::filesystem::remove_all(path, ec);
}

std::string ScratchDir::Read(const std::string& name) const {
  // A file that cannot be opened reads as an empty string, just like an empty file.
  std::ifstream file(path / name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void ScratchDir::Write(const std::string& name, const std::string& text) const {
  std::ofstream file(path / name, std::ios::binary);
  file << text;
}

ProgramRun RunProgramIn(const ScratchDir& dir, const std::vector<std::string>& args, const std::string& input,
                        const std::vector<std::string>& extraEnv) {
  return RunBinaryIn(KELVORAN_BINARY, dir, args, input, extraEnv);
}

ProgramRun RunBinaryIn(const std::string& binary, const ScratchDir& dir, const std::vector<std::string>& args,
                       const std::string& input, const std::vector<std::string>& extraEnv) {
  ProgramRun run;
  run.dir = dir.path;
  signal(SIGPIPE, SIG_IGN);  // A program that ends before reading all its input must not end the test.
  int pin[2], pout[2], perr[2];
  if (pipe(pin) != 0 || pipe(pout) != 0 || pipe(perr) != 0) return run;
  std::vector<std::string> env = ChildEnvironment(dir.path, extraEnv);
  std::vector<std::string> argv = {binary};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> rgArg, rgEnv;
  for (std::string& s : argv) rgArg.push_back(s.data());
  rgArg.push_back(nullptr);
  for (std::string& s : env) rgEnv.push_back(s.data());
  rgEnv.push_back(nullptr);

  pid_t pid = fork();
  if (pid == 0) {
    dup2(pin[0], 0);
    dup2(pout[1], 1);
    dup2(perr[1], 2);
    // The child must drop pin[1] too: holding a write end of its own input, it would never see
    // that input end.
    for (int fd : {pin[0], pin[1], pout[0], pout[1], perr[0], perr[1]}) close(fd);
    if (chdir(dir.path.c_str()) != 0) _exit(127);
    execve(rgArg[0], rgArg.data(), rgEnv.data());
    _exit(127);
  }
  // ReadAll returns only when no write end is left open, so the parent gives up its copies before
  // reading.
  close(pin[0]);
  close(pout[1]);
  close(perr[1]);
  std::thread feeder([&] {
    size_t done = 0;
    while (done < input.size()) {
      ssize_t n = write(pin[1], input.data() + done, input.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    close(pin[1]);
  });
  std::thread errReader([&] { run.err = ReadAll(perr[0]); });
  run.out = ReadAll(pout[0]);
  errReader.join();
  feeder.join();
  int status = 0;
  // A child ended by a signal leaves code at -1; a failed chdir or execve shows as 127.
  if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  return run;
}

ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& input,
                      const std::vector<std::string>& extraEnv) {
  ScratchDir dir;
  return RunProgramIn(dir, args, input, extraEnv);
}
