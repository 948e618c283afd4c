#include "base/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace corvex {

OutputFile::OutputFile() : std::ostream(&buffer_) {}

OutputFile::~OutputFile() {
  if (is_open()) ::close(descriptor_);
}

void OutputFile::open(const std::string& path) {
  if (is_open()) {
    setstate(std::ios::failbit);
    return;
  }
  buffer_.text.clear();
  // A report of the largest project is over a megabyte; one reservation covers most runs.
  buffer_.text.reserve(1 << 20);
  descriptor_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
  const char* data = buffer_.text.data();
  std::size_t left = buffer_.text.size();
  bool written = true;
  while (left > 0) {
    const ssize_t n = ::write(descriptor_, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      written = false;
      break;
    }
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  if (::close(descriptor_) != 0) written = false;
  descriptor_ = -1;
  buffer_.text.clear();
  buffer_.text.shrink_to_fit();
  if (!written) setstate(std::ios::failbit);
}

}  // namespace corvex
