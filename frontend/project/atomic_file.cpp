#include "project/atomic_file.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include "project/in_out_error.h"

namespace corvex {

namespace {

namespace fs = std::filesystem;

EInOutError WriteFailure(const std::string& path, int error) {
  return EInOutError("Cannot write file \"" + path +
                     "\": " + std::generic_category().message(error) + ".");
}

// One file of the group on its way to its target.
struct TReplacement {
  fs::path Target;
  fs::path Temporary;
  fs::path Backup;
  bool TemporaryCreated = false;
  bool BackupMade = false;
  bool Renamed = false;
};

#ifndef _WIN32
// Writes the whole text and flushes it to the disk before returning.
void WriteDurably(TReplacement& file, const std::string& text, const std::string& shownPath) {
  const int fd = ::open(file.Temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) throw WriteFailure(shownPath, errno);
  file.TemporaryCreated = true;
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      ::close(fd);
      throw WriteFailure(shownPath, error);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    throw WriteFailure(shownPath, error);
  }
  if (::close(fd) != 0) throw WriteFailure(shownPath, errno);
}

// The renames themselves reach the disk once the folder is flushed.
void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A second name for the old target, so that it can be put back when a later file of the
// group fails; false where the file system has no hard links.
bool KeepOldTarget(TReplacement& file) {
  std::error_code ignored;
  fs::remove(file.Backup, ignored);
  return ::link(file.Target.c_str(), file.Backup.c_str()) == 0;
}
#else
void WriteDurably(TReplacement& file, const std::string& text, const std::string& shownPath) {
  std::ofstream out(file.Temporary, std::ios::binary | std::ios::trunc);
  if (!out) throw WriteFailure(shownPath, errno ? errno : EACCES);
  file.TemporaryCreated = true;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  if (!out) throw WriteFailure(shownPath, errno ? errno : EIO);
}

void SyncFolder(const fs::path&) {}

bool KeepOldTarget(TReplacement& file) {
  std::error_code error;
  fs::remove(file.Backup, error);
  fs::copy_file(file.Target, file.Backup, error);
  return !error;
}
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

}  // namespace

void WriteFilesReplacing(const std::vector<TFileContent>& contents) {
  std::vector<TReplacement> files;
  for (const TFileContent& content : contents) {
    TReplacement file;
    file.Target = content.Path;
    file.Temporary = file.Target;
    file.Temporary += ".tmp~";
    file.Backup = file.Target;
    file.Backup += ".old~";
    files.push_back(file);
  }
  try {
    // Every file complete and on the disk before any target is touched.
    for (std::size_t i = 0; i < files.size(); ++i)
      WriteDurably(files[i], contents[i].Text, contents[i].Path);
    for (std::size_t i = 0; i < files.size(); ++i) {
      TReplacement& file = files[i];
      std::error_code error;
      if (fs::exists(file.Target, error)) file.BackupMade = KeepOldTarget(file);
      fs::rename(file.Temporary, file.Target, error);
      if (error) throw WriteFailure(contents[i].Path, error.value());
      file.Renamed = true;
    }
  } catch (...) {
    Undo(files);
    throw;
  }
  std::error_code ignored;
  for (TReplacement& file : files)
    if (file.BackupMade) fs::remove(file.Backup, ignored);
  if (!files.empty()) SyncFolder(files.front().Target.parent_path());
}

void WriteFileReplacing(const std::string& path, const std::string& content) {
  WriteFilesReplacing({{path, content}});
}

}  // namespace corvex
