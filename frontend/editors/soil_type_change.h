#pragma once
// What a layer keeps when its soil type changes. The layer's data table is rebuilt for the new
// type; values that both types hold are carried over at the top and at the bottom of the layer.
#include <string>
#include <vector>

namespace corvex {

class TProjectTables;

// Changes the soil type of layer `layer` (0-based row of D) to `newType` (1 sand, 2 clay,
// 3 silt). Kept: the effective unit weight and the two user-specified unit values always;
// friction angle, blow counts and Ko between sand and silt; the undrained shear strength
// between clay and silt. Everything else of the new type starts at its defaults. Setting the
// type a layer already has changes nothing.
void ChangeSoilType(TProjectTables& tables, int layer, int newType);

// Turns every silt layer of D into a sand layer (keeping what sand and silt share).
void ConvertSiltLayersToSand(TProjectTables& tables);

// The names of the entered values (non-zero at the top or the bottom) of layer `layer` that a
// change to `newType` would clear, in the order of the layer's table; empty when nothing is lost.
std::vector<std::string> ValuesClearedByTypeChange(TProjectTables& tables, int layer, int newType);

// The question asked before such a change, e.g. "Changing layer 3 from Sand to Clay clears its
// friction angle, blow counts, Ko and Nq. Continue?".
std::string TypeChangeQuestion(int layerNumber, int oldType, int newType,
                               const std::vector<std::string>& cleared);

}  // namespace corvex
