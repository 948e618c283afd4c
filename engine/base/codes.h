// The integer codes of the engine in one place: method codes in computation order and their
// switch positions in the project file, unit system, pile type, loading, plug mode, critical
// depth mode, section area mode and soil type. The values are those of the project file and
// of the plot-data file; they never change.
#pragma once

#include <cstdint>

namespace corvex {

// Method codes used inside the computation. The project file, the report's method lines
// and the plot-data file use the switch order instead (MethodSwitch, methodSwitchIndex).
enum MethodCode : int32_t {
  kMethodFhwa = 1,
  kMethodUsace = 2,
  kMethodLambda = 3,
  kMethodApi = 4,
  kMethodNgi = 5,
  kMethodIcpMtd = 6,
  kMethodFugro = 7,
  kMethodUwa = 8,
  kMethodUserSpecified = 9,  // "GENERAL METHOD"
};
inline constexpr int kMethodCodeCount = 9;

// Method positions in the project file's switch record (methodSwitch[1..9]); the t-z method
// is given in the same order.
enum MethodSwitch : int32_t {
  kSwitchFhwa = 1,
  kSwitchUsace = 2,
  kSwitchLambda = 3,
  kSwitchApi = 4,
  kSwitchUserSpecified = 5,
  kSwitchNgi = 6,
  kSwitchIcpMtd = 7,
  kSwitchFugro = 8,
  kSwitchUwa = 9,
};

// Switch position of an internal method code (0 outside 1..9).
constexpr int methodSwitchIndex(int methodCode) {
  constexpr int kSwitchOfCode[kMethodCodeCount + 1] = {
      0,          kSwitchFhwa,   kSwitchUsace, kSwitchLambda, kSwitchApi,
      kSwitchNgi, kSwitchIcpMtd, kSwitchFugro, kSwitchUwa,    kSwitchUserSpecified};
  return (methodCode >= 1 && methodCode <= kMethodCodeCount) ? kSwitchOfCode[methodCode] : 0;
}

// Unit system: 1 English; every other value is run as SI (the plot-data file writes 2).
inline constexpr int32_t kUnitsEnglish = 1;
inline constexpr int32_t kUnitsSi = 2;

enum PileType : int32_t {
  kPileSteelPipe = 1,  // or the non-tapered portion of a monotube pile
  kPileTimber = 2,
  kPilePrecastConcrete = 3,
  kPileStepTaper = 4,
  kPileUniformTaper = 5,
  kPileHSection = 6,       // H-pile or other steel section
  kPileMonotubeTaper = 7,  // tapered portion of a monotube pile
};

// Loading: 1 tension; every other value is compression.
inline constexpr int32_t kLoadingTension = 1;

// Plug mode of an open-ended pile.
enum PlugMode : int32_t {
  kPlugComputed = 0,
  kPlugPlugged = 1,
  kPlugUnplugged = 2,
};

// How the critical depth of the stresses is set.
enum CriticalDepthMode : int32_t {
  kCriticalDepthByDensity = 0,  // by the density of the sand
  kCriticalDepthAtStress = 1,   // where the stress reaches 3,500 psf
  kCriticalDepthUser = 2,       // the depth the user gives
};

// Cross-section area of the pile for the axial stiffness and the self weight.
enum AreaMode : int32_t {
  kAreaFromDiameters = 0,
  kAreaConstant = 1,    // one area given
  kAreaAlongDepth = 2,  // a table of areas against distance from the head
};

// Soil types, held and compared as reals.
inline constexpr double kSoilSand = 1.0;
inline constexpr double kSoilClay = 2.0;
inline constexpr double kSoilSilt = 3.0;

}  // namespace corvex
