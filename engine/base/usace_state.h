// What the USACE method keeps over one analysis, held in the computation state: the
// critical depths of its sand end-bearing rule, the rule's held and saved stresses, and the
// mode-1 critical depth. The rule itself (UsaceEndBearing::sandNodes) and the routines
// that fill these values are in methods/usace.cpp.
#pragma once

namespace corvex {

// Depths below which the end bearing holds the stress, for loose, medium and dense sand.
struct UsaceCriticalDepths {
  double loose = 0.0;   // φ < 33
  double medium = 0.0;  // 33 ≤ φ < 36
  double dense = 0.0;   // φ ≥ 36
};

// The sand end-bearing rule with its held stress. The held stress starts at 0 with each
// pass of the end-bearing step; the saved stresses of medium and dense sand are kept for
// the whole analysis.
class UsaceEndBearing {
 public:
  void startPass() { held_ = 0.0; }

  struct Nodes {
    double top = 0.0;
    double bottom = 0.0;
  };

  // Unit end bearing at the two nodes of a sand increment with friction angle phi, top depth
  // penetration, effective stresses at its nodes, limited stress at its bottom node and
  // maximum unit bearing maxEndBearing (9999999 for none).
  Nodes sandNodes(const UsaceCriticalDepths& depths, double phi, double penetration,
                  double stressTop, double stressBottom, double limitedStressBottom,
                  double maxEndBearing);

  double held() const { return held_; }

 private:
  double held_ = 0.0;
  double savedMedium_ = 0.0;
  double savedDense_ = 0.0;
};

// What the USACE method keeps over one analysis: the end-bearing rule with its saved
// stresses, the last sand increment it saw (an increment at or above it starts a new pass
// of the end-bearing step) and the mode-1 critical depth that the method routine computed.
struct UsaceRunState {
  UsaceEndBearing endBearing;
  int lastSandIncrement = 0;
  bool stressCriticalDepthSet = false;
  double stressCriticalDepth = 0.0;
};

}  // namespace corvex
