// Projects whose report and plot-data files are kept as reference outputs: the examples and
// a fixed set of generated projects that together reach every method as the t-z method,
// both unit systems, tension, noncircular and tapered piles, extra t-z depths, area tables,
// plug modes, 1 to 500 increments and 0 to 1,000 CPT points.
//
// The generated projects come from a fixed seed with a generator of our own (the standard
// distributions differ between libraries), so the same list is produced everywhere.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace corvex::testing {

struct ReferenceProject {
  std::string name;     // file base name of the project and its reference outputs
  std::string project;  // the .cx6d text
  std::string cpt;      // the .cpt text ("0 0" for none)
};

// splitmix64: small, fast and the same on every platform.
class ReferenceRandom {
 public:
  explicit ReferenceRandom(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [low, high].
  double real(double low, double high) {
    return low + (high - low) * static_cast<double>(next() >> 11) * 0x1.0p-53;
  }
  int integer(int low, int high) { return low + static_cast<int>(next() % (high - low + 1)); }
  bool chance(int percent) { return integer(1, 100) <= percent; }

 private:
  uint64_t state_;
};

// A number written with `decimals` decimals, as a user types it.
inline std::string decimalText(double value, int decimals) {
  char buffer[64];
  auto [end, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  (void)ec;
  return std::string(buffer, end);
}

// What one generated project varies.
struct ProjectShape {
  bool si = false;
  int tzMethod = 4;     // 1..9, project switch order
  int increments = 40;  // wanted number of computation increments
  int cptPoints = 0;    // 0..1000
  int layers = 4;       // soil layers (two profile points each)
  int printInterval = 1;
  bool tension = false;
  int pileType = 1;  // 1 pipe, 2 timber, 3 precast, 5 uniform taper, 6 H, 7 monotube taper
  bool precastPerimeter = false;  // pile type 3 given by perimeter and tip area
  int extraDepths = 0;
  int areaMode = 0;  // 0 from the section, 1 constant, 2 table
  int plugMode = 0;
  int criticalDepthMode = 0;
  bool offshore = false;
  bool reducedCurves = false;
  bool drainedClay = false;
  bool enhancedEnd = false;
  bool zeroFriction = false;
  bool userValues = false;  // user unit skin friction and end bearing in the profile
};

inline ReferenceProject generatedProject(const std::string& name, const ProjectShape& s,
                                         uint64_t seed) {
  ReferenceRandom rnd(seed);
  const double lengthUnit = s.si ? 0.3048 : 1.0;   // m or ft
  const double stressUnit = s.si ? 0.04788 : 1.0;  // kPa or psf
  const double weightUnit = s.si ? 0.1571 : 1.0;   // kN/m3 or pcf
  const double diameterUnit = s.si ? 25.4 : 1.0;   // mm or in
  auto t = [](double v, int d = 2) { return decimalText(v, d); };

  const double depth = std::round((s.si ? 30.0 : 100.0) * rnd.real(0.6, 1.6) * 100.0) / 100.0;
  const double dz = depth / s.increments;
  const double stickUp = rnd.chance(40) ? rnd.real(0.5, 3.0) * lengthUnit : 0.0;
  const double length = depth * rnd.real(0.55, 0.8) + stickUp;
  const double od = rnd.real(12.0, 36.0) * diameterUnit;
  const double id = od - rnd.real(0.5, 1.5) * diameterUnit;
  const bool noncircular = s.pileType == 6 || (s.pileType == 3 && s.precastPerimeter);
  const double perimeter = noncircular ? rnd.real(50.0, 80.0) * diameterUnit : 0.0;
  const double tipArea = noncircular ? (s.si ? rnd.real(0.05, 0.15) : rnd.real(80.0, 200.0)) : 0.0;
  const double modulus = s.si ? 200000000.0 : 29000000.0;
  const double taper =
      (s.pileType == 5 || s.pileType == 7 || s.pileType == 2) ? rnd.real(0.3, 1.2) : 0.0;

  std::vector<int> methods(10, 0);
  for (int m = 1; m <= 9; ++m) methods[m] = rnd.chance(60) ? 1 : 0;
  methods[4] = rnd.chance(75) ? 1 : 0;
  if (s.tzMethod != 0 && rnd.chance(80)) methods[s.tzMethod] = 1;
  if (s.userValues) methods[5] = 1;

  std::string p = name + " generated reference project\r\nReference designer\r\nREF-" +
                  std::to_string(seed) + "\r\n";
  p += std::string(s.si ? "2 " : "1 ") + std::to_string(s.printInterval) + " " +
       std::to_string(2 * s.layers) + " \r\n";
  p += t(perimeter) + " " + t(tipArea, 4) + " " + t(od) + " " + t(s.pileType == 1 ? id : 0.0) +
       " " + t(modulus, 0) + " " + t(length) + " " + t(stickUp) + " \r\n";
  if (s.enhancedEnd) {
    p += t(length * 0.2) + " " + t(id - 0.5 * diameterUnit) + " \r\n";
  } else {
    p += "0 0 \r\n";
  }
  p += t(s.zeroFriction ? rnd.real(1.0, 6.0) * lengthUnit : 0.0) + " " +
       t(std::floor(dz * 10000.0) / 10000.0, 4) + " " + std::to_string(s.pileType) + " " +
       t(taper) + " " + std::to_string(s.tzMethod) + " " + (s.offshore ? "1" : "0") + " " +
       (s.reducedCurves ? "1" : "0") + " \r\n";
  for (int m = 1; m <= 9; ++m) p += std::to_string(methods[m]) + " ";
  p += "\r\n";
  const double constantArea = s.si ? rnd.real(0.01, 0.05) : rnd.real(15.0, 60.0);
  p += t(depth) + " " + t(s.areaMode == 1 ? constantArea : 0.0, 4) + " \r\n";

  double top = 0.0;
  for (int layer = 0; layer < s.layers; ++layer) {
    const double bottom =
        layer + 1 == s.layers ? depth : top + depth / s.layers * rnd.real(0.6, 1.3);
    const int soil = rnd.chance(10) ? 3 : rnd.integer(1, 2);
    const double weight = rnd.real(50.0, 70.0) * weightUnit;
    const double phi = rnd.real(26.0, 38.0);
    const double nq = rnd.real(10.0, 50.0);
    const double k = rnd.real(0.7, 1.2);
    const double su = rnd.real(500.0, 3000.0) * stressUnit;
    const double maxSide = rnd.chance(50) ? 0.0 : rnd.real(1000.0, 3000.0) * stressUnit;
    const double maxEnd = rnd.chance(50) ? 0.0 : rnd.real(50000.0, 250000.0) * stressUnit;
    const double qc = rnd.real(20000.0, 300000.0) * stressUnit;
    for (int end = 0; end < 2; ++end) {
      const double at = end == 0 ? top : bottom;
      const double blows = rnd.real(5.0, 50.0);
      const double user = s.userValues ? rnd.real(200.0, 2000.0) * stressUnit : 0.0;
      const double userEnd = s.userValues ? rnd.real(10000.0, 90000.0) * stressUnit : 0.0;
      const double sideFactor = rnd.chance(20) ? 0.8 : 1.0;
      if (soil == 2) {
        p += t(at) + " 2 0 " + t(weight) + " 0 0 \r\n";
        p += "0 0 " + t(su * (1.0 + 0.3 * end)) + " " + t(su * 0.5) + " " + t(rnd.real(1.0, 3.0)) +
             " " + t(rnd.real(10.0, 45.0)) + " " + t(qc * 0.3) + " " + t(user) + " " + t(userEnd) +
             " " + t(sideFactor) + " 1 \r\n";
      } else {
        p += t(at) + " " + std::to_string(soil) + " " + t(k) + " " + t(weight) + " " + t(phi) +
             " " + t(nq) + " \r\n";
        p += t(maxSide) + " " + t(maxEnd) + " 0 " + t(blows) + " 0 0 " + t(qc) + " " + t(user) +
             " " + t(userEnd) + " " + t(sideFactor) + " " + (rnd.chance(20) ? "0.9" : "1") +
             " \r\n";
      }
    }
    top = bottom;
  }
  if (s.extraDepths > 0) {
    p += "1 \r\n" + std::to_string(s.extraDepths) + " \r\n";
    for (int k = 1; k <= s.extraDepths; ++k)
      p += t((length - stickUp) * k / (s.extraDepths + 1)) + " \r\n";
  } else {
    p += "0 \r\n";
  }
  p += std::string(s.tension ? "1 " : "0 ") + t(s.tension ? rnd.real(0.6, 1.0) : 1.0) + " \r\n";
  p += std::string(s.drainedClay ? "1 " : "0 ") + std::to_string(s.plugMode) + " \r\n";
  if (s.areaMode == 2) {
    const int rows = rnd.integer(2, 6);
    p += std::to_string(rows) + " 2 \r\n";
    for (int r = 0; r < rows; ++r) {
      p += t(length * r / (rows - 1)) + " " + t(constantArea * rnd.real(0.8, 1.2), 4) + " \r\n";
    }
  } else {
    p += "0 " + std::to_string(s.areaMode) + " \r\n";
  }
  p += std::to_string(s.criticalDepthMode) + " " +
       t(s.criticalDepthMode == 2 ? depth * rnd.real(0.2, 0.5) : 0.0) + " \r\n";

  std::string cpt = "0 " + std::to_string(s.cptPoints) + " \r\n";
  for (int k = 1; k <= s.cptPoints; ++k) {
    const double at = depth * k / (s.cptPoints + 1);
    cpt += t(at, 4) + " " + t(rnd.real(20.0, 300.0) * (s.si ? 47.88 : 1.0)) + " \r\n";
  }
  return {name, p, cpt};
}

// The generated set. Sizes are chosen so that the stored outputs stay small: most projects
// have up to 60 increments, and the large ones print every tenth or twentieth row.
inline std::vector<ReferenceProject> generatedReferenceProjects() {
  std::vector<ReferenceProject> list;
  uint64_t seed = 1800;
  auto add = [&](const std::string& name, ProjectShape s) {
    list.push_back(generatedProject(name, s, ++seed));
  };
  // Every method as the t-z method, in both unit systems.
  for (int tz = 1; tz <= 9; ++tz) {
    for (bool si : {false, true}) {
      ProjectShape s;
      s.si = si;
      s.tzMethod = tz;
      s.offshore = tz >= 6 || tz % 2 == 0;
      s.increments = 10 + 7 * tz + (si ? 3 : 0);
      s.cptPoints = tz >= 6 ? 40 + 10 * tz : 0;
      s.layers = 2 + tz % 5;
      s.userValues = tz == 5 || (tz == 2 && si);
      s.printInterval = 1 + tz % 3;
      s.pileType = tz == 3 ? 3 : 1;
      s.plugMode = tz % 3;
      s.criticalDepthMode = (tz + (si ? 1 : 0)) % 3;
      s.reducedCurves = tz == 4 && si;
      add(std::string("tz") + std::to_string(tz) + (si ? "_si" : "_en"), s);
    }
  }
  // Loading, section and option variants.
  {
    ProjectShape s;
    s.tension = true;
    s.extraDepths = 3;
    s.increments = 30;
    add("tension_extra_en", s);
    s.si = true;
    s.tzMethod = 1;
    s.offshore = true;
    s.cptPoints = 25;
    add("tension_offshore_si", s);
  }
  {
    ProjectShape s;
    s.pileType = 6;
    s.increments = 25;
    s.areaMode = 1;
    add("hpile_noncircular_en", s);
    s.pileType = 3;
    s.precastPerimeter = true;
    s.si = true;
    s.tzMethod = 2;
    add("precast_square_si", s);
  }
  for (int type : {2, 5, 7}) {
    ProjectShape s;
    s.pileType = type;
    s.increments = 35;
    s.tzMethod = type == 5 ? 3 : 4;
    s.areaMode = 2;
    s.extraDepths = type == 7 ? 5 : 0;
    s.si = type == 5;
    add("taper_type" + std::to_string(type), s);
  }
  {
    ProjectShape s;
    s.enhancedEnd = true;
    s.zeroFriction = true;
    s.drainedClay = true;
    s.increments = 45;
    s.plugMode = 0;
    s.offshore = true;
    s.tzMethod = 7;
    s.cptPoints = 1000;
    add("enhanced_end_cpt1000", s);
  }
  {
    ProjectShape s;
    s.increments = 1;
    s.layers = 1;
    add("one_increment", s);
    s.increments = 2;
    s.si = true;
    s.tzMethod = 1;
    add("two_increments_si", s);
  }
  {
    ProjectShape s;
    s.increments = 100;
    s.printInterval = 5;
    s.offshore = true;
    s.tzMethod = 6;
    s.cptPoints = 200;
    s.layers = 8;
    add("increments100_offshore", s);
  }
  {
    ProjectShape s;
    s.increments = 250;
    s.printInterval = 10;
    s.si = true;
    s.layers = 12;
    s.offshore = true;
    s.tzMethod = 9;
    s.cptPoints = 600;
    s.extraDepths = 4;
    add("increments250_si", s);
  }
  {
    ProjectShape s;
    s.increments = 500;
    s.printInterval = 20;
    s.layers = 20;
    s.offshore = true;
    s.tzMethod = 8;
    s.cptPoints = 1000;
    s.tension = false;
    add("increments500_offshore", s);
    s.si = true;
    s.tzMethod = 3;
    s.offshore = false;
    s.cptPoints = 0;
    s.tension = true;
    add("increments500_tension_si", s);
  }
  return list;
}

}  // namespace corvex::testing
