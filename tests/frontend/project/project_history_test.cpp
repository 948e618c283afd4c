/*
 * Tests TProjectHistory, a bounded undo and redo list of project snapshots, and TakeSnapshot and
 * RestoreSnapshot, which capture a project with its tables and put them back.
 */
#include "project/project_history.h"

#include <gtest/gtest.h>

#include "project/program_data.h"
#include "project/project_tables.h"

using namespace corvex;

namespace {

// A snapshot made from project text alone, with an empty second member, is enough for the history,
// which only stores and compares them.
TProjectSnapshot State(const std::string& text) { return {text, ""}; }

}  // namespace

// Trace with a capacity of 3: a,b,c,d; two undos reach b; recording x drops c and d, leaving
// a,b,x. Adding y and z would make four steps, so a is dropped and b,x,y,z remain. Five undos stop
// at b, and redo gives x.
TEST(ProjectHistory, RecordsChangesOnlyAndForgetsTheRedoTailAndTheOldest) {
  TProjectHistory history(3);
  history.Reset(State("a"));
  EXPECT_FALSE(history.Record(State("a")));  // a commit without a change is no step
  for (const char* s : {"b", "c", "d"}) EXPECT_TRUE(history.Record(State(s)));
  EXPECT_EQ(history.Undo().ProjectText, "c");
  EXPECT_EQ(history.Undo().ProjectText, "b");
  EXPECT_TRUE(history.Record(State("x")));  // "c" and "d" can no longer be redone
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Size(), 3u);
  EXPECT_TRUE(history.Record(State("y")));
  EXPECT_TRUE(history.Record(State("z")));  // three steps: "a" is forgotten
  EXPECT_EQ(history.Size(), 4u);
  for (int i = 0; i < 5; ++i) history.Undo();
  EXPECT_EQ(history.Current().ProjectText, "b");
  EXPECT_EQ(history.Redo().ProjectText, "x");
}

// The first snapshot is taken in English units and the second after the switch to SI. Restoring
// either one sets units and values together, without converting, while FileName and WaveDepth,
// changed in between, keep their current values.
TEST(ProjectHistory, RestoreKeepsPathsAndResultsAndCrossesAUnitSwitch) {
  TProjectTables tables;
  TProgramData project = TProgramData::Create(tables);
  project.FileName = "/work/pile.cx6d";
  project.Title = "Pile A";
  project.OuterDiameter = 24.0;
  project.CptPoints = {{100.0, 10.0}};
  tables.D.Cell(soil_column::kBottomDepth, 0).SetFloat(50.0);
  const TProjectSnapshot english = TakeSnapshot(project, tables);

  project.SetUnits(2, tables);
  project.Title = "Pile B";
  project.WavePointCount = 7;
  project.WaveDepth[6] = 21.0;
  const TProjectSnapshot si = TakeSnapshot(project, tables);

  RestoreSnapshot(project, tables, english);
  EXPECT_EQ(project.Units, 1);
  EXPECT_EQ(project.Title, "Pile A");
  EXPECT_EQ(project.OuterDiameter, 24.0);
  EXPECT_EQ(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 50.0);
  ASSERT_EQ(project.CptPoints.size(), 1u);
  EXPECT_EQ(project.CptPoints[0].X, 100.0);
  EXPECT_EQ(project.FileName, "/work/pile.cx6d");
  EXPECT_EQ(project.WaveDepth[6], 21.0);
  EXPECT_EQ(TakeSnapshot(project, tables), english);

  RestoreSnapshot(project, tables, si);
  EXPECT_EQ(project.Units, 2);
  // 24 in × 25.4 = 609.6 mm, and 50 ft × 0.3048 = 15.24 m, the values the SI snapshot holds.
  EXPECT_NEAR(project.OuterDiameter, 609.6, 1e-9);
  EXPECT_NEAR(tables.D.Cell(soil_column::kBottomDepth, 0).AsFloat(), 15.24, 1e-9);
  EXPECT_EQ(TakeSnapshot(project, tables), si);
}
