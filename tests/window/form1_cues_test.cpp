// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QColor>
#include <QHelpEvent>
#include <QLocale>
#include <QPalette>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dark_palette.h"
#include "form1_fixture.h"
#include "look/cue_colours.h"
#include "window/form1_inputs.h"

namespace nivalor::window {
namespace {

const QColor kWarning(192, 0, 0);
const QColor kNotice(160, 80, 0);

using look::Contrast;

// A tooltip as running text, its line breaks read as blanks.
QString Flat(const QString& text) { return QString(text).replace(u'\n', u' '); }

class Form1Cues : public Form1Test {
 protected:
  void SetUp() override { Activate(); }

  static QColor TextColour(const LineEditor& editor) {
    return editor.Widget()->palette().color(QPalette::Text);
  }
  static QColor TextColour(const Label& label) {
    return label.Widget()->palette().color(QPalette::WindowText);
  }
  // The tooltip as the user gets it: by resting the pointer on the field.
  template <class Field>
  static QString TooltipOf(const Field& field) {
    QWidget* widget = field.Widget();
    const QPoint middle = widget->rect().center();
    QHelpEvent asked(QEvent::ToolTip, middle, widget->mapToGlobal(middle));
    QApplication::sendEvent(widget, &asked);
    QToolTip::hideText();
    return widget->toolTip();
  }
  // The description as assistive tools read it: while they listen.
  template <class Field>
  static QString DescriptionOf(const Field& field) {
    QAccessible::setActive(true);
    const QString described = field.Widget()->accessibleDescription();
    QAccessible::setActive(false);
    return described;
  }
  template <class Field>
  static bool Warned(const Field& field) {
    return TextColour(field) == kWarning;
  }
  template <class Field>
  static bool Noticed(const Field& field) {
    return TextColour(field) == kNotice;
  }

  // Depth 0 to 15 m, pO2 0,4 to 1,0 bar, consumption 0,3 to 2,0 l/min: the
  // limits admit no constant flow.
  void MoveToAPlanWithoutSolution() {
    for (int i = 0; i < 25; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
    for (int i = 0; i < 2; ++i) QTest::keyClick(form.pomin.Widget(), Qt::Key_Right);
    for (int i = 0; i < 3; ++i) QTest::keyClick(form.pomax.Widget(), Qt::Key_PageDown);
    ASSERT_EQ(form.Model().t_max, 15.0);
    ASSERT_EQ(form.Model().po2_min, 0.4);
    ASSERT_EQ(form.Model().po2_max, 1.0);
  }

  // Moves an input to `value` as a user does: types it as the bound on the side it
  // moves to, then takes the slider to that end.
  void SetTo(mix::InputId id, const char* value) {
    const InputControls& controls = ControlsOf(id);
    const double now = form.Model().*mix::kInputs[static_cast<std::size_t>(id)].field;
    const double wanted = QLocale(QLocale::German).toDouble(QString::fromUtf8(value));
    const bool up = wanted >= now;
    TypeOver(form.*(up ? controls.upper.member : controls.lower.member), value);
    QTest::keyClick((form.*controls.slider.member).Widget(), up ? Qt::Key_End : Qt::Key_Home);
    ASSERT_EQ(form.Model().*mix::kInputs[static_cast<std::size_t>(id)].field, wanted) << value;
  }
};

// The start plan pins its loop to 1,6 bar at 40 m: its gas, breathed straight there,
// is above the ceiling, and so is the loop with a rich gas and a high flow.
TEST_F(Form1Cues, TheStartPlanIsWarnedForItsGasAndItsTolerances) {
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(Warned(form.Label12));   // the deepest point is below the gas's MOD
  EXPECT_TRUE(Noticed(form.Label20));  // the loop is leaner than air at 2,0 l/min
  EXPECT_FALSE(Warned(form.Label18));
  EXPECT_FALSE(Noticed(form.Label18));
  // The reasons, warnings first; then what the plan gives, the plans that mend it among it.
  const QString flow = Flat(TooltipOf(form.Edit13));
  EXPECT_TRUE(
      flow.startsWith("Sauerstoffvergiftung innerhalb der Toleranzen: Mit reichem Gas "
                      "(+1,0 Prozentpunkte) und hohem Fluss (+5,0 %) läge der pO2 im "
                      "Loop bei 40,0 m und 0,3 l/min bei 1,66 bar"))
      << flow.toStdString();
  const qsizetype workload = flow.indexOf("Wenig Reserve beim Verbrauch");
  const qsizetype corners = flow.indexOf("pO2 im Loop an den Ecken der Planung:");
  EXPECT_GT(workload, 0);
  EXPECT_GT(corners, workload);
  EXPECT_TRUE(flow.contains("bei 40,0 m und 0,3 l/min: 1,60 bar")) << flow.toStdString();
  EXPECT_TRUE(flow.contains("Spülsicher (min. O2-Verbrauch 0): 31,0 % O2, 16,9 l/min"));
  EXPECT_TRUE(
      flow.contains("Praktische Planung (±1,0 Prozentpunkte, ±5,0 %): 31,0 % O2, 16,9 l/min"))
      << flow.toStdString();
  const QString gas = Flat(TooltipOf(form.Edit14));
  EXPECT_TRUE(
      gas.contains("Das Dosiergas selbst hat bei 40,0 m mit seiner Analysetoleranz (+1,0 "
                   "Prozentpunkte) einen pO2 von 1,74 bar, über der Höchstgrenze von 1,6 bar; "
                   "seine MOD ist 37,4 m, mit der Toleranz nur 36,0 m."))
      << gas.toStdString();
  EXPECT_TRUE(Flat(TooltipOf(form.Label12)).contains("seine MOD ist 37,4 m"));
  const QString ead_max = TooltipOf(form.Label20);
  EXPECT_TRUE(ead_max.startsWith("Beim max. O2-Verbrauch hat der Loop nur 20,0 % O2"))
      << ead_max.toStdString();
  // Colour is never the only carrier: the reasons are read out too.
  const QString described = DescriptionOf(form.Edit14);
  EXPECT_TRUE(described.startsWith("Ergebnis: der O2-Anteil des Dosiergases in Prozent. "))
      << described.toStdString();
  EXPECT_TRUE(described.contains("Sauerstoffvergiftung")) << described.toStdString();
  EXPECT_TRUE(DescriptionOf(form.Label20).contains("weniger als Luft"))
      << DescriptionOf(form.Label20).toStdString();
}

// Each check's cue where the diver looks: the field, its colour, and its words in the
// tooltip and in what assistive tools read.
struct CueCase {
  const char* name;
  std::vector<std::pair<mix::InputId, const char*>> inputs;
  const char* field;  // the object name of the control that carries the cue
  CueLevel level;
  const char* words;
};

class Form1CueCases : public Form1Cues, public ::testing::WithParamInterface<CueCase> {};

TEST_P(Form1CueCases, MarkTheirFieldWithTheirWords) {
  for (const auto& [input, value] : GetParam().inputs) SetTo(input, value);
  QWidget* field = form.findChild<QWidget*>(GetParam().field);
  ASSERT_NE(field, nullptr);
  const bool editor = qobject_cast<QLineEdit*>(field) != nullptr;
  EXPECT_EQ(field->palette().color(editor ? QPalette::Text : QPalette::WindowText),
            controls::CueColour(GetParam().level));
  const QPoint middle = field->rect().center();
  QHelpEvent asked(QEvent::ToolTip, middle, field->mapToGlobal(middle));
  QApplication::sendEvent(field, &asked);
  QToolTip::hideText();
  EXPECT_TRUE(Flat(field->toolTip()).contains(GetParam().words)) << field->toolTip().toStdString();
  QAccessible::setActive(true);
  EXPECT_TRUE(field->accessibleDescription().contains(GetParam().words))
      << field->accessibleDescription().toStdString();
  QAccessible::setActive(false);
}

using mix::InputId;
INSTANTIATE_TEST_SUITE_P(
    Table, Form1CueCases,
    ::testing::Values(
        CueCase{"consumption_range_empty",
                {{InputId::kVo2Min, "1"}, {InputId::kVo2Max, "1"}},
                "Label14",
                CueLevel::kWarning,
                "Der min. und der max. O2-Verbrauch sind gleich (1,0 l/min)"},
        CueCase{"consumption_range_empty_on_the_plan",
                {{InputId::kVo2Min, "1"}, {InputId::kVo2Max, "1"}},
                "Edit13",
                CueLevel::kWarning,
                "Die angezeigten Werte sind keine Planung"},
        CueCase{"hypoxic_within_tolerance",
                {{InputId::kTMax, "20"}, {InputId::kVo2Max, "2,5"}},
                "Edit13",
                CueLevel::kWarning,
                "Hypoxie innerhalb der Toleranzen: Mit magerem Gas (−1,0 Prozentpunkte) und "
                "geringem Fluss (−5,0 %) läge der pO2 im Loop an der Oberfläche"},
        CueCase{"gas_density_above_limit",
                {{InputId::kTMax, "55"},
                 {InputId::kPo2Max, "1,4"},
                 {InputId::kVo2Min, "0,5"},
                 {InputId::kVo2Max, "1,2"}},
                "Label12",
                CueLevel::kWarning,
                "über der Grenze von 6,2 g/l"},
        CueCase{"gas_density_above_recommended",
                {{InputId::kPo2Max, "1,4"}},
                "Label12",
                CueLevel::kNotice,
                "Gasdichte im Loop bei 40,0 m:"},
        CueCase{"small_workload_margin",
                {{InputId::kTMax, "20"}, {InputId::kPo2Max, "1,2"}},
                "Edit13",
                CueLevel::kNotice,
                "Wenig Reserve beim Verbrauch: An der Oberfläche wird der Loop ab einem "
                "O2-Verbrauch von"}),
    [](const ::testing::TestParamInfo<CueCase>& info) { return std::string(info.param.name); });

TEST_F(Form1Cues, TheEadResultsSayWhatTheyAre) {
  EXPECT_EQ(TooltipOf(form.Label18),
            "EAD min: die äquivalente Lufttiefe an der max. Einsatztiefe\n"
            "von 40,0 m beim geringsten O2-Verbrauch (0,3 l/min).");
  EXPECT_TRUE(TooltipOf(form.Label20)
                  .endsWith("EAD max: die äquivalente Lufttiefe an der max. Einsatztiefe\n"
                            "von 40,0 m beim höchsten O2-Verbrauch (2,0 l/min)."));
  for (int i = 0; i < 10; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_TRUE(TooltipOf(form.Label18).contains("von 30,0 m"));
}

// A step composes no words that nobody reads; they are there once asked for, and
// at every step while assistive tools listen.
TEST_F(Form1Cues, TheReasonsAreComposedWhenSomeoneCanTakeThemIn) {
  const QString before = form.Label18.Widget()->toolTip();
  for (int i = 0; i < 10; ++i) QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_EQ(form.Label18.Widget()->toolTip(), before) << "composed with nobody asking";
  EXPECT_TRUE(Flat(TooltipOf(form.Label18)).contains("von 30,0 m"));

  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  QAccessible::setActive(true);
  EXPECT_TRUE(form.Label18.Widget()->accessibleDescription().contains("von 29,0 m"));
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Left);
  EXPECT_TRUE(form.Label18.Widget()->accessibleDescription().contains("von 28,0 m"));
  EXPECT_TRUE(form.Label18.Widget()->toolTip().contains("von 28,0 m"));
  QAccessible::setActive(false);
}

// Every cue reads against the background of every field it marks (white result
// fields and the window under the labels), in the light palette and in a dark one;
// a palette changed while the window is open recolours the cues that show.
TEST_F(Form1Cues, CueColoursContrastAtLeastFourAndAHalfToOneInLightAndDarkPalettes) {
  const QPalette light = QApplication::palette();
  for (const QPalette& palette : {light, tools::DarkPalette()}) {
    QApplication::setPalette(palette);
    const QColor field = form.Edit13.Widget()->palette().color(QPalette::Base);
    const QColor window = form.Label20.Widget()->palette().color(QPalette::Window);
    SCOPED_TRACE(field.name().toStdString() + " " + window.name().toStdString());
    for (const CueLevel level : {CueLevel::kWarning, CueLevel::kNotice, CueLevel::kHandTyped}) {
      for (const QColor& background : {field, window}) {
        const QColor colour = controls::CueColour(level, background);
        EXPECT_GE(Contrast(colour, background), 4.5) << colour.name().toStdString();
      }
    }
    // The warned fields as they show now.
    for (QWidget* warned : std::vector<QWidget*>{form.Edit13.Widget(), form.Label12.Widget()}) {
      const QPalette shown = warned->palette();
      const QColor text = shown.color(warned->foregroundRole());
      EXPECT_GE(Contrast(text, shown.color(warned->backgroundRole())), 4.5)
          << warned->objectName().toStdString() << " " << text.name().toStdString();
      EXPECT_NE(text, QApplication::palette().color(warned->foregroundRole())) << "still marked";
    }
  }
  QApplication::setPalette(light);
  // On the light palette the colours are their own.
  EXPECT_EQ(controls::CueColour(CueLevel::kWarning, Qt::white), kWarning);
  EXPECT_NE(controls::CueColour(CueLevel::kNotice), controls::CueColour(CueLevel::kWarning));
}

TEST_F(Form1Cues, ATypedResultSaysItIsNoResultUntilTheNextCalculation) {
  form.Edit13.Widget()->selectAll();
  QTest::keyClicks(form.Edit13.Widget(), "12");
  const QColor typed = controls::CueColour(CueLevel::kHandTyped);
  EXPECT_EQ(TextColour(form.Edit13), typed);
  EXPECT_TRUE(form.Edit13.Widget()->font().italic());
  EXPECT_EQ(TooltipOf(form.Edit13), "von Hand geändert, kein berechnetes Ergebnis");
  EXPECT_TRUE(DescriptionOf(form.Edit13).endsWith("von Hand geändert, kein berechnetes Ergebnis"));
  EXPECT_TRUE(Warned(form.Edit14));  // the other field keeps its own cue
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Right);
  EXPECT_NE(TextColour(form.Edit13), typed);
  EXPECT_FALSE(form.Edit13.Widget()->font().italic());
  EXPECT_TRUE(TooltipOf(form.Edit13).contains("pO2 im Loop an den Ecken"));
  EXPECT_EQ(form.Edit13.Text(), QString::fromStdString(FreshResults(form.Model()).dosierung));
}

TEST_F(Form1Cues, APlanWithoutSolutionIsMarkedWithoutChangingItsTexts) {
  MoveToAPlanWithoutSolution();
  EXPECT_EQ(form.Edit13.Text(), "-1,0");
  EXPECT_EQ(form.Label20.Text(), "-10");
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(Warned(form.Label20));
  EXPECT_FALSE(Warned(form.Label18));  // the EAD at po2_max still holds
  EXPECT_TRUE(TooltipOf(form.Edit13)
                  .startsWith("Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen\n"
                              "lassen keinen konstanten Dosierfluss zu. Die angezeigten\n"
                              "Werte sind keine Planung.\n"));
  EXPECT_TRUE(Flat(TooltipOf(form.Edit13)).contains("Keine praktische Planung: Bis 30,0 l/min"));
  EXPECT_TRUE(TooltipOf(form.Edit14).startsWith("Keine Dosierung gefunden:"));
  EXPECT_TRUE(TooltipOf(form.Label20).startsWith("Keine EAD (max):"));
}

TEST_F(Form1Cues, AnImpossibleGasIsMarkedOnTheGasField) {
  // At the surface, 0,2 to 0,5 l/min, with the pO2 limits swapped (1,6 and 1,4).
  TypeOver(form.Tmax_l, "0");
  QTest::keyClick(form.Tmax.Widget(), Qt::Key_Home);
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  TypeOver(form.overma_l, "0,5");
  QTest::keyClick(form.overmax.Widget(), Qt::Key_Home);
  TypeOver(form.pomi_h, "1,6");
  QTest::keyClick(form.pomin.Widget(), Qt::Key_End);
  QTest::keyClick(form.pomax.Widget(), Qt::Key_PageDown);
  const mix::TMixModel& m = form.Model();
  ASSERT_EQ(m.t_max, 0.0);
  ASSERT_EQ(m.vo2_max, 0.5);
  ASSERT_EQ(m.po2_min, 1.6);
  ASSERT_EQ(m.po2_max, 1.4);
  ASSERT_GT(m.fo2_dosiergas, 1.0);
  EXPECT_EQ(form.Edit14.Text(), "132,7");
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(
      TooltipOf(form.Edit14)
          .contains("Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt\nes nicht."));
  // The swapped limits themselves are marked where they are shown.
  EXPECT_TRUE(Warned(form.Label15));
  EXPECT_TRUE(Warned(form.Label16));
  // 1,4 bar at the surface is more than the ambient pressure.
  EXPECT_TRUE(Warned(form.Label18));
}

TEST_F(Form1Cues, ImpossibleInputsMarkTheirValuesAndThePlan) {
  TypeOver(form.overmi_l, "-1");
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  TypeOver(form.overma_l, "-0,5");
  QTest::keyClick(form.overmax.Widget(), Qt::Key_Home);
  ASSERT_EQ(form.Model().vo2_min, -1.0);
  ASSERT_EQ(form.Model().vo2_max, -0.5);
  EXPECT_TRUE(Warned(form.Label13));
  EXPECT_TRUE(Warned(form.Label14));
  EXPECT_FALSE(Warned(form.Label11));
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_EQ(TooltipOf(form.Label13),
            "Unmögliche Eingabe: Der min. O2-Verbrauch von -1,0 l/min ist\nnegativ.");
  EXPECT_TRUE(TooltipOf(form.Edit13).startsWith("Unmögliche Eingabe: Der min."));
  // A lowest consumption of 0 is allowed: it plans the flush-safe gas.
  TypeOver(form.overmi_l, "0");
  QTest::keyClick(form.overmin.Widget(), Qt::Key_Home);
  QTest::keyClick(form.overmax.Widget(), Qt::Key_End);
  ASSERT_EQ(form.Model().vo2_min, 0.0);
  EXPECT_FALSE(Warned(form.Label13));
  EXPECT_FALSE(Warned(form.Label14));
  EXPECT_FALSE(TooltipOf(form.Edit13).contains("Unmögliche Eingabe"));
  EXPECT_TRUE(TooltipOf(form.Edit13).contains("pO2 im Loop an den Ecken"));
}

TEST_F(Form1Cues, CuesFollowEveryRecalculationAlsoAfterStartwerte) {
  const QString start = TooltipOf(form.Edit13);
  MoveToAPlanWithoutSolution();
  ASSERT_TRUE(Warned(form.Edit13));
  ASSERT_NE(TooltipOf(form.Edit13), start);
  QTest::mouseClick(form.Startwerte.Widget(), Qt::LeftButton);
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_FALSE(Warned(form.Label20));
  EXPECT_TRUE(Noticed(form.Label20));
  EXPECT_EQ(TooltipOf(form.Edit13), start);
  EXPECT_TRUE(TooltipOf(form.Label20).startsWith("Beim max. O2-Verbrauch hat der Loop"));
}

// Shallowest depth 5 m: the plan holds down there, but the ascent ends at the surface with
// 0,13 bar in the loop.
TEST_F(Form1Cues, AHypoxicAscentIsAWarningOnThePlan) {
  for (int i = 0; i < 5; ++i) QTest::keyClick(form.Tmin.Widget(), Qt::Key_Right);
  ASSERT_EQ(form.Model().t_min, 5.0);
  EXPECT_TRUE(Warned(form.Edit13));
  EXPECT_TRUE(Warned(form.Edit14));
  EXPECT_TRUE(TooltipOf(form.Edit13).startsWith("Hypoxie beim Aufstieg"));
  EXPECT_TRUE(Flat(TooltipOf(form.Edit13)).contains("bei 0,13 bar"));
  // Its corners are inside the tolerated limits: they follow the warning, so that the
  // diver sees where the loop lies and which plans mend it.
  const QString tooltip = TooltipOf(form.Edit13);
  EXPECT_GT(tooltip.indexOf("Ecken der Planung"), tooltip.indexOf("Hypoxie beim Aufstieg"));
}

TEST_F(Form1Cues, LimitsOutsidePhysiologyAreMarkedWhereTheyAreShown) {
  TypeOver(form.poma_h, "2");
  QTest::keyClick(form.pomax.Widget(), Qt::Key_End);
  ASSERT_EQ(form.Model().po2_max, 2.0);
  EXPECT_TRUE(Warned(form.Label16));
  EXPECT_TRUE(Flat(TooltipOf(form.Label16)).contains("über der Höchstgrenze von 1,6 bar"));
  EXPECT_TRUE(DescriptionOf(form.Label16).contains("Höchstgrenze"));
  EXPECT_FALSE(Warned(form.Label15));
  EXPECT_TRUE(Warned(form.Edit13));
}

}  // namespace
}  // namespace nivalor::window
