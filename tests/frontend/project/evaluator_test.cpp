/*
 * Checks evaluator::Evaluate, which turns a field's text into a double, first against worked
 * values and then against the refusals it raises. Each refusal is an EAssignError whose text is
 * "Entry could not be evaluated:" followed by a carriage return and the reason.
 */
#include "project/evaluator.h"

#include <gtest/gtest.h>

#include "project/assign_error.h"

using namespace corvex;

namespace {

// One expression text paired with the value it must evaluate to.
struct TValueCase {
  const char* Text;
  double Expected;
};

TEST(Evaluator, ValuesOfExpressions) {
  // Several rows fix the grammar. "2^3^2" is 64, so ^ groups from the left as (2^3)^2; from the
  // right it would be 512. "-3!" is -6, so ! binds tighter than the sign. round sends halves to
  // the even digit: 2.5 gives 2 and 3.5 gives 4. "7.9%3.2" is 1 rather than 1.5, which matches
  // truncating both operands to 7%3. "1+1=2" is 1, so = is weaker than +.
  const TValueCase cases[] = {
      {"2*3+4", 10},
      {"2+3*4", 14},
      {"2^3^2", 64},
      {"(1+2)*3", 9},
      {"-5+2", -3},
      {"3*-2", -6},
      {"1e-3*2", 0.002},
      {"sqrt(16)+ln(e)", 5},
      {"round(2.5)", 2},
      {"round(3.5)", 4},
      {"7%3", 1},
      {"-7%3", -1},
      {"7.9%3.2", 1},
      {"2=2", 1},
      {"2=3", 0},
      {"0&5", 0},
      {"0|5", 1},
      {"1+1=2", 1},
      {"5!", 120},
      {"0!", 1},
      {"-3!", -6},
      {"$FF", 255},
      {"$ff+1", 256},
      {" 2 *\t12.5 ", 25},
      {"2--3", 5},
      {"--4", 4},
      {"10-2-3", 5},
      {"12/4/3", 1},
      {"int(-2.7)", -2},
      {"frac(2.75)", 0.75},
      {"floor(-2.5)+ceil(2.1)", 0},
      {"abs(-3)", 3},
      {"log(1000)", 3},
      {"2*(3+(4-1))", 12},
      {"e-1", 1.718281828459045},
      {"-pi+pi", 0},
      {"cosec(pi/2)", 1},
      {"-sqrt(4)", -2},
      {"sin(-pi/2)", -1},
      {"2^-1", 0.5},
      {"1e+2+1", 101},
      {"1.5E+1*2", 30},
  };
  // The tolerance is absolute, so every expected value here is small enough for 1e-12 to be a
  // meaningful bound.
  for (const auto& c : cases) EXPECT_NEAR(evaluator::Evaluate(c.Text), c.Expected, 1e-12) << c.Text;
  EXPECT_NEAR(evaluator::Evaluate("pi*0.6^2/4"), 3.14159265358979 * 0.36 / 4, 1e-12);
  EXPECT_NEAR(evaluator::Evaluate("tanh(1)"), 0.7615941559557649, 1e-15);
  EXPECT_NEAR(evaluator::Evaluate("arctanh(0.5)"), 0.5493061443340549, 1e-15);
}

struct TErrorCase {
  const char* Text;
  const char* Reason;
};

// Concatenates piece the given number of times; a count of zero or less returns an empty string.
std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

// Each limit is probed from both sides. 100 nested parentheses and 999 additions still evaluate,
// while 101 levels and 1001 additions are refused.
TEST(Evaluator, ErrorTexts) {
  // The longest texts a field takes (32,767 characters) once crashed or took minutes and
  // gigabytes; they are refused now, and what lies within the bounds still evaluates.
  const std::string bangs = "3" + Repeated("!", 32766);
  // Functions nest like parentheses, so 30000 sqrt calls go past the 100-level limit.
  const std::string nestedSqrt = Repeated("sqrt(", 30000) + "1" + Repeated(")", 30000);
  // Function names chained without parentheses still count as nesting levels.
  const std::string sqrtChain = Repeated("sqrt", 8000) + "1";
  const std::string manyOperators = "1" + Repeated("+1", 16383);
  // 2000 "(1)+" groups make 2000 additions, so the operation limit applies even though each group
  // is shallow.
  const std::string manyGroups = Repeated("(1)+", 2000) + "1";
  EXPECT_EQ(evaluator::Evaluate(Repeated("(", 100) + "2" + Repeated(")", 100)), 2.0);
  EXPECT_EQ(evaluator::Evaluate("1" + Repeated("+1", 999)), 1000.0);
  // "3!!" is (3!)! = 6! = 720, so factorials apply one after another from the left.
  EXPECT_EQ(evaluator::Evaluate("3!!"), 720.0);
  // Exactly 1E30 in magnitude is accepted; the -2E30 case below is refused.
  EXPECT_EQ(evaluator::Evaluate("-1E30"), -1e30);
  // 32766 is even, so the signs cancel in pairs and the result is +5 despite the length.
  EXPECT_EQ(evaluator::Evaluate(Repeated("-", 32766) + "5"), 5.0);  // pairs of signs cancel
  const std::string deeper = Repeated("(", 101) + "2" + Repeated(")", 101);
  const std::string longer = "1" + Repeated("+1", 1001);
  // Within one message, factorial chains count against nesting depth and repeated additions count
  // against the operation limit.
  const TErrorCase cases[] = {
      {bangs.c_str(), "the expression is nested more than 100 levels deep"},
      {nestedSqrt.c_str(), "the expression is nested more than 100 levels deep"},
      {deeper.c_str(), "the expression is nested more than 100 levels deep"},
      {sqrtChain.c_str(), "the expression is nested more than 100 levels deep"},
      {manyOperators.c_str(), "the expression has more than 1000 operations"},
      {longer.c_str(), "the expression has more than 1000 operations"},
      {manyGroups.c_str(), "the expression has more than 1000 operations"},
      {"1.7976931348e308", "the value is larger than 1E30 in magnitude"},
      {"-2E30", "the value is larger than 1E30 in magnitude"},
      {"", "entry cannot be blank"},
      {")(", "() (parentheses) do not match"},
      {"(2+3", "() (parentheses) do not match"},
      {"2+", "invalid expression"},
      {"2++3", "invalid character(s) in expression"},
      {"abc", "invalid character(s) in expression"},
      {"1,5", "invalid character(s) in expression"},
      {"$G1", "invalid use of $ (hex function)"},
      {"$", "invalid use of $ (hex function)"},
      {"2.5!", "! (factoral) applicable to integers only"},
      {"1/0", "division by zero"},
      {"5%0.5", "division by zero"},
      {"ln(0)", "logarithm of a non-positive number"},
      {"log(-1)", "logarithm of a non-positive number"},
      {"sqrt(-1)", "the result is not a finite number"},
      {"10^400", "the result is not a finite number"},
      {"200!", "the result is not a finite number"},
  };
  // Any case that returns a value instead of throwing is recorded as a failure, and the message
  // text is then compared in full.
  for (const auto& c : cases) {
    try {
      evaluator::Evaluate(c.Text);
      // Reached only when Evaluate returns normally.
      ADD_FAILURE() << c.Text << " gave a value";
    } catch (const EAssignError& error) {
      EXPECT_EQ(error.what(), std::string("Entry could not be evaluated:\r") + c.Reason) << c.Text;
    }
  }
}

}  // namespace
