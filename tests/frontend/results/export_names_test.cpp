#include "results/export_names.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

TEST(ExportNames, ProjectThenTheQuantityOfTheGraph) {
  struct Case {
    const char* project;
    const char* caption;
    const char* extension;
    const char* expected;
  };
  const Case cases[] = {
      {"/jobs/steel_pipe_layered.cx6d", "Total Capacity vs Depth", "png",
       "steel_pipe_layered - Total Capacity.png"},
      {"/jobs/pier.cx6d", "Load Distribution", "svg", "pier - Load Distribution.svg"},
      {"/jobs/pier.cx6d", "Internally-Generated Q-w Curve", "pdf",
       "pier - Internally-Generated Q-w Curve.pdf"},
      {"", "Axial Load vs Settlement", "png", "Axial Load.png"},
      {"pier.v2.cx6d", "t/z: curves", "png", "pier.v2 - t-z- curves.png"},
      {"/jobs/pier.cx6d", "  ", "png", "pier - Graph.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GraphFileName(c.project, c.caption, c.extension), c.expected) << c.caption;
}

}  // namespace
}  // namespace corvex
