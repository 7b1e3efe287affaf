// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The dive profile follows the dive as the check worked it out: the levels, the
// loop's stops, and the bailout from the worst moment with its gas switch.
#include "chart/dive_profile.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QRegularExpression>
#include <algorithm>

#include "chart/drawn_chart.h"
#include "mix/setup_check.h"
#include "support/number_styles.h"

namespace nivalor::chart {
namespace {

TEST(DiveProfile, FollowsTheLevelsTheStopsAndTheBailout) {
  mix::SetupInputs setup;
  setup.plan = mix::TMixModel{0, 40, 0.5, 1.5, 0.2, 1.6};
  setup.levels = {{40, 30}, {20, 10}};
  setup.deco_fo2 = 0.5;
  setup.deco_cylinder = 7;
  setup.deco_fill = 200;
  const mix::DiveResult dive = mix::CheckSetup(mix::Profiled(setup)).dive;
  ASSERT_FALSE(dive.deco.stops.empty());
  const ProfileContent profile = DiveProfile(dive, testing_support::kComma, texts::Texts());
  // Down to 40 m in 2 min, 30 min from leaving the surface; up to 20 m for the rest of 40.
  ASSERT_GE(profile.loop.size(), 5u);
  EXPECT_EQ(profile.loop[0], (ProfilePoint{0, 0}));
  EXPECT_EQ(profile.loop[1], (ProfilePoint{2, 40}));
  EXPECT_EQ(profile.loop[2], (ProfilePoint{30, 40}));
  EXPECT_EQ(profile.loop[3], (ProfilePoint{32, 20}));
  EXPECT_EQ(profile.loop[4], (ProfilePoint{40, 20}));
  EXPECT_EQ(profile.loop.back(), (ProfilePoint{dive.dive_minutes, 0}));
  ASSERT_EQ(profile.stops.size(), dive.deco.stops.size());
  for (std::size_t i = 0; i < profile.stops.size(); ++i) {
    const mix::DecoStop& stop = dive.deco.stops[i].stop;
    EXPECT_EQ(profile.stops[i].to, (ProfilePoint{stop.runtime, stop.depth}));
    EXPECT_EQ(profile.stops[i].to.runtime - profile.stops[i].from.runtime, stop.minutes);
    EXPECT_EQ(profile.stops[i].label, std::to_string(stop.minutes) + " min");
    // Named as the loop's where its label finds no room.
    EXPECT_EQ(profile.stops[i].spelled,
              "Loop " + mix::FormatFixed(stop.depth, 0, testing_support::kComma) +
                  " m: " + std::to_string(stop.minutes) + " min");
  }
  ASSERT_EQ(profile.bailout_stops.size(), dive.bailout.ascent.stops.size());
  for (std::size_t i = 0; i < profile.bailout_stops.size(); ++i) {
    const mix::DecoStop& stop = dive.bailout.ascent.stops[i];
    EXPECT_EQ(profile.bailout_stops[i].spelled,
              "Bailout " + mix::FormatFixed(stop.depth, 0, testing_support::kComma) +
                  " m: " + std::to_string(stop.minutes) + " min");
  }
  // The runtime only grows along each line, and both end at the surface.
  ASSERT_EQ(profile.bailouts.size(), 1u);
  for (const std::vector<ProfilePoint>* line : {&profile.loop, &profile.bailouts[0]}) {
    for (std::size_t i = 1; i < line->size(); ++i) {
      EXPECT_GE((*line)[i].runtime, (*line)[i - 1].runtime);
    }
    EXPECT_EQ(line->back().depth, 0);
  }
  // The bailout starts at the end of the deepest level, switches to EAN50 at 21 m.
  EXPECT_EQ(profile.bailouts[0].front(), (ProfilePoint{30, 40}));
  ASSERT_EQ(profile.gas_switches.size(), 1u);
  EXPECT_EQ(profile.gas_switches[0].depth, 21);
  EXPECT_GE(profile.runtime_end, dive.dive_minutes);
  EXPECT_GE(profile.depth_end, 40);
}

// A day of two dives: the second starts after the first and its interval at
// the surface, its stops and bailout shifted with it; a single dive's day is
// the dive's profile.
TEST(DiveProfile, ADayFollowsEachDiveAfterTheIntervalBefore) {
  mix::SetupInputs setup;
  setup.plan = mix::TMixModel{0, 30, 0.5, 1.5, 0.2, 1.6};
  setup.levels = {{30, 25}};
  setup.earlier_dives = {{{{30, 25}}, 45}};
  setup = mix::Profiled(setup);
  const mix::SetupResult result = mix::CheckSetup(setup);
  const ProfileContent day = DayProfile(setup, result, testing_support::kComma, texts::Texts());
  const mix::DiveResult& first = result.day.earlier[0];
  const double second = first.dive_minutes + 45;
  // Along the surface from the first dive's end to the second's start.
  const auto surfaced =
      std::find(day.loop.begin(), day.loop.end(), ProfilePoint{first.dive_minutes, 0});
  ASSERT_NE(surfaced, day.loop.end());
  EXPECT_EQ(*(surfaced + 1), (ProfilePoint{second, 0}));
  EXPECT_EQ(day.loop.back(), (ProfilePoint{second + result.dive.dive_minutes, 0}));
  ASSERT_EQ(day.bailouts.size(), 2u);
  EXPECT_EQ(day.bailouts[1].front(), (ProfilePoint{second + 25, 30}));
  // The second dive needs stops the first did not: they lie in its time.
  ASSERT_EQ(day.stops.size(), first.deco.stops.size() + result.dive.deco.stops.size());
  ASSERT_FALSE(result.dive.deco.stops.empty());
  EXPECT_EQ(day.stops.back().to.runtime, second + result.dive.deco.stops.back().stop.runtime);
  // Named after their dive where they find no room.
  EXPECT_TRUE(day.stops.back().spelled.starts_with("Tauchgang 2, Loop "));
  EXPECT_TRUE(day.bailout_stops.front().spelled.starts_with("Tauchgang 1, Bailout "));
  EXPECT_GE(day.runtime_end, second + result.dive.dive_minutes);

  setup.earlier_dives.clear();
  const mix::SetupResult alone = mix::CheckSetup(setup);
  const ProfileContent single = DayProfile(setup, alone, testing_support::kComma, texts::Texts());
  const ProfileContent dive = DiveProfile(alone.dive, testing_support::kComma, texts::Texts());
  EXPECT_EQ(single.loop, dive.loop);
  EXPECT_EQ(single.bailouts, dive.bailouts);
  EXPECT_EQ(single.runtime_end, dive.runtime_end);
}

// A long schedule in a small picture: every word stays inside the picture, and
// every stop and the gas switch is labelled in the plot or named in the note.
TEST(DiveProfile, EveryWordStaysInsideAndEveryStopIsLabelledOrNamed) {
  mix::SetupInputs setup;
  setup.fo2 = 0.32;
  setup.flow = 12;
  setup.plan = mix::TMixModel{0, 40, 0.5, 1.5, 0.2, 1.4};
  setup.levels = {{40, 30}};
  setup.bailout_fo2 = 0.21;
  setup.bailout_cylinder = 11;
  setup.bailout_fill = 200;
  setup.deco_fo2 = 0.5;
  setup.deco_cylinder = 7;
  setup.deco_fill = 200;
  const mix::DiveResult dive = mix::CheckSetup(mix::Profiled(setup)).dive;
  const ProfileContent profile = DiveProfile(dive, testing_support::kComma, texts::Texts());
  ASSERT_EQ(profile.gas_switches.size(), 1u);
  for (const QSize size : {QSize(720, 450), QSize(480, 300), QSize(360, 420)}) {
    SCOPED_TRACE(size.width());
    RecordingDevice device(size);
    {
      QPainter painter(&device);
      DrawProfile(painter, QRectF(QPointF(0, 0), size), profile);
    }
    QString words;
    for (const DrawnText& text : device.Recorded().texts) {
      EXPECT_TRUE(QRectF(QPointF(0, 0), size).adjusted(-1, -1, 1, 1).contains(text.box))
          << text.text.toStdString();
      words += text.text + u' ';
    }
    // The note wraps where it likes: compare without blanks.
    words.remove(QRegularExpression(QStringLiteral("\\s")));
    const auto shown = [&](const std::string& label, const std::string& spelled) {
      for (const DrawnText& text : device.Recorded().texts) {
        if (text.text == QString::fromStdString(label)) return true;
      }
      return words.contains(QString::fromStdString(spelled).remove(u' '));
    };
    for (const std::vector<ProfileStop>* stops : {&profile.stops, &profile.bailout_stops}) {
      for (const ProfileStop& stop : *stops) {
        EXPECT_TRUE(shown(stop.label, stop.spelled)) << stop.spelled;
      }
    }
    EXPECT_TRUE(shown(profile.switch_label, profile.switch_label + " 21 m"));
  }
}

}  // namespace
}  // namespace nivalor::chart
