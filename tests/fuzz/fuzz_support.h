#pragma once
// What the fuzz targets share: a private working folder made current for the whole fuzzing
// run (the engine opens names.dat by its bare name), whole-file writing and the splitting of
// one input into the files it stands for.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>

namespace corvex::fuzz {

namespace fs = std::filesystem;

// A fresh folder under the system temporary folder, made current on first use and removed
// when the process ends normally (a crashing run leaves it for inspection).
inline const fs::path& PrivateFolder() {
  static const fs::path folder = [] {
    std::string pattern = (fs::temp_directory_path() / "corvex-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    fs::current_path(pattern);
    std::atexit([] {
      std::error_code ignored;
      fs::current_path(fs::temp_directory_path(), ignored);
      fs::remove_all(PrivateFolder(), ignored);
    });
    return fs::path(pattern);
  }();
  return folder;
}

inline std::string InFolder(const std::string& name) { return (PrivateFolder() / name).string(); }

inline void WriteFile(const std::string& path, std::string_view text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(text.data(), static_cast<std::streamsize>(text.size()));
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An input that stands for two files: the text before the first NUL byte and the text after
// it; `hasSecond` is false when there is no NUL byte.
struct TwoFiles {
  std::string_view first;
  std::string_view second;
  bool hasSecond = false;
};

inline TwoFiles SplitAtNul(const std::uint8_t* data, std::size_t size) {
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = all.find('\0');
  if (nul == std::string_view::npos) return {all, {}, false};
  return {all.substr(0, nul), all.substr(nul + 1), true};
}

// Stops the fuzzing run with a message; libFuzzer saves the input that led here.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

}  // namespace corvex::fuzz
