/*
 * Tests TDataEditLogic, the value logic of a numeric entry field. ExitCheck evaluates the text as
 * an expression, applies the limits and the integer rule, and reports through a TMessageRecorder.
 * SetNumber formats values for display and keeps the exact number. Units pick the name of the unit
 * shown in the label.
 */
#include "project/data_edit_logic.h"

#include <gtest/gtest.h>

#include "project/message_layer.h"

using namespace corvex;

namespace {

TEST(DataEditLogic, ExitCheckReplacesTheExpressionByItsValue) {
  TDataEditLogic field;
  TMessageRecorder messages;
  // A new field shows "0". A valid expression is replaced by its value without trailing zeros, and
  // no message is added.
  EXPECT_EQ(field.Text(), "0");
  field.SetText("2*12.5");
  EXPECT_TRUE(field.ExitCheck(messages));
  EXPECT_TRUE(field.Valid());
  EXPECT_EQ(field.Text(), "25");
  EXPECT_TRUE(messages.Entries.empty());
}

TEST(DataEditLogic, LimitBreachesSetTheLimitAndSayWhy) {
  TDataEditLogic field;
  field.SetMinVal(0.001);
  field.SetMaxVal(10);
  TMessageRecorder messages;
  field.SetText("20");
  // A breach sets the value to the broken limit and adds one Information message, so entering 20
  // with a maximum of 10 leaves 10.
  EXPECT_FALSE(field.ExitCheck(messages));
  EXPECT_FALSE(field.Valid());
  ASSERT_EQ(messages.Entries.size(), 1u);
  EXPECT_EQ(messages.Entries[0].Kind, TMessageKind::Information);
  EXPECT_EQ(messages.Entries[0].Text, "Entry must be less than or equal to 10");
  EXPECT_DOUBLE_EQ(field.Number(), 10.0);

  field.SetText("0");
  EXPECT_FALSE(field.ExitCheck(messages));
  EXPECT_EQ(messages.Entries[1].Text, "Entry must be greater than or equal to 0.001");
  EXPECT_EQ(field.Text(), "0.001");
}

TEST(DataEditLogic, IntegerOnlyMessages) {
  TDataEditLogic field;
  field.SetIntegerOnly(true);
  TMessageRecorder messages;
  field.SetText("2.5");
  // A number that is not whole ("2.5") and an expression that fails to evaluate ("2+") get
  // different messages. "5/2*2" evaluates to 5, so it passes.
  EXPECT_FALSE(field.ExitCheck(messages));
  field.SetText("2+");
  EXPECT_FALSE(field.ExitCheck(messages));
  field.SetText("5/2*2");
  EXPECT_TRUE(field.ExitCheck(messages));
  ASSERT_EQ(messages.Entries.size(), 2u);
  EXPECT_EQ(messages.Entries[0].Text, "Entry must be an integer.");
  EXPECT_EQ(messages.Entries[1].Text, "Entry must be a valid integer.");
  // Integer limits stay inside the 32-bit range.
  EXPECT_EQ(field.MaxVal(), 2147483647.0);
  EXPECT_EQ(field.MinVal(), -2147483648.0);
}

TEST(DataEditLogic, EvaluatorErrorIsShownAsItIs) {
  TDataEditLogic field;
  TMessageRecorder messages;
  field.SetText("abc");
  EXPECT_FALSE(field.ExitCheck(messages));
  EXPECT_EQ(messages.Entries.at(0).Text,
            "Entry could not be evaluated:\rinvalid character(s) in expression");
  EXPECT_EQ(field.Text(), "abc");
}

TEST(DataEditLogic, LimitsStayOrderedAndPullTheValueIn) {
  TDataEditLogic field;
  // Outside loading, SetNumber and a new limit pull the value inside the limits. While loading,
  // the value is stored as given, so -5 stays even with a minimum of 10.
  field.SetNumber(50);
  field.SetMaxVal(10);
  EXPECT_EQ(field.Text(), "10");
  field.SetMinVal(20);  // above the maximum: becomes the maximum
  EXPECT_EQ(field.MinVal(), 10.0);
  field.SetNumber(-5);
  EXPECT_EQ(field.Text(), "10");
  field.SetLoading(true);
  field.SetNumber(-5);
  EXPECT_EQ(field.Text(), "-5");
}

TEST(DataEditLogic, HexDisplay) {
  TDataEditLogic field;
  field.SetHex(true);
  // Hex display rounds to an integer, so 255.4 shows as 00FF. It pads to at least four digits
  // after "$" and grows beyond four when needed, as 12345 shows.
  field.SetNumber(255.4);
  EXPECT_EQ(field.Text(), "$00FF");
  field.SetNumber(74565);
  EXPECT_EQ(field.Text(), "$12345");
  EXPECT_DOUBLE_EQ(field.Number(), 74565.0);
}

TEST(DataEditLogic, LabelShowsTheUnitNameOfTheSystem) {
  TDataEditLogic field;
  field.SetCaption("2. Undrained Shear Strength");
  EXPECT_EQ(field.LabelText(), "2. Undrained Shear Strength");
  // The units string maps to a unit name for each system: units 1 shows lbs/ft^2 and 2 shows
  // kN/m^2. Values out of range are clamped into 1 to 3.
  field.SetUnitsString("F/L2^2");
  EXPECT_EQ(field.LabelText(), "2. Undrained Shear Strength (lbs/ft^2)");
  field.SetUnits(2);
  EXPECT_EQ(field.LabelText(), "2. Undrained Shear Strength (kN/m^2)");
  field.SetUnits(9);
  EXPECT_EQ(field.Units(), 3);
  field.SetUnits(0);
  EXPECT_EQ(field.Units(), 1);
}

// A computed or converted value shows ten significant digits without binary noise; the field
// still gives back the exact value until its text is edited.
TEST(DataEditLogic, ShowsTenDigitsAndKeepsTheExactValue) {
  TDataEditLogic field;
  const double converted = 0.017734803239999982;
  field.SetNumber(converted);
  EXPECT_EQ(field.Text(), "0.01773480324");
  EXPECT_EQ(field.Number(), converted);
  field.SetNumber(1.9455999999999989);
  EXPECT_EQ(field.Text(), "1.9456");
  EXPECT_EQ(field.Number(), 1.9455999999999989);
  field.SetText("1.9456");  // typed again by the user: the typed value counts
  field.SetText("2");
  EXPECT_EQ(field.Number(), 2.0);
  // The largest 32-bit integer keeps all ten of its digits, with no exponent form.
  field.SetNumber(2147483647);
  EXPECT_EQ(field.Text(), "2147483647");
}

}  // namespace
