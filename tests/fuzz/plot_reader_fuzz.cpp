// The plot-data reader on a fuzzed plot-data file. The input holds the project file of the
// run (before the first NUL byte) and the plot-data file (after it): the reader takes the
// method switches and the soil layers from the project, as after a run. The offshore methods
// are counted too, so that files of offshore runs are read in full.
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "project/message_layer.h"
#include "project/program_data.h"
#include "project/project_tables.h"
#include "results/plot_reader.h"
#include "word_mutator.h"

using namespace corvex;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace corvex::fuzz;
  const TwoFiles files = SplitAtNul(data, size);
  if (!files.hasSecond) return 0;
  const std::string projectPath = InFolder("run.cx6d");
  const std::string plotPath = InFolder("run.cx6p");
  std::remove(InFolder("run.cpt").c_str());
  WriteFile(projectPath, files.first);
  WriteFile(plotPath, files.second);

  TProjectTables tables;
  TMessageRecorder messages;
  TProgramData project = TProgramData::CreateFromFile(projectPath, false, tables, messages);
  project.OffshoreEdition = 1;
  corvex::TResultGraphs graphs;
  corvex::TGraphPlot cptGraph;
  corvex::ReadPlotFile(plotPath, true, graphs, project, tables, messages, {&cptGraph});
  return 0;
}
