/*
 * A gtest fixture that gives each test an empty folder under the system temp directory, named
 * after its suite and test, and removes it afterwards; static helpers read or write a whole file
 * in binary mode.
 */
#pragma once
// Helpers shared by the project-file tests: a private temporary folder and whole-file access.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("corvex_project_") + info->test_suite_name() + "_" + info->name());
    // Clearing first removes anything left by an earlier run whose teardown did not happen.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  static std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
  }
  static void WriteAll(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
  }

  std::filesystem::path folder_;
};
