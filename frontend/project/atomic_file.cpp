#include "project/atomic_file.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <system_error>
#include <thread>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "project/in_out_error.h"

namespace corvex {

namespace {

namespace fs = std::filesystem;

std::chrono::milliseconds lockWait{5000};
std::function<void(int)> stepHook;

EInOutError WriteFailure(const std::string& path, int error) {
  return EInOutError("Cannot write file \"" + path +
                     "\": " + std::generic_category().message(error) + ".");
}

void Step(int& step) {
  ++step;
  if (stepHook) stepHook(step);
}

// A target that is a symbolic link is written through to the file it names.
fs::path ResolvedTarget(const std::string& path) {
  fs::path target = path;
  std::error_code error;
  for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
    const fs::path link = fs::read_symlink(target, error);
    if (error) break;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target.lexically_normal();
}

fs::path WithSuffix(fs::path path, const std::string& suffix) {
  path += suffix;
  return path;
}

fs::path IntentFile(const fs::path& first) { return WithSuffix(first, ".save~"); }
fs::path LockFile(const fs::path& first) { return WithSuffix(first, ".lock~"); }

// "<target>.<process>-<count>-<random><kind>": no two saves, in this program or another, use
// the same temporary name.
fs::path UniqueName(const fs::path& target, const std::string& kind) {
  static std::atomic<unsigned> counter{0};
  static std::mt19937_64 random{std::random_device{}()};
  std::ostringstream name;
#ifndef _WIN32
  name << "." << ::getpid();
#endif
  name << "-" << counter++ << "-" << std::hex << (random() & 0xffffffu) << kind;
  return WithSuffix(target, name.str());
}

bool IsLeftoverOf(const fs::path& entry, const fs::path& target) {
  const std::string name = entry.filename().string();
  const std::string prefix = target.filename().string() + ".";
  if (!name.starts_with(prefix)) return false;
  return name.ends_with(".tmp~") || name.ends_with(".old~");
}

// One file of the group on its way to its target.
struct TReplacement {
  std::string Shown;
  fs::path Target;
  fs::path Temporary;
  fs::path Backup;
  bool TemporaryCreated = false;
  bool BackupMade = false;
  bool Renamed = false;
};

#ifndef _WIN32
// Writes the whole text with the given permissions and flushes it to the disk.
void WriteDurably(const fs::path& path, const std::string& text, const std::string& shown,
                  const mode_t* mode, bool* created = nullptr) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteFailure(shown, errno);
  if (created) *created = true;
  auto fail = [&](int error) {
    ::close(fd);
    return WriteFailure(shown, error);
  };
  if (mode && ::fchmod(fd, *mode) != 0) throw fail(errno);
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw fail(n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) throw fail(errno);
  if (::close(fd) != 0) throw WriteFailure(shown, errno);
}

// The renames themselves reach the disk once the folder is flushed.
void SyncFolder(const fs::path& folder, const std::string& shown) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw WriteFailure(shown, errno);
  const int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  // Some file systems cannot flush a folder at all; they lose nothing by it.
  if (result != 0 && error != EINVAL && error != ENOTSUP) throw WriteFailure(shown, error);
}

// A second name for the old target, so that it can be put back when a later file of the
// group fails; false where the file system has no hard links.
bool KeepOldTarget(TReplacement& file) {
  return ::link(file.Target.c_str(), file.Backup.c_str()) == 0;
}

// The advisory lock of a group for the length of a save. The lock file is removed on release;
// a program that locked a lock file already removed tries again on the new one.
class TSaveLock {
 public:
  TSaveLock(const fs::path& path, const std::string& shown) : path_(path) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
      fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
      if (fd_ < 0) throw WriteFailure(shown, errno);
      if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        struct stat held {
        }, named{};
        if (::fstat(fd_, &held) == 0 && ::stat(path_.c_str(), &named) == 0 &&
            held.st_ino == named.st_ino && held.st_dev == named.st_dev)
          return;
      } else if (errno != EWOULDBLOCK) {
        const int error = errno;
        ::close(fd_);
        throw WriteFailure(shown, error);
      }
      ::close(fd_);
      fd_ = -1;
      if (std::chrono::steady_clock::now() >= deadline)
        throw EInOutError("Cannot write file \"" + shown + "\": " + kBeingSavedByAnotherProgram +
                          ".");
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  // Only for the recovery at open: nothing to do while another program saves.
  static bool Held(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
  }
  ~TSaveLock() {
    ::unlink(path_.c_str());
    ::close(fd_);
  }
  TSaveLock(const TSaveLock&) = delete;
  TSaveLock& operator=(const TSaveLock&) = delete;

 private:
  fs::path path_;
  int fd_ = -1;
};

// The permissions of an existing target, for its replacement.
bool TargetMode(const fs::path& target, mode_t& mode) {
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) return false;
  mode = st.st_mode & 07777;
  return true;
}
#else
using mode_t = int;
void WriteDurably(const fs::path& path, const std::string& text, const std::string& shown,
                  const mode_t*, bool* created = nullptr) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw WriteFailure(shown, errno ? errno : EACCES);
  if (created) *created = true;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) throw WriteFailure(shown, errno ? errno : EIO);
}
void SyncFolder(const fs::path&, const std::string&) {}
bool KeepOldTarget(TReplacement& file) {
  std::error_code error;
  fs::copy_file(file.Target, file.Backup, error);
  return !error;
}
class TSaveLock {
 public:
  TSaveLock(const fs::path&, const std::string&) {}
  static bool Held(const fs::path&) { return false; }
};
bool TargetMode(const fs::path&, mode_t&) { return false; }
#endif

void Undo(std::vector<TReplacement>& files) {
  std::error_code ignored;
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    if (it->Renamed) {
      if (it->BackupMade)
        fs::rename(it->Backup, it->Target, ignored);
      else
        fs::remove(it->Target, ignored);
    }
    if (it->TemporaryCreated && !it->Renamed) fs::remove(it->Temporary, ignored);
    if (it->BackupMade) fs::remove(it->Backup, ignored);
  }
}

std::set<fs::path> Folders(const std::vector<fs::path>& targets) {
  std::set<fs::path> folders;
  for (const fs::path& target : targets) folders.insert(target.parent_path());
  return folders;
}

void SyncFolders(const std::vector<fs::path>& targets, const std::string& shown) {
  for (const fs::path& folder : Folders(targets)) SyncFolder(folder, shown);
}

void Remove(const fs::path& path, const std::string& shown) {
  std::error_code error;
  fs::remove(path, error);
  if (error)
    throw EInOutError("The files of \"" + shown + "\" were saved, but \"" + path.string() +
                      "\" could not be removed: " + error.message() + ".");
}

// The intent file: one line "end" after three lines per file (temporary, target, backup).
std::string IntentText(const std::vector<TReplacement>& files) {
  std::string text;
  for (const TReplacement& file : files)
    text +=
        file.Temporary.string() + "\n" + file.Target.string() + "\n" + file.Backup.string() + "\n";
  return text + "end\n";
}

bool ReadIntent(const fs::path& intent, std::vector<TReplacement>& files) {
  std::ifstream in(intent, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty() || lines.back() != "end" || (lines.size() - 1) % 3 != 0) return false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 3) {
    TReplacement file;
    file.Temporary = lines[i];
    file.Target = lines[i + 1];
    file.Backup = lines[i + 2];
    files.push_back(file);
  }
  return true;
}

// Under the lock: finishes the renames an intent file lists (every temporary it names was
// complete and on the disk before the intent file was), or, without one, removes the
// temporary files of a save that never reached its renames.
std::string Recover(const std::vector<fs::path>& targets, const std::string& shown) {
  const fs::path intent = IntentFile(targets.front());
  std::error_code error;
  std::vector<TReplacement> listed;
  bool completed = false;
  if (fs::exists(intent, error) && ReadIntent(intent, listed)) {
    for (const TReplacement& file : listed) {
      if (!fs::exists(file.Temporary, error)) continue;
      fs::rename(file.Temporary, file.Target, error);
      if (error) throw WriteFailure(file.Target.string(), error.value());
    }
    SyncFolders(targets, shown);
    completed = true;
  }
  bool removed = false;
  std::vector<fs::path> all = targets;
  for (const TReplacement& file : listed) all.push_back(file.Target);
  for (const fs::path& folder : Folders(all)) {
    for (const auto& entry : fs::directory_iterator(folder, error)) {
      for (const fs::path& target : all) {
        if (!IsLeftoverOf(entry.path(), target)) continue;
        Remove(entry.path(), shown);
        removed = true;
        break;
      }
    }
  }
  if (fs::exists(intent, error)) {
    Remove(intent, shown);
    removed = true;
  }
  if (completed) return "A save of \"" + shown + "\" that was interrupted has been completed.";
  if (removed)
    return "Files left by an interrupted save of \"" + shown +
           "\" were removed; the files are as they were before that save.";
  return {};
}

std::vector<fs::path> Resolved(const std::vector<std::string>& paths) {
  std::vector<fs::path> targets;
  for (const std::string& path : paths) targets.push_back(ResolvedTarget(path));
  return targets;
}

}  // namespace

std::string WriteFilesReplacing(const std::vector<TFileContent>& contents) {
  if (contents.empty()) return {};
  std::vector<TReplacement> files;
  std::vector<fs::path> targets;
  for (const TFileContent& content : contents) {
    TReplacement file;
    file.Shown = content.Path;
    file.Target = ResolvedTarget(content.Path);
    file.Temporary = UniqueName(file.Target, ".tmp~");
    file.Backup = UniqueName(file.Target, ".old~");
    files.push_back(file);
    targets.push_back(file.Target);
  }
  const std::string& shown = contents.front().Path;
  int step = 0;
  TSaveLock lock(LockFile(targets.front()), shown);
  Step(step);
  Recover(targets, shown);
  const fs::path intent = IntentFile(targets.front());
  try {
    // Every file complete and on the disk before any target is touched.
    for (std::size_t i = 0; i < files.size(); ++i) {
      mode_t mode{};
      const bool keepMode = TargetMode(files[i].Target, mode);
      WriteDurably(files[i].Temporary, contents[i].Text, contents[i].Path,
                   keepMode ? &mode : nullptr, &files[i].TemporaryCreated);
      Step(step);
    }
    // The intent file appears whole or not at all.
    if (files.size() > 1) {
      const fs::path intentTemporary = UniqueName(targets.front(), ".tmp~");
      WriteDurably(intentTemporary, IntentText(files), shown, nullptr);
      Step(step);
      std::error_code error;
      fs::rename(intentTemporary, intent, error);
      if (error) {
        fs::remove(intentTemporary, error);
        throw WriteFailure(shown, EIO);
      }
      SyncFolder(intent.parent_path(), shown);
      Step(step);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
      TReplacement& file = files[i];
      std::error_code error;
      if (fs::exists(file.Target, error)) file.BackupMade = KeepOldTarget(file);
      fs::rename(file.Temporary, file.Target, error);
      if (error) throw WriteFailure(contents[i].Path, error.value());
      file.Renamed = true;
      Step(step);
    }
    SyncFolders(targets, shown);
  } catch (...) {
    Undo(files);
    std::error_code ignored;
    fs::remove(intent, ignored);
    throw;
  }
  Step(step);
  // Every target holds its new text now: what follows only tidies up. A failure there does not
  // undo the save; it is returned, so that the caller can say so and still count the files as
  // saved (the next save or open of the group removes what was left).
  std::string tidyUp;
  auto tidy = [&](const std::function<void()>& action) {
    try {
      action();
    } catch (const EInOutError& error) {
      if (tidyUp.empty()) tidyUp = error.what();
    }
  };
  if (files.size() > 1) {
    tidy([&] { Remove(intent, shown); });
    Step(step);
  }
  for (TReplacement& file : files)
    if (file.BackupMade) tidy([&] { Remove(file.Backup, shown); });
  tidy([&] {
    try {
      SyncFolders(targets, shown);
    } catch (const EInOutError& error) {
      throw EInOutError(
          "The files of \"" + shown +
          "\" were saved, but their folder could not be flushed to the disk: " + error.what());
    }
  });
  Step(step);
  return tidyUp;
}

std::string WriteFileReplacing(const std::string& path, const std::string& content) {
  return WriteFilesReplacing({{path, content}});
}

std::string RecoverInterruptedSave(const std::vector<std::string>& paths) {
  if (paths.empty()) return {};
  const std::vector<fs::path> targets = Resolved(paths);
  const fs::path lockFile = LockFile(targets.front());
  if (TSaveLock::Held(lockFile)) return {};
  std::error_code error;
  bool leftovers = fs::exists(IntentFile(targets.front()), error) || fs::exists(lockFile, error);
  for (const fs::path& folder : Folders(targets)) {
    for (const auto& entry : fs::directory_iterator(folder, error))
      for (const fs::path& target : targets) leftovers = leftovers || IsLeftoverOf(entry, target);
  }
  if (!leftovers) return {};
  TSaveLock lock(lockFile, paths.front());
  return Recover(targets, paths.front());
}

void SetSaveLockWait(std::chrono::milliseconds wait) { lockWait = wait; }

void SetSaveStepHook(std::function<void(int step)> hook) { stepHook = std::move(hook); }

}  // namespace corvex
