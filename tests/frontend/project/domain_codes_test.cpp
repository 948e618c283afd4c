// The integers of the coded project fields are those the project file and the engine hold.
#include "project/domain_codes.h"

#include <gtest/gtest.h>

using namespace corvex;

namespace {

TEST(DomainCodes, FileIntegers) {
  EXPECT_EQ(Code(TUnitSystem::English), 1);
  EXPECT_EQ(Code(TUnitSystem::SI), 2);
  EXPECT_EQ(Code(TPileType::SteelPipe), 1);
  EXPECT_EQ(Code(TPileType::HPile), 6);
  EXPECT_EQ(Code(TPileType::TaperedMonotube), 7);
  EXPECT_EQ(Code(TDesignMethod::Fhwa), 1);
  EXPECT_EQ(Code(TDesignMethod::Api), 4);
  EXPECT_EQ(Code(TDesignMethod::UserSpecified), 5);
  EXPECT_EQ(Code(TDesignMethod::Uwa), 9);
  EXPECT_EQ(Code(TLoading::Tension), 1);
  EXPECT_EQ(Code(TSoilType::Silt), 3);
  EXPECT_EQ(Code(TAreaMode::AlongPile), 2);
  EXPECT_EQ(Code(TCriticalDepthMode::UserSpecified), 2);
  EXPECT_EQ(kDesignMethodCount, 9);
}

TEST(DomainCodes, IntegersOutsideAFieldAreNoCode) {
  EXPECT_EQ(FromCode<TUnitSystem>(2), TUnitSystem::SI);
  EXPECT_FALSE(FromCode<TUnitSystem>(0));
  EXPECT_FALSE(FromCode<TUnitSystem>(3));
  EXPECT_EQ(FromCode<TPlugMode>(0), TPlugMode::Calculated);
  EXPECT_FALSE(FromCode<TPlugMode>(-1));
  EXPECT_FALSE(FromCode<TPileType>(8));
  EXPECT_FALSE(FromCode<TDesignMethod>(10));
  // A unit flag outside the field is neither system.
  EXPECT_FALSE(IsEnglish(3) || IsSI(3));
}

TEST(DomainCodes, TaperedPileTypes) {
  for (int type = 0; type <= 8; ++type) {
    const bool tapered = type == 2 || type == 4 || type == 5 || type == 7;
    EXPECT_EQ(IsTaperedPile(type), tapered) << type;
  }
}

}  // namespace
