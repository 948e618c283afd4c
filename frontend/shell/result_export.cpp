#include "shell/result_export.h"

#include <filesystem>

#include "project/in_out_error.h"
#include "results/result_csv.h"
#include "shell/project_session.h"

namespace corvex {

std::vector<std::string> ExportResultCsv(TProjectSession& session, const std::string& folder,
                                         std::string* tidyUp) {
  if (!session.ResultsLoaded())
    throw EInOutError("There are no results to export: run the analysis first.");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) throw EInOutError("The folder " + folder + " cannot be created: " + error.message());
  const std::string base = std::filesystem::path(session.FileName()).stem().string();
  return WriteResultCsvFiles(folder, base, session.Graphs(), tidyUp);
}

}  // namespace corvex
