#pragma once
// The field CPT files the reader tests share (written from the formats' published layouts).
#include <string>

#include "project/cpt_format.h"
#include "project_test_support.h"

namespace corvex {

inline std::string CptFixturePath(const std::string& name) {
  return std::string(CORVEX_SOURCE_DIR) + "/tests/frontend/project/cpt_files/" + name;
}

inline std::string CptFixture(const std::string& name) {
  return ReadCptSourceText(CptFixturePath(name));
}

}  // namespace corvex
