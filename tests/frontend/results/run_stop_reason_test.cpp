// The reason quoted after a run that the engine did not complete, found in report texts laid out
// as the engine writes them.
#include "results/run_stop_reason.h"

#include <gtest/gtest.h>

namespace corvex {
namespace {

const char* kBanner = "     =====\n                 Corvex for Windows\n\n";

TEST(RunStopReason, ReasonsOfTheReport) {
  struct TCase {
    const char* Name;
    std::string Report;
    std::string Reason;
  };
  const TCase cases[] = {
      {"shallow profile",
       std::string(kBanner) + "\n\n          COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL "
                              "PROFILE   60.00 FT.\r\n"
                              "          IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE "
                              "DIAMETER      84.00 FT.\r\n",
       "COMPUTATION DOES NOT PROCEED BECAUSE THE DEEPEST SOIL PROFILE   60.00 FT.\r"
       "IS LESS THAN PILE EMBEDDED LENGTH PLUS TWO TIMES THE PILE DIAMETER      84.00 FT."},
      {"too many increments",
       std::string(kBanner) + "  INPUT ECHO\n\n\n YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\n"
                              " DEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE THE LENGTH OF \n"
                              " SEGMENT OR CONSULT HALVORN, INC. FOR CHANGING THE DEFAULT VALUE\n",
       "YOUR NUMBERS OF SEGMENT  501 IS LARGER THAN\rDEFAULT VALUE 500. YOU MIGHT WANT TO CHANGE "
       "THE LENGTH OF\r"
       "SEGMENT OR CONSULT HALVORN, INC. FOR CHANGING THE DEFAULT VALUE"},
      {"other failure, whole line",
       std::string(kBanner) + "\n     RUN ENDED: The CPT file \"/p/a.cpt\" cannot be opened.\n",
       "RUN ENDED: The CPT file \"/p/a.cpt\" cannot be opened."},
      {"no reason", std::string(kBanner), ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(RunStopReason(c.Report), c.Reason) << c.Name;
}

TEST(RunStopReason, Messages) {
  EXPECT_EQ(RunStopMessage(2, "RUN ENDED: The depth increment must be greater than zero.", true),
            "The analysis failed; no results were computed.\r\r"
            "RUN ENDED: The depth increment must be greater than zero.\r\rDo you want to see the "
            "report?");
  EXPECT_EQ(RunStopMessage(1, "", true),
            "The analysis stopped at its input checks; no results were computed.\rThe report gives "
            "no reason."
            "\r\rDo you want to see the report?");
  EXPECT_EQ(RunStopMessage(2, "", false),
            "The analysis failed; no results were computed.\rIt could not write its report.");
}

}  // namespace
}  // namespace corvex
