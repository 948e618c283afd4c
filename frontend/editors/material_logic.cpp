/*
 * Holds the pile-material window's rules apart from its widgets. Load copies the project's
 * material fields into a TMaterialChoices and clears the taper angle and section area when
 * Enabling reports them disabled. Store writes the choices back, derives the circular flag from
 * the pile type and keeps the taper only while FHWA is on. CalculatedArea computes the section
 * area from the project's diameters or takes the stored tip area.
 */
#include "editors/material_logic.h"

#include "project/domain_codes.h"
#include "project/program_data.h"

namespace corvex {

namespace {
constexpr int kSteelPipe = Code(TPileType::SteelPipe);
constexpr int kConcrete = Code(TPileType::PrecastConcrete);
constexpr int kHPile = Code(TPileType::HPile);
// The constant of the area formula as the program has always used it.
constexpr double kPi = 3.1416;
}  // namespace

TMaterialChoices TMaterialLogic::Load(const TProgramData& p) {
  TMaterialChoices c;
  c.PileType = p.PileType;
  c.CircularShape = p.Circular;
  c.AreaMode = p.AreaMode;
  c.TaperAngle = p.TaperAngle;
  c.Modulus = p.Modulus;
  c.SectionArea = p.SectionArea;
  const TMaterialEnabling e = Enabling(c, p);
  if (!e.Taper) c.TaperAngle = 0.0;
  if (!e.ConstantArea) c.SectionArea = 0.0;
  return c;
}

TMaterialEnabling TMaterialLogic::Enabling(const TMaterialChoices& c, const TProgramData& p) {
  TMaterialEnabling e;
  e.Taper = IsOn(p.Method(TDesignMethod::Fhwa)) && IsTaperedPile(c.PileType);
  e.ShapeChoice = c.PileType == kConcrete;
  e.ConstantArea = c.AreaMode == Code(TAreaMode::Constant);
  e.AreaTable = c.AreaMode == Code(TAreaMode::AlongPile);
  return e;
}

double TMaterialLogic::CalculatedArea(const TMaterialChoices& c, const TProgramData& p) {
  // H-piles and square or rectangular concrete piles take the stored tip area as it is.
  if (c.PileType == kHPile || (c.PileType == kConcrete && !c.CircularShape)) return p.TipArea;
  const double od = p.OuterDiameter;
  const double id = p.InnerDiameter;
  // Example: a steel pipe with an outer diameter of 24 and an inner diameter of 23 gives 3.1416 *
  // (576 - 529) / 4, about 36.91. Other round piles use the full disc.
  double area = c.PileType == kSteelPipe ? kPi * (od * od - id * id) / 4 : kPi * od * od / 4;
  if (IsSI(p.Units)) area /= 1000000;  // mm^2 to m^2
  return area;
}

bool TMaterialLogic::IsCircular(int pileType, bool circularShape) {
  if (pileType == kHPile) return false;
  if (pileType == kConcrete) return circularShape;
  return true;
}

void TMaterialLogic::Store(const TMaterialChoices& c, TProgramData& p) {
  p.PileType = c.PileType;
  p.Circular = IsCircular(c.PileType, c.CircularShape);
  // The taper is zeroed whenever FHWA is off, whatever the window held.
  p.TaperAngle = IsOn(p.Method(TDesignMethod::Fhwa)) ? c.TaperAngle : 0.0;
  p.Modulus = c.Modulus;
  p.AreaMode = c.AreaMode;
  p.SectionArea = c.SectionArea;
}

}  // namespace corvex
