#include "core/text/file_commit.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/text/messages.h"

namespace {

constexpr mode_t modeNewFile = 0666;
constexpr mode_t modePermissions = 0777;
constexpr size_t cchSideBaseMax = 200;

// A file open for writing; szSide is the file beside the target that takes its place, empty when written in
// place.
struct OpenFile {
  FILE* file;
  std::string szTarget;
  std::string szSide;
};

std::vector<OpenFile>& OpenFiles() {
  static std::vector<OpenFile> rgof;
  return rgof;
}

mode_t UmaskNow() {
  mode_t mask = umask(0);
  umask(mask);
  return mask;
}

// The regular file a name leads to (through symbolic links), or empty when the name leads to no regular file
// (nothing there yet gives the name itself). *pst receives the existing file's status, st_mode 0 when new.
std::string RegularTarget(const std::string& name, struct stat* pst) {
  std::memset(pst, 0, sizeof *pst);
  struct stat stLink;
  if (lstat(name.c_str(), &stLink) != 0) return errno == ENOENT ? name : std::string();
  if (S_ISLNK(stLink.st_mode)) {
    std::vector<char> buf(PATH_MAX + 1);
    // A link to nothing yet is written through, in place, as the user made it.
    if (realpath(name.c_str(), buf.data()) == nullptr || stat(buf.data(), pst) != 0) return std::string();
    return S_ISREG(pst->st_mode) ? std::string(buf.data()) : std::string();
  }
  *pst = stLink;
  return S_ISREG(stLink.st_mode) ? name : std::string();
}

// A new empty file in the target's folder, with the mode the target has or would get. Null when the folder
// takes no new file.
FILE* OpenSideFile(const std::string& target, const struct stat& st, bool fBinary, std::string* pszSide) {
  size_t slash = target.rfind('/');
  std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  // The side file's name is kept short enough for any name the folder takes.
  std::string pattern = dir + "." + base.substr(0, cchSideBaseMax) + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  mode_t mode = st.st_mode != 0 ? (st.st_mode & modePermissions) : (modeNewFile & ~UmaskNow());
  int fOk = fchmod(fd, mode) == 0;
  // Ownership follows an existing file where the system lets us; elsewhere the file is ours.
  if (fOk && st.st_mode != 0 && (st.st_uid != geteuid() || st.st_gid != getegid()))
    if (fchown(fd, st.st_uid, st.st_gid) != 0) errno = 0;
  FILE* file = fOk ? fdopen(fd, fBinary ? "wb" : "w") : nullptr;
  if (file == nullptr) {
    int err = errno;
    close(fd);
    unlink(pattern.c_str());
    errno = err;
    return nullptr;
  }
  *pszSide = pattern;
  return file;
}

// Takes a file out of the list of open files; false when it was not there.
bool FTakeOpenFile(FILE* file, OpenFile* pof) {
  std::vector<OpenFile>& rgof = OpenFiles();
  for (size_t i = 0; i < rgof.size(); i++) {
    if (rgof[i].file != file) continue;
    *pof = rgof[i];
    rgof.erase(rgof.begin() + static_cast<long>(i));
    return true;
  }
  return false;
}

}  // namespace

FILE* FileCreate(const std::string& name, bool fBinary) {
  struct stat st;
  std::string target = name.empty() ? std::string() : RegularTarget(name, &st);
  std::string side;
  FILE* file = nullptr;
  if (!target.empty()) {
    // A file the user may not write stays protected, though the folder would take its successor.
    if (st.st_mode != 0 && access(target.c_str(), W_OK) != 0) return nullptr;
    file = OpenSideFile(target, st, fBinary, &side);
    // A folder that takes no new file may still hold a file that can be written over: write that in place.
    if (file == nullptr && (errno == EACCES || errno == EPERM) && st.st_mode != 0)
      target.clear();
    else if (file == nullptr)
      return nullptr;
  }
  if (file == nullptr) file = std::fopen(name.c_str(), fBinary ? "wb" : "w");
  if (file == nullptr) return nullptr;
  OpenFiles().push_back({file, target, side});
  return file;
}

bool FFileCommit(FILE* file) {
  if (file == nullptr) return true;
  OpenFile of{nullptr, {}, {}};
  bool fListed = FTakeOpenFile(file, &of);
  bool fOk = std::fflush(file) == 0 && std::ferror(file) == 0;
  // The data is on the disk before the name points to it, so that a crash leaves the old file or the new.
  if (fOk && !of.szSide.empty() && fsync(fileno(file)) != 0 && errno != EINVAL) fOk = false;
  fOk = std::fclose(file) == 0 && fOk;
  if (!fListed || of.szSide.empty()) return fOk;
  if (fOk && std::rename(of.szSide.c_str(), of.szTarget.c_str()) == 0) return true;
  unlink(of.szSide.c_str());
  return false;
}

bool FCloseWrittenFile(FILE* file, const std::string& name) {
  if (FFileCommit(file)) return true;
  PrintErrorF("File %s could not be written completely.", name.c_str());
  return false;
}

void FileAbandon(FILE* file) {
  if (file == nullptr) return;
  OpenFile of{nullptr, {}, {}};
  bool fListed = FTakeOpenFile(file, &of);
  std::fclose(file);
  if (fListed && !of.szSide.empty()) unlink(of.szSide.c_str());
}

void FinishOpenFiles(bool fCommit) {
  while (!OpenFiles().empty()) {
    FILE* file = OpenFiles().back().file;
    if (fCommit)
      FFileCommit(file);
    else
      FileAbandon(file);
  }
}
