#include "core/files/file_search.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/messages.h"

namespace {

constexpr const char* rgszEnvDir[] = {"KLVR730", "KELVORAN", "KLVR"};
constexpr const char* szHomeFolder = "kelvoran";
constexpr const char* szTextExtension = ".kr";

std::string Joined(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

// The folder of the running executable, for a program called through PATH or a link, whose argument 0 names
// no folder.
std::string ExecutableDir() {
  std::vector<char> buf(PATH_MAX + 1);
  ssize_t n = readlink("/proc/self/exe", buf.data(), PATH_MAX);
  if (n <= 0) return "";
  std::string path(buf.data(), static_cast<size_t>(n));
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

std::vector<std::string> Candidates(const std::string& name) {
  std::vector<std::string> rgsz;
  size_t slash = is.szProgramPath.rfind('/');
  rgsz.push_back(slash == std::string::npos ? name : is.szProgramPath.substr(0, slash + 1) + name);
  rgsz.push_back(name);
  for (const std::string& dir : us.rgszSearchDir)
    if (!dir.empty()) rgsz.push_back(Joined(dir, name));
  for (const char* szVar : rgszEnvDir) {
    const char* szDir = getenv(szVar);
    if (szDir != nullptr && *szDir) rgsz.push_back(Joined(szDir, name));
  }
  const char* szHome = getenv("HOME");
  if (szHome != nullptr && *szHome) rgsz.push_back(Joined(Joined(szHome, szHomeFolder), name));
  return rgsz;
}

// Opens anything but a folder: a folder of the same name must not hide the file with the extension, while a
// pipe or a device named by the user reads like a file. A file that is there but does not open leaves the
// reason in *perr.
FILE* OpenNoFolder(const std::string& path, const char* szMode, int* perr) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
  FILE* file = fopen(path.c_str(), szMode);
  if (file == nullptr && *perr == 0) *perr = errno;
  return file;
}

}  // namespace

FILE* FileOpen(const char* name, int mode) {
  bool fText = mode == fileText || mode == fileTextReport;
  const char* szMode = fText ? "r" : "rb";
  int cPass = fText ? 2 : 1;
  int err = 0;  // Why the first file that is there did not open.
  for (int pass = 0; pass < cPass; pass++) {
    std::string tried = pass == 0 ? std::string(name) : std::string(name) + szTextExtension;
    for (const std::string& path : Candidates(tried)) {
      FILE* file = OpenNoFolder(path, szMode, &err);
      if (file != nullptr) return file;
    }
  }
  // The folder of the running executable comes after every other place of both passes, so that a program
  // called through PATH never opens itself in place of a data file of its own name.
  std::string exeDir = ExecutableDir();
  for (int pass = 0; pass < cPass && !exeDir.empty(); pass++) {
    FILE* file =
        OpenNoFolder(exeDir + (pass == 0 ? std::string(name) : std::string(name) + szTextExtension), szMode, &err);
    if (file != nullptr) return file;
  }
  if (mode != fileTextReport && mode != fileBytesReport) return nullptr;
  if (err != 0)
    PrintErrorF("File '%s' can not be opened: %s.", name, std::strerror(err));
  else
    PrintErrorF("File '%s' not found.", name);
  return nullptr;
}

bool FReadableRegularFile(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  FILE* file = fopen(path.c_str(), "r");
  if (file == nullptr) return false;
  fclose(file);
  return true;
}

int BRead(FILE* file) {
  return getc(file) & 0xFF;
}

unsigned WRead(FILE* file) {
  unsigned lo = static_cast<unsigned>(BRead(file));
  unsigned hi = static_cast<unsigned>(BRead(file));
  return lo | (hi << 8);
}

uint32_t LRead(FILE* file) {
  uint32_t lo = WRead(file);
  uint32_t hi = WRead(file);
  return lo | (hi << 16);
}
