#include "base/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace corvex {

namespace {

// A report of the largest project is over a megabyte; one reservation covers most runs.
constexpr std::size_t kInitialCapacity = std::size_t{1} << 20;

// A name beside the file for its new or its old version: hidden and this process's own.
std::string nameBeside(const std::string& path, const char* what) {
  const std::size_t slash = path.rfind('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  return path.substr(0, nameStart) + "." + path.substr(nameStart) + "." + what + "-" +
         std::to_string(::getpid());
}

// The new file in place of the old one (if any), without renaming over it.
bool replaceFile(const std::string& newFile, const std::string& path) {
  const std::string old = nameBeside(path, "old");
  const bool oldAside = std::rename(path.c_str(), old.c_str()) == 0;
  if (std::rename(newFile.c_str(), path.c_str()) != 0) {
    if (oldAside) std::rename(old.c_str(), path.c_str());
    return false;
  }
  if (oldAside) ::unlink(old.c_str());
  return true;
}

// True when the name is free or names a regular file: anything else there (a symbolic
// link, a folder, a device) is opened by its own name, and refused where it cannot be.
bool freeOrRegularFile(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

int openForWriting(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
}

bool writeAll(int descriptor, const std::string& text) {
  const char* data = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(descriptor, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

OutputFile::OutputFile() : std::ostream(&buffer_) {}

OutputFile::~OutputFile() {
  if (!is_open()) return;
  ::close(descriptor_);
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
}

void OutputFile::open(const std::string& path) {
  if (is_open()) {
    setstate(std::ios::failbit);
    return;
  }
  buffer_.text.clear();
  if (buffer_.text.capacity() < kInitialCapacity) buffer_.text.reserve(kInitialCapacity);
  path_ = path;
  temporary_.clear();
  if (!path.empty() && freeOrRegularFile(path)) {
    temporary_ = nameBeside(path, "new");
    descriptor_ = openForWriting(temporary_);
    if (descriptor_ < 0) temporary_.clear();
  }
  if (descriptor_ < 0) descriptor_ = openForWriting(path);
  if (descriptor_ < 0) {
    setstate(std::ios::failbit);
  } else {
    clear();
  }
}

void OutputFile::close() {
  if (!is_open()) {
    setstate(std::ios::failbit);
    return;
  }
  bool written = writeAll(descriptor_, buffer_.text);
  if (::close(descriptor_) != 0) written = false;
  descriptor_ = -1;
  // The new file replaces the old one even when it took only part of the text, as the old
  // one would have held only that part when written in place: the file never stays from an
  // earlier run. The failure is reported all the same.
  if (!temporary_.empty() && !replaceFile(temporary_, path_)) {
    ::unlink(temporary_.c_str());
    written = false;
  }
  temporary_.clear();
  // The buffer keeps its room for the next file.
  buffer_.text.clear();
  if (!written) setstate(std::ios::failbit);
}

}  // namespace corvex
