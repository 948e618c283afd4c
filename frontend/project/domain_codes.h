#pragma once
// The coded fields of a project as enumerations. The project file, the CPT file and the
// engine keep the integers, so every enumerator carries the integer the files hold; the
// project data keeps the integers too, and code compares them through Code().
#include <cstdint>
#include <optional>

namespace corvex {

// The unit system of a project (Units).
enum class TUnitSystem : std::int32_t { English = 1, SI = 2 };

// Pile types (PileType).
enum class TPileType : std::int32_t {
  SteelPipe = 1,  // steel pipe pile or non-tapered portion of a monotube pile
  Timber = 2,
  PrecastConcrete = 3,
  StepTaper = 4,        // Raymond step-taper
  UniformTaper = 5,     // Raymond uniform taper
  HPile = 6,            // H-pile / steel pile
  TaperedMonotube = 7,  // tapered portion of a monotube pile
};

// Design methods, in the order of the method switches of the project file: the code of
// TransferMethod and the position (code - 1) in Methods.
enum class TDesignMethod : std::int32_t {
  Fhwa = 1,
  Usace = 2,
  RevisedLambda = 3,
  Api = 4,
  UserSpecified = 5,  // unit load transfers given by the user
  Ngi = 6,
  IcpMtd = 7,
  Fugro = 8,
  Uwa = 9,
};

// The first method code that only the offshore edition offers.
inline constexpr TDesignMethod kFirstOffshoreMethod = TDesignMethod::Ngi;

// The full name of a method, as the command-line summary, the study and the calculation report
// name it (the graphs' legends use their own short curve names); null for a code without one.
inline const char* DesignMethodName(TDesignMethod method) {
  switch (method) {
    case TDesignMethod::Fhwa:
      return "FHWA";
    case TDesignMethod::Usace:
      return "USACE";
    case TDesignMethod::RevisedLambda:
      return "Revised Lambda";
    case TDesignMethod::Api:
      return "API RP 2A";
    case TDesignMethod::UserSpecified:
      return "User-specified";
    case TDesignMethod::Ngi:
      return "NGI";
    case TDesignMethod::IcpMtd:
      return "ICP/MTD";
    case TDesignMethod::Fugro:
      return "Fugro";
    case TDesignMethod::Uwa:
      return "UWA";
  }
  return nullptr;
}

// LoadingType.
enum class TLoading : std::int32_t { Compression = 0, Tension = 1 };

// Soil type of a layer.
enum class TSoilType : std::int32_t { Sand = 1, Clay = 2, Silt = 3 };

// DrainedClay: the condition of clay layers.
enum class TClayCondition : std::int32_t { Undrained = 0, Drained = 1 };

// PlugMode.
enum class TPlugMode : std::int32_t {
  Calculated = 0,  // internal plug calculated by the program
  Plugged = 1,
  Unplugged = 2,
};

// AreaMode: where the cross-section area comes from.
enum class TAreaMode : std::int32_t {
  FromSection = 0,  // calculated from the pile section
  Constant = 1,     // SectionArea
  AlongPile = 2,    // the area table
};

// CriticalDepthMode: the critical depth of sand in the USACE method.
enum class TCriticalDepthMode : std::int32_t {
  Original = 0,         // 10 to 20 pile diameters by density
  EffectiveStress = 1,  // at an effective stress of 3,500 psf (185 kPa)
  UserSpecified = 2,    // CriticalDepth
};

// ReducedCurves: the unit values the t-z and q-w curves start from.
enum class TCurveFactors : std::int32_t { Unfactored = 0, Reduced = 1 };

// The on/off fields (ExtraTZ, OffshoreEdition, the entries of Methods).
enum class TSwitch : std::int32_t { Off = 0, On = 1 };

// The lowest and highest integer of each coded field.
template <class E>
struct TCodeRange;
template <>
struct TCodeRange<TUnitSystem> {
  static constexpr int First = 1, Last = 2;
};
template <>
struct TCodeRange<TPileType> {
  static constexpr int First = 1, Last = 7;
};
template <>
struct TCodeRange<TDesignMethod> {
  static constexpr int First = 1, Last = 9;
};
template <>
struct TCodeRange<TLoading> {
  static constexpr int First = 0, Last = 1;
};
template <>
struct TCodeRange<TSoilType> {
  static constexpr int First = 1, Last = 3;
};
template <>
struct TCodeRange<TClayCondition> {
  static constexpr int First = 0, Last = 1;
};
template <>
struct TCodeRange<TPlugMode> {
  static constexpr int First = 0, Last = 2;
};
template <>
struct TCodeRange<TAreaMode> {
  static constexpr int First = 0, Last = 2;
};
template <>
struct TCodeRange<TCriticalDepthMode> {
  static constexpr int First = 0, Last = 2;
};
template <>
struct TCodeRange<TCurveFactors> {
  static constexpr int First = 0, Last = 1;
};
template <>
struct TCodeRange<TSwitch> {
  static constexpr int First = 0, Last = 1;
};

// The number of design methods (entries of Methods).
inline constexpr int kDesignMethodCount = TCodeRange<TDesignMethod>::Last;

// The integer a file holds for the value.
template <class E>
constexpr std::int32_t Code(E value) {
  return static_cast<std::int32_t>(value);
}

// Whether the integer is a code of the field.
template <class E>
constexpr bool IsCode(int code) {
  return code >= TCodeRange<E>::First && code <= TCodeRange<E>::Last;
}

// The value of a code read from a file or a table; nothing for an integer outside the field.
template <class E>
constexpr std::optional<E> FromCode(int code) {
  if (!IsCode<E>(code)) return std::nullopt;
  return static_cast<E>(code);
}

// Comparisons of a stored integer with a code; an integer outside the field matches nothing.
constexpr bool IsEnglish(int units) { return units == Code(TUnitSystem::English); }
constexpr bool IsSI(int units) { return units == Code(TUnitSystem::SI); }
constexpr bool IsOn(int flag) { return flag == Code(TSwitch::On); }

// Pile types whose diameter narrows towards the tip: timber, Raymond step-taper, Raymond
// uniform taper and the tapered portion of a monotube pile. Only these take a taper angle.
constexpr bool IsTaperedPile(int pileType) {
  return pileType == Code(TPileType::Timber) || pileType == Code(TPileType::StepTaper) ||
         pileType == Code(TPileType::UniformTaper) || pileType == Code(TPileType::TaperedMonotube);
}

}  // namespace corvex
