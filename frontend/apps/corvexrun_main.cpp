// corvexrun: runs the analysis of one saved project without any window, for batch work and
// scripts. It uses the same run routine as the main window, prints the engine's run status
// and the ultimate capacity at the pile tip of each computed method, and, with --report,
// the report file; with --csv DIR it writes the result tables as CSV files into DIR. The exit
// status is 0 only when the engine completed the run (and the CSV files, when asked for, were
// written). A project that fails the project check is not run (exit status 2); --check only
// checks it, one line per finding, and exits with 1 when there is an error, else 0. --study
// runs the pile-size study of the project for the candidates of a CSV file and prints its
// table as CSV.
// --import-cpt writes the project's CPT file from a field CPT file instead of running.
// --pdf FILE writes the calculation report of a completed run as a PDF file; with the study
// options as well, the report carries the study's table and design chart.
#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "project/atomic_file.h"
#include "project/cpt_project_import.h"
#include "project/domain_codes.h"
#include "project/message_layer.h"
#include "project/number_format.h"
#include "project/program_data.h"
#include "project/project_check.h"
#include "results/run_stop_reason.h"
#include "shell/analysis_run.h"
#include "shell/calculation_report_command.h"
#include "shell/project_session.h"
#include "shell/result_export.h"
#include "shell/tip_capacity_summary.h"
#include "study/design_basis.h"
#include "study/study_command.h"

namespace {

constexpr int kExitUsage = 64;
constexpr int kExitNotRun = 3;
constexpr int kExitCsvFailed = 4;
constexpr int kExitPdfFailed = 5;
constexpr int kExitCheckFailed = 1;
constexpr int kExitRefused = 2;
constexpr int kExitResultsUnread = 2;

constexpr const char* kUsage =
    "usage: corvexrun [--check | --report] [--csv DIR] PROJECT.cx6d\n"
    "       corvexrun [--report] [--csv DIR] --pdf FILE [--paper A4|Letter]\n"
    "                 [--study STUDY.csv --load LOAD (--fs FS | --factors FACTORS.csv |\n"
    "                 --basis NAME)] PROJECT.cx6d\n"
    "       corvexrun --import-cpt SOURCE[#LOCATION] [--thin] [--columns D,Q] [--units L,S]\n"
    "                 PROJECT.cx6d\n"
    "       corvexrun --study STUDY.csv --load LOAD (--fs FS | --factors FACTORS.csv |\n"
    "                 --basis NAME) PROJECT.cx6d\n"
    "       corvexrun --basis list\n"
    "       corvexrun --help\n"
    "Runs the analysis of a saved project (with its .cpt file when there is one beside it),\n"
    "prints the run status and the ultimate capacity at the pile tip of each method, and\n"
    "writes the GRLWEAP input file beside the project after a completed run.\n"
    "  --check   check the project and print its errors and warnings, without running it\n"
    "  --report  also print the report file\n"
    "  --csv DIR write the result tables of a completed run as CSV files into DIR\n"
    "  --pdf FILE\n"
    "            write the calculation report of a completed run as a PDF file: title block,\n"
    "            summary, inputs, elevation, graphs and the methods' capacity tables (the\n"
    "            engineer, checker, revision and date come from the .cx6t file beside the\n"
    "            project); with --study, the report also holds the study's table and design\n"
    "            chart, and its summary the settlement at LOAD (the table is not printed)\n"
    "  --paper A4|Letter\n"
    "            the paper of the PDF (default: the setting of the desktop program, else\n"
    "            what the locale uses)\n"
    "  --import-cpt SOURCE[#LOCATION]\n"
    "            write the project's .cpt file, in the project's units, from a GEF, AGS4, AGS3\n"
    "            or CSV file of CPT readings (#LOCATION picks an AGS4 sounding by its LOCA_ID,\n"
    "            an AGS3 one by its HOLE_ID)\n"
    "  --thin    with --import-cpt: keep every k-th point and the last of a sounding longer\n"
    "            than the 1000 points the analysis takes\n"
    "  --columns DEPTH,QC\n"
    "            with --import-cpt: the depth and cone resistance columns of a text file whose\n"
    "            header does not name them (column numbers from 1)\n"
    "  --units LENGTH,STRESS\n"
    "            with --import-cpt: their units when the header gives none (as m,MPa)\n"
    "  --study STUDY.csv --load LOAD (--fs FS | --factors FACTORS.csv | --basis NAME)\n"
    "            pile-size study: one run per candidate section of STUDY.csv (a header row,\n"
    "            then label,outside diameter,inside diameter, or label,perimeter,tip area, in\n"
    "            the project's units) on a temporary copy of the project; prints as CSV per\n"
    "            candidate and method the required penetration (from which the design\n"
    "            resistance stays at or above LOAD down to the pile length), where it is first\n"
    "            reached and where it falls short between, the ultimate skin friction, end\n"
    "            bearing and capacity there, the design resistance and the pile weight (exit\n"
    "            status 1 when a candidate could not be run, 2 when the study was refused).\n"
    "            The design resistance is ultimate / FS with --fs; shaft factor x skin\n"
    "            friction + base factor x end bearing with --factors (a header row, then\n"
    "            method,shaft factor,base factor per row, methods named as in the tip-capacity\n"
    "            summary, case ignored); or from a preset with --basis\n"
    "  --basis list\n"
    "            print the presets of design bases with their values and sources (check them\n"
    "            against the code edition in force for the project)\n"
    "  --help    print this text\n"
    "Exit status: 0 completed (with --check: no error), 1 stopped at the input checks (with\n"
    "--check: an error found), 2 failed, refused by the project check, or the results of a\n"
    "completed run could not be read (with\n"
    "--import-cpt: the CPT file refused, the .cpt left as it was), 3 not run, 4 CSV files not\n"
    "written, 5 PDF not written, 64 usage.\n";

const char* statusText(int32_t status) {
  switch (status) {
    case 0:
      return "completed";
    case 1:
      return "stopped at the input checks";
    default:
      return "failed";
  }
}

// The whole text of a file, or nothing when it cannot be opened.
std::optional<std::string> fileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

// The tip capacities come from the loaded results when the results could be read, else
// from the plot-data file's text (a file the result graphs refuse may still have its method
// blocks).
void printTipCapacities(const corvex::TAnalysisPaths& paths,
                        const std::optional<std::string>& plotText,
                        const corvex::TResultGraphs* loadedResults) {
  std::ifstream project(paths.ProjectFile, std::ios::binary);
  corvex::TProjectMethods methods;
  const bool haveMethods = corvex::ReadProjectMethods(project, methods);
  corvex::TTipCapacitySummary summary;
  const bool haveCapacities =
      haveMethods && plotText &&
      (loadedResults != nullptr ? corvex::TipCapacitiesFromResults(*loadedResults, methods, summary)
                                : corvex::ReadTipCapacities(*plotText, methods, summary));
  if (!haveCapacities || summary.Capacities.empty()) {
    std::cout << "No capacities in the plot-data file.\n";
    return;
  }
  const bool english = corvex::IsEnglish(summary.UnitSystem);
  std::cout << "Ultimate capacity at the pile tip:\n";
  for (const auto& tip : summary.Capacities) {
    std::string name = tip.Method;
    name.resize(16, ' ');
    std::cout << "  " << name << corvex::FormatFixed(tip.Ultimate, 1) << (english ? " kip" : " kN")
              << " at a penetration of " << corvex::FormatFixed(tip.Penetration, 2)
              << (english ? " ft" : " m") << "\n";
  }
}

// A message text with its "\r" line breaks as the console's line breaks.
std::string printable(std::string text) {
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

// Messages that the main window shows in message boxes go to the error stream here. While
// held they wait, so that reading the results ahead of the summary keeps them after it.
class TConsoleMessages : public corvex::TMessageLayer {
 public:
  void ShowMessage(const std::string& text) override { print(text); }
  void Information(const std::string& text) override { print(text); }
  void Warning(const std::string& text) override { print(text); }
  // Nothing is asked of a batch run: a question is answered No.
  corvex::TMessageAnswer Confirm(const std::string& text) override {
    print(text);
    return corvex::TMessageAnswer::No;
  }
  void Hold() { held_ = true; }
  void Release() {
    held_ = false;
    for (const std::string& text : waiting_) print(text);
    waiting_.clear();
  }

 private:
  void print(std::string text) {
    if (held_) {
      waiting_.push_back(std::move(text));
      return;
    }
    for (char& c : text) {
      if (c == '\r') c = '\n';
    }
    std::cerr << "corvexrun: " << text << "\n";
  }
  bool held_ = false;
  std::vector<std::string> waiting_;
};

// After a completed run the main window reads the results and writes the GRLWEAP input file
// beside the project; a batch run does the same through the same project session, with the
// plot-data file's text that was read once for both, and writes the CSV tables from the same
// results when a folder is given. The results are read first, so that the tip summary takes its
// capacities from them; what the read and the writing have to say comes after the summary.
// The calculation report is written last, from the same results. The exit status: 0,
// kExitResultsUnread when the plot-data file could not be read, or the one of the CSV files or
// the PDF that could not be written.
struct TReportRequest {
  std::string PdfFile;
  corvex::TReportPaper Paper = corvex::TReportPaper::A4;
  const corvex::TStudyReportPart* Study = nullptr;  // a study to report with the run
};

int writeRunResults(const corvex::TAnalysisPaths& paths, const std::string& csvFolder,
                    const TReportRequest& pdf, std::optional<std::string> plotText) {
  TConsoleMessages messages;
  messages.Hold();
  corvex::TProjectSession session(messages);
  session.Open(paths.ProjectFile, true, /*readResults=*/false);
  bool loaded = false;
  std::optional<std::string> readError;
  const bool havePlotText = plotText.has_value();
  try {
    // The results take the text over; a summary without them reads the file again.
    loaded = havePlotText && session.ReadRunResults(std::move(*plotText));
  } catch (const std::exception& error) {
    readError = error.what();
  }
  if (havePlotText && !loaded) plotText = fileText(paths.PlotFile);
  printTipCapacities(paths, plotText, loaded ? &session.Graphs() : nullptr);
  messages.Release();
  if (!loaded) {
    std::cout << "No GRLWEAP input file: the results could not be read.\n";
    std::cerr << "corvexrun: the plot-data file " << paths.PlotFile << " could not be read"
              << (readError      ? ": " + *readError
                  : havePlotText ? "."
                                 : ": it cannot be opened.")
              << "\n";
    return kExitResultsUnread;
  }
  try {
    session.WriteWaveFile();
    std::cout << "GRLWEAP input file: " << session.SiblingPath(".gwi") << "\n";
  } catch (const std::exception& error) {
    std::cerr << "corvexrun: the GRLWEAP input file could not be written: " << error.what() << "\n";
  }
  if (!csvFolder.empty()) {
    try {
      std::string tidyUp;
      for (const std::string& path : corvex::ExportResultCsv(session, csvFolder, &tidyUp))
        std::cout << "CSV file: " << path << "\n";
      if (!tidyUp.empty()) std::cerr << "corvexrun: " << tidyUp << "\n";
    } catch (const std::exception& error) {
      std::cerr << "corvexrun: the CSV files could not be written: " << error.what() << "\n";
      return kExitCsvFailed;
    }
  }
  if (pdf.PdfFile.empty()) return 0;
  if (!loaded) {
    std::cerr << "corvexrun: no calculation report: the results could not be read.\n";
    return kExitPdfFailed;
  }
  QString reason;
  std::vector<corvex::TReportExtraSection> extra;
  std::optional<double> designLoad;
  if (pdf.Study && pdf.Study->Section) {
    extra.push_back(*pdf.Study->Section);
    designLoad = pdf.Study->DesignLoad;
  }
  const corvex::TCalculationReport report =
      corvex::GatherCalculationReport(session, 0, std::move(extra), designLoad);
  if (!corvex::WriteCalculationReportPdf(report, QString::fromStdString(pdf.PdfFile), pdf.Paper,
                                         &reason)) {
    std::cerr << "corvexrun: the calculation report could not be written: " << reason.toStdString()
              << "\n";
    return kExitPdfFailed;
  }
  std::cout << "Calculation report: " << pdf.PdfFile << "\n";
  return 0;
}

}  // namespace

int runCommand(int argc, char** argv) {
  bool showReport = false;
  bool checkOnly = false;
  bool thinCpt = false;
  std::string cptSource;
  corvex::TCsvColumnChoice cptColumns;
  bool cptColumnsGiven = false;
  std::string projectFile;
  std::string csvFolder;
  TReportRequest pdf;
  std::string paperText;
  corvex::TStudyCommand study;
  bool studyGiven = false, loadGiven = false;
  int basisGiven = 0;  // how many of --fs, --factors and --basis
  for (int k = 1; k < argc; ++k) {
    const std::string argument = argv[k];
    const bool valueFollows = k + 1 < argc;
    if (argument == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (argument == "--study" && valueFollows) {
      study.CandidateFile = argv[++k];
      studyGiven = true;
    } else if (argument == "--load" && valueFollows) {
      study.LoadText = argv[++k];
      loadGiven = true;
    } else if (argument == "--fs" && valueFollows) {
      study.FactorText = argv[++k];
      ++basisGiven;
    } else if (argument == "--factors" && valueFollows) {
      study.FactorsFile = argv[++k];
      ++basisGiven;
    } else if (argument == "--basis" && valueFollows) {
      study.BasisName = argv[++k];
      ++basisGiven;
    } else if (argument == "--report") {
      showReport = true;
    } else if (argument == "--import-cpt" && k + 1 < argc && cptSource.empty()) {
      cptSource = argv[++k];
    } else if (argument == "--thin") {
      thinCpt = true;
    } else if ((argument == "--columns" || argument == "--units") && valueFollows) {
      std::string error;
      const std::string value = argv[++k];
      if (!(argument == "--columns" ? corvex::ParseCptColumnsOption(value, cptColumns, error)
                                    : corvex::ParseCptUnitsOption(value, cptColumns, error))) {
        std::cerr << "corvexrun: " << error << "\n";
        return kExitUsage;
      }
      cptColumnsGiven = true;
    } else if (argument == "--check") {
      checkOnly = true;
    } else if (argument == "--csv" && k + 1 < argc && csvFolder.empty()) {
      csvFolder = argv[++k];
    } else if (argument == "--pdf" && valueFollows && pdf.PdfFile.empty()) {
      pdf.PdfFile = argv[++k];
    } else if (argument == "--paper" && valueFollows && paperText.empty()) {
      paperText = argv[++k];
    } else if (projectFile.empty() && !argument.starts_with("--")) {
      projectFile = argument;
    } else {
      projectFile.clear();
      break;
    }
  }
  if (study.BasisName == "list" && argc == 3) {
    std::cout << corvex::BasisPresetListText();
    return 0;
  }
  const bool studyOptions = studyGiven || loadGiven || basisGiven > 0;
  // The report's pages are laid out by the toolkit's painter, which needs a GUI application;
  // the offscreen platform serves it without any desktop.
  std::optional<QGuiApplication> gui;
  if (!pdf.PdfFile.empty()) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    gui.emplace(argc, argv);
    pdf.Paper = corvex::ReportPaperSetting();
  }
  const bool paperRefused =
      !paperText.empty() &&
      (pdf.PdfFile.empty() ||
       !corvex::ParseReportPaper(QString::fromStdString(paperText), pdf.Paper));
  if (projectFile.empty() || paperRefused ||
      (!pdf.PdfFile.empty() && (checkOnly || !cptSource.empty())) ||
      ((thinCpt || cptColumnsGiven) && cptSource.empty()) ||
      (studyOptions &&
       (!studyGiven || !loadGiven || basisGiven != 1 || checkOnly || !cptSource.empty() ||
        (pdf.PdfFile.empty() && (showReport || !csvFolder.empty()))))) {
    std::cerr << kUsage;
    return kExitUsage;
  }
  std::error_code examined;
  if (!std::filesystem::is_regular_file(projectFile, examined)) {
    if (examined && examined != std::errc::no_such_file_or_directory) {
      std::cerr << "corvexrun: the project file " << projectFile
                << " cannot be examined: " << examined.message() << ".\n";
      return kExitRefused;
    }
    std::cerr << "corvexrun: the project file " << projectFile << " does not exist.\n";
    return kExitNotRun;
  }
  const std::string recovered = corvex::RecoverInterruptedSave(
      {projectFile, corvex::ChangeFileExtension(projectFile, ".cpt")});
  if (!recovered.empty()) std::cerr << "corvexrun: " << recovered << "\n";

  if (!cptSource.empty()) {
    const corvex::TCptProjectImport imported =
        corvex::ImportCptIntoProject(cptSource, projectFile, thinCpt, cptColumns);
    std::cout << imported.Report;
    if (!imported.Message.empty()) std::cerr << "corvexrun: " << imported.Message << "\n";
    return imported.ExitCode;
  }
  // With a report the study runs first and its table goes into the report, not on the output;
  // a study that is refused writes no report.
  corvex::TStudyReportPart studyReport;
  int studyStatus = 0;
  if (studyOptions) {
    study.ProjectFile = projectFile;
    study.ProgramFolder = corvex::ProgramFolder();
    if (pdf.PdfFile.empty()) return corvex::RunStudyCommand(study, std::cout, std::cerr);
    std::ostringstream table;
    studyStatus = corvex::RunStudyCommand(study, table, std::cerr, &studyReport);
    if (!studyReport.Section) return studyStatus;
    pdf.Study = &studyReport;
  }

  const std::vector<corvex::TCheckFinding> findings = corvex::CheckProjectFile(projectFile);
  if (checkOnly) {
    std::cout << corvex::FindingLines(findings);
    return corvex::HasErrors(findings) ? kExitCheckFailed : 0;
  }
  std::cerr << corvex::FindingLines(findings);
  if (corvex::HasErrors(findings)) return kExitRefused;

  corvex::TAnalysisRun run(corvex::ProgramFolder());
  const corvex::TAnalysisResult result = run.Run(projectFile);
  std::cout.flush();
  if (result.Outcome != corvex::TRunOutcome::EngineCalled) {
    std::cerr << "corvexrun: " << printable(result.Message) << "\n";
    return kExitNotRun;
  }

  std::cout << "\nRun status: " << result.EngineStatus << " (" << statusText(result.EngineStatus)
            << ")\n";
  if (result.EngineStatus != 0)
    std::cout << printable(corvex::RunStopReasonOfFile(result.Paths.ReportFile)) << "\n";
  if (showReport) {
    std::ifstream report(result.Paths.ReportFile, std::ios::binary);
    std::cout << "\n----- " << result.Paths.ReportFile << " -----\n" << report.rdbuf() << "\n";
  }
  // A run that did not complete has no capacities to show: its reason (on the console and at
  // the end of the report) stays the last word.
  if (result.EngineStatus != 0) return result.EngineStatus == 1 ? 1 : 2;
  std::cout << "\n";
  // The plot-data file is read once, into the results, which the summary then draws on.
  const int written =
      writeRunResults(result.Paths, csvFolder, pdf, fileText(result.Paths.PlotFile));
  return written != 0 ? written : studyStatus;
}

// A path that cannot be examined (a name too long, a folder without search permission, a loop
// of symbolic links) or any other failure ends with its reason on one line, never an abort.
int main(int argc, char** argv) {
  try {
    return runCommand(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "corvexrun: " << error.what() << "\n";
    return kExitRefused;
  }
}
