#include "shell/project_session.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "project/domain_codes.h"
#include "project/offshore_switch.h"
#include "results/plot_reader.h"

namespace corvex {

TProjectSession::TProjectSession(TMessageLayer& messages)
    : messages_(messages),
      tables_(std::make_unique<TProjectTables>()),
      project_(TProgramData::Create(*tables_)) {
  SetOffshoreColumnsVisible(*tables_, false);
}

TProjectSession::~TProjectSession() { lifetime_.AnnounceEnd(); }

void TProjectSession::New() {
  project_ = TProgramData::Create(*tables_);
  SetOffshoreColumnsVisible(*tables_, false);
  SetModified(false);
  SetResultsLoaded(false);
  graphs_.ResetTitles();
}

void TProjectSession::Open(const std::string& path, bool currentFormat, bool readResults) {
  project_ = TProgramData::CreateFromFile(path, !currentFormat, *tables_, messages_);
  SetOffshoreColumnsVisible(*tables_, IsOn(project_.OffshoreEdition));
  SetModified(false);
  graphs_.ResetTitles();
  // The graphs may still hold another project's results; they count only when this
  // project's own plot-data file was read.
  if (readResults && std::filesystem::exists(SiblingPath(".cx6p")))
    ReadResults(false);
  else
    SetResultsLoaded(false);
}

void TProjectSession::Save() {
  const std::string tidyUp = project_.Save(*tables_);
  SetModified(false);
  // The project is saved; a leftover file or an unflushed folder is worth a word, not a failure.
  if (!tidyUp.empty()) messages_.Warning(tidyUp);
}

void TProjectSession::WriteWaveFile() { project_.WriteWaveFile(*tables_); }

bool TProjectSession::LoadRunResults() {
  if (!std::filesystem::exists(SiblingPath(".cx6p")) || !ReadResults(true)) return false;
  WriteWaveFile();
  return true;
}

bool TProjectSession::ReadRunResults(std::string plotText) {
  SetResultsLoaded(ReadPlotText(SiblingPath(".cx6p"), std::move(plotText), true, graphs_, project_,
                                *tables_, messages_));
  if (resultsLoaded_) MarkResultsCurrent();
  return resultsLoaded_;
}

void TProjectSession::SetResultsLoaded(bool loaded) {
  resultsLoaded_ = loaded;
  if (!loaded) currency_.Forget();
}

void TProjectSession::MarkResultsCurrent() {
  std::error_code error;
  const auto written = std::filesystem::last_write_time(SiblingPath(".cx6p"), error);
  const std::time_t when =
      error ? std::time(nullptr)
            : std::chrono::system_clock::to_time_t(
                  std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                      std::chrono::file_clock::to_sys(written)));
  currency_.MarkRun(TakeSnapshot(project_, *tables_), ClockTime(when));
}

std::string TProjectSession::ResultsOutOfDateText() {
  if (!resultsLoaded_ || !currency_.OutOfDate(TakeSnapshot(project_, *tables_))) return {};
  return currency_.OutOfDateText();
}

std::string TProjectSession::FileName() const { return project_.FileName; }

void TProjectSession::SetFileName(const std::string& path) { project_.FileName = path; }

std::string TProjectSession::SiblingPath(const std::string& extension) const {
  return ChangeFileExtension(project_.FileName, extension);
}

int TProjectSession::Units() const { return project_.Units; }

void TProjectSession::SetUnits(int system) { project_.SetUnits(system, *tables_); }

int TProjectSession::ExtraTZ() const { return project_.ExtraTZ; }

int TProjectSession::LoadingType() const { return project_.LoadingType; }

bool TProjectSession::Circular() const { return project_.Circular; }

TaperInput TProjectSession::TaperFacts() const { return TaperInputOf(project_); }

bool TProjectSession::Modified() const { return modified_ || tables_->Changed(); }

void TProjectSession::SetModified(bool modified) {
  modified_ = modified;
  // Clearing the flag also clears the change state of every table.
  if (!modified) tables_->ResetChanged();
}

bool TProjectSession::ReadResults(bool withMessages) {
  SetResultsLoaded(
      ReadPlotFile(SiblingPath(".cx6p"), withMessages, graphs_, project_, *tables_, messages_));
  if (resultsLoaded_) MarkResultsCurrent();
  return resultsLoaded_;
}

TGraphPlot& TProjectSession::Graph(TResultGraph which) {
  switch (which) {
    case TResultGraph::USkin:
      return graphs_.pltUSkin;
    case TResultGraph::Skin:
      return graphs_.pltSkin;
    case TResultGraph::Tip:
      return graphs_.pltTip;
    case TResultGraph::Total:
      return graphs_.pltTotal;
    case TResultGraph::Load:
      return graphs_.pltLoad;
    case TResultGraph::Combine:
      return graphs_.pltCombine;
    case TResultGraph::Axial:
      return graphs_.pltAxial;
    case TResultGraph::TZcurves:
      return graphs_.pltTZcurves;
    case TResultGraph::ExtraTZ:
      return graphs_.PltExtraTZ;
    case TResultGraph::Qw:
      return graphs_.PltQw;
  }
  return graphs_.pltSkin;
}

}  // namespace corvex
