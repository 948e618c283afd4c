// The input editors and views that the Data, Options and Computation menus open.
#pragma once

namespace corvex {

enum class TEditorKind {
  Title,
  ComputationMethods,
  PileMaterial,
  CircularPile,
  NoncircularPile,
  SoilLayers,
  CptData,
  ExtraTzDepths,
  ControlOptions,
  SoilProfileView,
};

}  // namespace corvex
