// Writes the seeds that need a run of the engine, from the example projects:
//   <out>/project_cpt/<name>   the project file, a NUL byte, its CPT file
//   <out>/project_plot/<name>  the project file, a NUL byte, the plot-data file of its run
// Usage: fuzz_seed_maker <examples folder> <out folder>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "base/run_state.h"
#include "fuzz_support.h"
#include "run/run.h"

namespace fs = std::filesystem;
using namespace corvex::fuzz;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <examples folder> <out folder>\n", argv[0]);
    return 2;
  }
  const fs::path examples = fs::absolute(argv[1]);
  const fs::path out = fs::absolute(argv[2]);
  fs::create_directories(out / "project_cpt");
  fs::create_directories(out / "project_plot");
  int written = 0;
  for (const auto& entry : fs::directory_iterator(examples)) {
    if (entry.path().extension() != ".cx6d") continue;
    const std::string name = entry.path().stem().string();
    const std::string project = ReadFile(entry.path().string());
    fs::path cptPath = entry.path();
    cptPath.replace_extension(".cpt");
    const std::string cpt = ReadFile(cptPath.string());
    WriteFile((out / "project_cpt" / name).string(), project + '\0' + cpt);

    const std::string input = InFolder("run.cx6d");
    const std::string plot = InFolder("run.cx6p");
    WriteFile(input, project);
    WriteFile(InFolder("run.cpt"), cpt);
    WriteFile(InFolder("names.dat"), "2014.6.7\r\nSeeds\r\nSeeds\r\n1\r\n" + input + "\r\n" +
                                         InFolder("run.cx6o") + "\r\n" + plot + "\r\n" +
                                         InFolder("run.cpt") + "\r\n");
    auto state = std::make_unique<corvex::RunState>();
    std::istringstream typed;
    std::ostringstream shown;
    corvex::Console console{typed, shown};
    if (corvex::runAnalysis(*state, console) == corvex::kStatusCompleted) {
      WriteFile((out / "project_plot" / name).string(), project + '\0' + ReadFile(plot));
      ++written;
    }
  }
  std::printf("fuzz seeds: %d plot-data files from runs of the examples\n", written);
  return written > 0 ? 0 : 1;
}
