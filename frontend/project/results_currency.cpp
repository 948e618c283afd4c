/*
 * Keeps the project state and the time of the last run. OutOfDate compares a later state with that
 * record only while one is known. Forget clears the record.
 */
#include "project/results_currency.h"

#include <cstdio>

namespace corvex {

void TResultsCurrency::MarkRun(TProjectSnapshot project, std::string runTime) {
  ofRun_ = std::move(project);
  runTime_ = std::move(runTime);
  known_ = true;
}

void TResultsCurrency::Forget() {
  known_ = false;
  ofRun_ = {};
  runTime_.clear();
}

bool TResultsCurrency::OutOfDate(const TProjectSnapshot& now) const {
  return known_ && !(now == ofRun_);
}

std::string TResultsCurrency::OutOfDateText() const {
  return "results of the run at " + runTime_ + "; the project has changed since";
}

std::string ClockTime(std::time_t moment) {
  std::tm local{};
  localtime_r(&moment, &local);
  char text[8];
  // The remainders keep each field two digits wide, so "HH:MM" always fits the eight-byte buffer.
  std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour % 24, local.tm_min % 60);
  return text;
}

}  // namespace corvex
