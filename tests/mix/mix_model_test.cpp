// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mix/mix_model.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "mix/inputs.h"
#include "mix/math_error.h"
#include "support/named_case.h"

namespace nivalor::mix {
namespace {

using testing_support::PrintTo;

// Inputs as the sliders produce them from their positions.
TMixModel FromPositions(const int (&pos)[6]) {
  TMixModel m;
  for (const InputDescription& input : kInputs) {
    m.*input.field = ValueAt(input.scale, pos[static_cast<int>(input.id)]);
  }
  return m;
}

struct ExactCase {
  const char* name;
  int positions[6];  // Tmin, Tmax, overmin, overmax, pomin, pomax
  // p_min, p_max, dosierung, fo2_dosiergas, pinert_min, pinert_max, ead_min, ead_max
  double derived[8];
};

// Bit-exact results from an independent model of the 80-bit arithmetic
// (tests/mix/reference/recalculate_reference.py). The "pos_1_..." and later rows
// are slider positions where computing in plain doubles gives other bits.
const ExactCase kExactCases[] = {
    // Start values.
    {"pos_0_40_3_20_2_16",
     {0, 40, 3, 20, 2, 16},
     {0x1.0000000000000p+0, 0x1.4000000000000p+2, 0x1.7444444444444p+3, 0x1.59a2fd366d712p-2,
      0x1.b333333333333p+1, 0x1.0000000000000p+2, 0x1.084dc5abbf30ap+5, 0x1.451033d91d2a2p+5}},
    // Determinant zero up to rounding: no flow, step 4 still runs on the marker.
    {"pos_0_15_3_20_4_10",
     {0, 15, 3, 20, 4, 10},
     {0x1.0000000000000p+0, 0x1.4000000000000p+1, -0x1.0000000000000p+0, 0x1.c28f5c28f5c29p-3,
      0x1.8000000000000p+0, 0x0.0p+0, 0x1.1f984dc5abbf3p+3, -0x1.4000000000000p+3}},
    // Equal consumptions: flow equals consumption, pure O2, no steady state.
    {"pos_0_40_8_8_2_16",
     {0, 40, 8, 8, 2, 16},
     {0x1.0000000000000p+0, 0x1.4000000000000p+2, 0x1.999999999999ap-1, 0x1.0000000000000p+0,
      0x1.b333333333333p+1, 0x0.0p+0, 0x1.084dc5abbf30ap+5, -0x1.4000000000000p+3}},
    // Ambient pressure 0 at -10 m: no dosing-gas fraction.
    {"pos_0_m10_3_20_2_16",
     {0, -10, 3, 20, 2, 16},
     {0x1.0000000000000p+0, 0x0.0p+0, 0x1.3333333333333p-2, -0x1.0000000000000p+0,
      -0x1.999999999999ap+0, 0x0.0p+0, -0x1.e40cf6474a882p+4, -0x1.4000000000000p+3}},
    {"pos_10_10_3_20_4_10",
     {10, 10, 3, 20, 4, 10},
     {0x1.0000000000000p+1, 0x1.0000000000000p+1, 0x1.3555555555555p+2, 0x1.0fe3c070fe3c0p-1,
      0x1.0000000000000p+0, 0x1.999999999999bp+0, 0x1.5440cf6474a88p+1, 0x1.4819ec8e95105p+3}},
    // Negative flow far below vo2_max: the signed guard gives pinert_max 0.
    {"pos_0_60_2_8_4_10",
     {0, 60, 2, 8, 4, 10},
     {0x1.0000000000000p+0, 0x1.c000000000000p+2, -0x1.3333333333333p+0, -0x1.e700000000000p-57,
      0x1.8000000000000p+2, 0x0.0p+0, 0x1.07cc26e2d5dfap+6, -0x1.4000000000000p+3}},
    {"pos_0_10_8_30_4_10",
     {0, 10, 8, 30, 4, 10},
     {0x1.0000000000000p+0, 0x1.0000000000000p+1, 0x1.c000000000001p+3, 0x1.0ea0ea0ea0ea1p-1,
      0x1.0000000000000p+0, 0x1.3333333333333p+0, 0x1.5440cf6474a88p+1, 0x1.4c26e2d5df984p+2}},
    {"pos_1_30_6_24_4_16",
     {1, 30, 6, 24, 4, 16},
     {0x1.199999999999ap+0, 0x1.0000000000000p+2, 0x1.00cccccccccc9p+5, 0x1.a515885fb3708p-2,
      0x1.3333333333333p+1, 0x1.45d1745d1745dp+1, 0x1.4613716aefcc2p+4, 0x1.6388fc2b997b7p+4}},
    {"pos_1_24_6_27_4_13",
     {1, 24, 6, 27, 4, 13},
     {0x1.199999999999ap+0, 0x1.b333333333333p+1, 0x1.1fffffffffff8p+6, 0x1.8cccccccccccdp-2,
      0x1.0ccccccccccccp+1, 0x1.14f2094f2094fp+1, 0x1.0951033d91d29p+4, 0x1.16346ff1dc0f5p+4}},
    {"pos_9_45_8_23_4_13",
     {9, 45, 8, 23, 4, 13},
     {0x1.e666666666666p+0, 0x1.6000000000000p+2, 0x1.7511111111113p+5, 0x1.fee6ee400bb61p-3,
      0x1.0cccccccccccdp+2, 0x1.15e50d79435e5p+2, 0x1.5951033d91d2ap+5, 0x1.67b4f4e9ffa8bp+5}},
    {"pos_3_10_6_10_2_12",
     {3, 10, 6, 10, 2, 12},
     {0x1.4cccccccccccdp+0, 0x1.0000000000000p+1, 0x1.5bce90c5bce91p+0, 0x1.8da50918b0bb2p-1,
      0x1.999999999999ap-1, 0x1.b13b13b13b13ap+0, 0x1.033d91d2a207cp-3, 0x1.6d7de196cee4cp+3}},
    {"pos_1_38_2_29_3_15",
     {1, 38, 2, 29, 3, 15},
     {0x1.199999999999ap+0, 0x1.3333333333333p+2, 0x1.8c9249249248bp+5, 0x1.42d720e75bec9p-2,
      0x1.a666666666666p+1, 0x1.bed61bed61bedp+1, 0x1.fc5abbf309b8bp+4, 0x1.11828107f4376p+5}},
    {"pos_5_23_5_16_3_12",
     {5, 23, 5, 16, 3, 12},
     {0x1.8000000000000p+0, 0x1.a666666666666p+1, 0x1.782d82d82d82ep+2, 0x1.abcbbc3fe1074p-2,
      0x1.0ccccccccccccp+1, 0x1.51eb851eb851ep+1, 0x1.0951033d91d29p+4, 0x1.76aefcc26e2d5p+4}},
    {"pos_6_57_6_28_2_15",
     {6, 57, 6, 28, 2, 15},
     {0x1.999999999999ap+0, 0x1.acccccccccccdp+2, 0x1.41163807ba720p+4, 0x1.fa07e50ae1185p-3,
      0x1.4cccccccccccdp+2, 0x1.7733333333333p+2, 0x1.be951033d91d3p+5, 0x1.00d5df984dc5bp+6}},
    {"pos_5_15_6_25_3_12",
     {5, 15, 6, 25, 3, 12},
     {0x1.8000000000000p+0, 0x1.4000000000000p+1, 0x1.81d41d41d41d4p+2, 0x1.1042007c3d261p-1,
      0x1.4cccccccccccdp+0, 0x1.0000000000001p+1, 0x1.9d2a2067b23a6p+2, 0x1.ea2067b23a547p+3}},
};

class RecalculateExact : public testing::TestWithParam<ExactCase> {};

TEST_P(RecalculateExact, MatchesExtendedPrecisionReferenceBitForBit) {
  const ExactCase& c = GetParam();
  TMixModel m = FromPositions(c.positions);
  Recalculate(m);
  const double got[8] = {m.p_min,      m.p_max,      m.dosierung, m.fo2_dosiergas,
                         m.pinert_min, m.pinert_max, m.ead_min,   m.ead_max};
  static const char* const kNames[8] = {"p_min",      "p_max",      "dosierung", "fo2_dosiergas",
                                        "pinert_min", "pinert_max", "ead_min",   "ead_max"};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(got[i], c.derived[i]) << kNames[i] << ": got " << std::hexfloat << got[i];
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RecalculateExact, testing::ValuesIn(kExactCases),
                         testing_support::CaseName());

TEST(SetStartValues, GivesTheStartPlanAndOfTheDerivedFieldsOnlyThePressures) {
  TMixModel m;
  for (const ModelField& field : kModelFields) m.*field.field = 7.0;
  SetStartValues(m);
  const TMixModel expected{0.0, 40.0, 0.3, 2.0, 0.2, 1.6, 1.0, 5.0, 7.0, 7.0, 7.0, 7.0, 7.0, 7.0};
  EXPECT_EQ(0, std::memcmp(&m, &expected, sizeof m));
}

// The same cases in the units a diver reads, tying the reference to the plan.
TEST(Recalculate, ShowsTheKnownPlans) {
  TMixModel start;
  SetStartValues(start);
  Recalculate(start);
  EXPECT_NEAR(start.dosierung, 11.6333333333, 1e-9);
  EXPECT_NEAR(start.fo2_dosiergas, 0.337536, 1e-6);
  EXPECT_DOUBLE_EQ(start.pinert_min, 3.4);
  EXPECT_DOUBLE_EQ(start.pinert_max, 4.0);
  EXPECT_NEAR(start.ead_min, 33.038, 1e-3);
  EXPECT_NEAR(start.ead_max, 40.633, 1e-3);

  TMixModel no_flow = FromPositions({0, 15, 3, 20, 4, 10});
  Recalculate(no_flow);
  EXPECT_EQ(no_flow.dosierung, kNoSolution);
  EXPECT_DOUBLE_EQ(no_flow.fo2_dosiergas, 0.22);
  EXPECT_NEAR(no_flow.ead_min, 8.987, 1e-3);
  EXPECT_EQ(no_flow.ead_max, -10.0);

  TMixModel same_depth = FromPositions({10, 10, 3, 20, 4, 10});
  Recalculate(same_depth);
  EXPECT_NEAR(same_depth.dosierung, 4.83333333, 1e-8);
  EXPECT_NEAR(same_depth.fo2_dosiergas, 0.53103, 1e-5);
  EXPECT_NEAR(same_depth.ead_min, 2.658, 1e-3);
  EXPECT_NEAR(same_depth.ead_max, 10.253, 1e-3);

  TMixModel surface_zero = FromPositions({0, -10, 3, 20, 2, 16});
  Recalculate(surface_zero);
  EXPECT_EQ(surface_zero.fo2_dosiergas, kNoSolution);
  EXPECT_NEAR(surface_zero.ead_min, -30.253, 1e-3);
}

TEST(Recalculate, StartValuesSetAllEightFieldsTheWindowStartsFrom) {
  TMixModel m;
  m.dosierung = 7.0;  // derived fields other than the pressures are left alone
  SetStartValues(m);
  EXPECT_EQ(m.t_min, 0.0);
  EXPECT_EQ(m.t_max, 40.0);
  EXPECT_EQ(m.vo2_min, 0.3);
  EXPECT_EQ(m.vo2_max, 2.0);
  EXPECT_EQ(m.po2_min, 0.2);
  EXPECT_EQ(m.po2_max, 1.6);
  EXPECT_EQ(m.p_min, 1.0);
  EXPECT_EQ(m.p_max, 5.0);
  EXPECT_EQ(m.dosierung, 7.0);
}

TEST(Recalculate, ReadsOnlyTheInputs) {
  TMixModel fresh = FromPositions({1, 30, 6, 24, 4, 16});
  TMixModel stale = fresh;
  stale.p_min = stale.p_max = stale.dosierung = stale.fo2_dosiergas = 123.0;
  stale.pinert_min = stale.pinert_max = stale.ead_min = stale.ead_max = -5.0;
  Recalculate(fresh);
  Recalculate(stale);
  EXPECT_EQ(0, std::memcmp(&fresh, &stale, sizeof fresh));
}

struct GuardCase {
  const char* name;
  TMixModel inputs;
  bool has_flow;
  bool has_inert_max;
};

constexpr double kBelow = 0x1p-17;  // 7.6e-6, below the 1e-5 threshold
constexpr double kAbove = 0x1p-16;  // 1.5e-5, above it

// At the surface (p = 1) the determinant is po2_min - po2_max.
// There the flow comes out as vo2_max (2), which has no steady state.
// With t = 0, po2 0.5 / 1.5, vo2_min 1 and vo2_max 1 - e, the flow exceeds
// vo2_max by e / 2.
const GuardCase kGuardCases[] = {
    {"determinant_above_threshold", {0, 0, 0.5, 2, 1 + kAbove, 1}, true, false},
    {"determinant_below_threshold", {0, 0, 0.5, 2, 1 + kBelow, 1}, false, false},
    {"negative_determinant_above", {0, 0, 0.5, 2, 1 - kAbove, 1}, true, false},
    // Absolute test: a small negative determinant is no solution either.
    {"negative_determinant_below", {0, 0, 0.5, 2, 1 - kBelow, 1}, false, false},
    {"excess_1_5e_5", {0, 0, 1, 1 - 0.00003, 0.5, 1.5}, true, true},
    {"excess_just_below_1e_5", {0, 0, 1, 1 - 0.00002, 0.5, 1.5}, true, false},
    {"excess_5e_6", {0, 0, 1, 1 - 0.00001, 0.5, 1.5}, true, false},
};

class RecalculateGuards : public testing::TestWithParam<GuardCase> {};

TEST_P(RecalculateGuards, TakeTheirBranchAtTheThreshold) {
  TMixModel m = GetParam().inputs;
  Recalculate(m);
  EXPECT_EQ(m.dosierung != kNoSolution, GetParam().has_flow) << m.dosierung;
  EXPECT_EQ(m.pinert_max != 0.0, GetParam().has_inert_max) << m.pinert_max;
  EXPECT_TRUE(std::isfinite(m.ead_max));
}

INSTANTIATE_TEST_SUITE_P(Table, RecalculateGuards, testing::ValuesIn(kGuardCases),
                         testing_support::CaseName());

struct MathErrorCase {
  const char* name;
  TMixModel inputs;
  MathFault fault;
  Quantity quantity;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const MathErrorCase kMathErrorCases[] = {
    // p_max - po2_max exceeds the double range when stored.
    {"inert_pressure_overflows",
     {0, 1.7e308, 1, 1, 0, -1.7e308},
     MathFault::kOverflow,
     Quantity::kInertPressure},
    // The flow itself exceeds the double range.
    // A determinant of 2^-15 scales the flow up by 2^16.
    {"flow_overflows",
     {0, 0, 0, 1e304, 3, 3 - 0x1p-15},
     MathFault::kOverflow,
     Quantity::kDosingFlow},
    // Inputs that are no finite number never reach the plan, even where no
    // step would read them (no flow here, so vo2_max is never used).
    {"infinite_depth", {0, kInf, 1, 2, 0.2, 1.6}, MathFault::kInputNotFinite, Quantity::kInputs},
    {"nan_consumption", {0, 40, kNaN, 2, 0.2, 1.6}, MathFault::kInputNotFinite, Quantity::kInputs},
    {"infinite_consumption_without_flow",
     {0, 0, 0.3, kInf, 1.0, 1.0},
     MathFault::kInputNotFinite,
     Quantity::kInputs},
};

class RecalculateMathErrors : public testing::TestWithParam<MathErrorCase> {};

TEST_P(RecalculateMathErrors, ThrowInsteadOfStoringInfOrNaN) {
  TMixModel m = GetParam().inputs;
  try {
    Recalculate(m);
    FAIL() << "no error";
  } catch (const EMathError& e) {
    EXPECT_EQ(e.Fault(), GetParam().fault);
    EXPECT_EQ(e.Of(), GetParam().quantity);
  }
  const TMixModel inputs = GetParam().inputs;
  EXPECT_EQ(0, std::memcmp(&m, &inputs, sizeof m)) << "the model changed";
}

INSTANTIATE_TEST_SUITE_P(Table, RecalculateMathErrors, testing::ValuesIn(kMathErrorCases),
                         testing_support::CaseName());

TEST(Recalculate, IgnoresFlagsRaisedBeforeIt) {
  TMixModel m;
  SetStartValues(m);
  std::feraiseexcept(FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID);
  EXPECT_NO_THROW(Recalculate(m));
  EXPECT_EQ(m.dosierung, 0x1.7444444444444p+3);
}

}  // namespace
}  // namespace nivalor::mix
