// corvexrun --import-cpt as a user runs it: the options, the exit status, what it prints and
// the CPT file it leaves beside the project.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Exit stays -1 when the pipe cannot be opened or the program does not end with a normal exit.
struct TRun {
  int Exit = -1;
  std::string Output;  // standard output and error together
};

// Arguments go into the shell command unquoted, so callers quote any path that needs it; 2>&1
// sends error messages into Output as well.
TRun RunCorvexrun(const std::string& arguments) {
  const std::string command = std::string(CORVEX_BIN_DIR) + "/corvexrun " + arguments + " 2>&1";
  TRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.Output += buffer;
  const int status = pclose(pipe);
  // pclose gives the wait status; only a normal exit yields a code, and a program ended by a
  // signal leaves -1.
  run.Exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(CorvexrunImportCpt, WritesEachProjectsUnitsAndRefusesLeavingTheFileAlone) {
  const fs::path folder = fs::temp_directory_path() / "corvex_corvexrun_import_cpt";
  fs::remove_all(folder);
  fs::create_directories(folder);
  const fs::path examples = fs::path(CORVEX_SOURCE_DIR) / "examples";
  const fs::path cptFiles = fs::path(CORVEX_SOURCE_DIR) / "tests/frontend/project/cpt_files";
  // Each project gets its own existing CPT file, so every import below overwrites a file that is
  // already there.
  for (const char* name : {"steel_pipe_layered", "precast_concrete_si"}) {
    fs::copy_file(examples / (std::string(name) + ".cx6d"), folder / (std::string(name) + ".cx6d"));
    fs::copy_file(examples / (std::string(name) + ".cpt"), folder / (std::string(name) + ".cpt"));
  }
  const std::string english = (folder / "steel_pipe_layered.cx6d").string();
  const std::string si = (folder / "precast_concrete_si.cx6d").string();

  // 2.00 MPa at 1.49 m: 41.8 ksf at 4.89 ft, written with the digits that give the converted
  // values back exactly.
  TRun run = RunCorvexrun("--import-cpt " + (cptFiles / "cpt07_semicolon_mpa.gef").string() + " " +
                          english);
  EXPECT_EQ(run.Exit, 0) << run.Output;
  EXPECT_NE(run.Output.find("Wrote 4 points"), std::string::npos) << run.Output;
  EXPECT_NE(run.Output.find("depth 4.89 ft to 5.15 ft"), std::string::npos) << run.Output;
  // The 56 characters are the 6-character header, the 48-character first row and the two spaces
  // that open the second row, so only the first point is compared exactly.
  EXPECT_EQ(ReadAll(folder / "steel_pipe_layered.cpt").substr(0, 56),
            " 1 4\r\n  4.888451443569553E+00  4.177086846630026E+01\r\n  ");

  // The #CPT02 suffix picks one location from an AGS file that holds two; the single quotes keep
  // the argument whole for the shell.
  run =
      RunCorvexrun("--import-cpt '" + (cptFiles / "two_locations.ags").string() + "#CPT02' " + si);
  EXPECT_EQ(run.Exit, 0) << run.Output;
  // The whole file is compared here: two points, written with three significant digits.
  EXPECT_EQ(ReadAll(folder / "precast_concrete_si.cpt"),
            " 2 2\r\n  2.00E-01  8.00E+02\r\n  4.00E-01  9.00E+02\r\n");

  // Saved before an import that fails, so the test can show the refused import leaves the CPT file
  // exactly as it was.
  const std::string before = ReadAll(folder / "precast_concrete_si.cpt");
  // The third line has a depth but no qc value, which the importer reports by line and column.
  std::ofstream(folder / "cut.csv") << "Depth (m),qc (MPa)\n0.1,1.0\n0.2\n";
  run = RunCorvexrun("--import-cpt " + (folder / "cut.csv").string() + " " + si);
  EXPECT_EQ(run.Exit, 2) << run.Output;
  EXPECT_NE(run.Output.find("Line 3: column 2 is missing"), std::string::npos) << run.Output;
  EXPECT_EQ(ReadAll(folder / "precast_concrete_si.cpt"), before);

  // An unknown option ends with status 64, apart from the 2 of a refused import.
  EXPECT_EQ(RunCorvexrun("--thin " + si).Exit, 64);
  fs::remove_all(folder);
}

}  // namespace
