#pragma once
// The result tables of the session's last read results written as CSV files beside each
// other: "<project>-capacity.csv", "<project>-load-distribution.csv", ... (see
// results/result_csv.h). Used by File > Export Results (CSV) and by corvexrun --csv.

#include <string>
#include <vector>

namespace corvex {

class TProjectSession;

// Writes the files into `folder`, creating it when missing; the project file's name without
// its extension names the files. Returns the paths written. Raises EInOutError
// when the session holds no complete results or a file cannot be written; what could not be
// tidied up after the files were written goes to `tidyUp`.
std::vector<std::string> ExportResultCsv(TProjectSession& session, const std::string& folder,
                                         std::string* tidyUp = nullptr);

}  // namespace corvex
