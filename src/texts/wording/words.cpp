// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/wording/words.h"

#include <QtGlobal>
#include <cmath>

#include "mix/practical_plan.h"
#include "texts/translated.h"

namespace nivalor::texts::wording {

namespace {

// In the order of InputId.
// Names, meanings and steps are translated where they are used.
constexpr InputWords kInputWords[] = {
    {mix::InputId::kTMin, QT_TRANSLATE_NOOP("Inputs", "min. Einsatztiefe [m]"),
     QT_TRANSLATE_NOOP("Inputs", "Die min. Einsatztiefe"),
     QT_TRANSLATE_NOOP("Inputs", "die geringste Tiefe des Tauchgangs"),
     QT_TRANSLATE_NOOP("Inputs", "einen Meter")},
    {mix::InputId::kTMax, QT_TRANSLATE_NOOP("Inputs", "max. Einsatztiefe [m]"),
     QT_TRANSLATE_NOOP("Inputs", "Die max. Einsatztiefe"),
     QT_TRANSLATE_NOOP("Inputs", "die größte Tiefe des Tauchgangs"),
     QT_TRANSLATE_NOOP("Inputs", "einen Meter")},
    {mix::InputId::kVo2Min, QT_TRANSLATE_NOOP("Inputs", "min. O2 Verbrauch [l/min]"),
     QT_TRANSLATE_NOOP("Inputs", "Der min. O2-Verbrauch"),
     QT_TRANSLATE_NOOP("Inputs", "den geringsten eigenen O2-Verbrauch"),
     QT_TRANSLATE_NOOP("Inputs", "0,1 l/min"),
     //: The caption above the slider, in the room of the German one: leave out the unit
     //: where the name does not fit.
     QT_TRANSLATE_NOOP("Inputs", "min. O2 Verbrauch [l/min]:")},
    {mix::InputId::kVo2Max, QT_TRANSLATE_NOOP("Inputs", "max. O2 Verbrauch [l/min]"),
     QT_TRANSLATE_NOOP("Inputs", "Der max. O2-Verbrauch"),
     QT_TRANSLATE_NOOP("Inputs", "den höchsten eigenen O2-Verbrauch"),
     QT_TRANSLATE_NOOP("Inputs", "0,1 l/min"),
     //: The caption above the slider, in the room of the German one: leave out the unit
     //: where the name does not fit.
     QT_TRANSLATE_NOOP("Inputs", "max. O2 Verbrauch [l/min]:")},
    {mix::InputId::kPo2Min, QT_TRANSLATE_NOOP("Inputs", "min. tolerierter pO2 [bar]"),
     QT_TRANSLATE_NOOP("Inputs", "Der min. tolerierte pO2"),
     QT_TRANSLATE_NOOP("Inputs", "den geringsten tolerierten O2-Partialdruck im Loop"),
     QT_TRANSLATE_NOOP("Inputs", "0,1 bar")},
    {mix::InputId::kPo2Max, QT_TRANSLATE_NOOP("Inputs", "max. tolerierter pO2 [bar]"),
     QT_TRANSLATE_NOOP("Inputs", "Der max. tolerierte pO2"),
     QT_TRANSLATE_NOOP("Inputs", "den höchsten tolerierten O2-Partialdruck im Loop"),
     QT_TRANSLATE_NOOP("Inputs", "0,1 bar")},
};

constexpr bool KeyedInOrder() {
  if (std::size(kInputWords) != mix::kInputs.size()) return false;
  for (std::size_t i = 0; i < mix::kInputs.size(); ++i) {
    if (kInputWords[i].id != mix::kInputs[i].id) return false;
  }
  return true;
}
static_assert(KeyedInOrder(), "words for each input, in the inputs' order");

}  // namespace

const InputWords& WordsFor(mix::InputId input) {
  return kInputWords[static_cast<std::size_t>(input)];
}

const char* UnitText(mix::Unit unit) {
  switch (unit) {
    case mix::Unit::kMetres:
      return "m";
    case mix::Unit::kLitresPerMinute:
      return "l/min";
    case mix::Unit::kBar:
      return "bar";
  }
  return "";
}

std::string Amount(const mix::InputValue& input, mix::NumberStyle style) {
  return mix::FormatReadable(input.value, style) + " " + UnitText(mix::Describe(input.input).unit);
}

std::string CornerPlace(const mix::PlanCorner& corner, mix::NumberStyle style) {
  //: A corner of the plan: %1 is its depth, %2 its consumption.
  return S(Tr("Words", "%1 m und %2 l/min")
               .arg(Q(mix::FormatFixed(corner.depth, 1, style)),
                    Q(mix::FormatFixed(corner.vo2, 1, style))));
}

std::string CornerLine(const mix::PlanCorner& corner, mix::NumberStyle style) {
  //: %1 is a corner ("0,0 m und 0,3 l/min"), %2 the loop pO2 there.
  return S(Tr("Words", "bei %1: %2")
               .arg(Q(CornerPlace(corner, style)),
                    corner.po2 ? Q(mix::FormatFixed(*corner.po2, 2, style) + " bar")
                               : Tr("Words", "kein Wert")));
}

std::string WholeMinutes(double minutes, mix::NumberStyle style) {
  return mix::FormatFixed(std::floor(minutes), 0, style);
}

std::string DaysInARow(int days) {
  //: The single day a daily dose holds for; else %1 days in a row.
  return S(days == 1 ? Tr("Day", "einen Tag") : Tr("Day", "%1 Tage in Folge").arg(days));
}

std::string DivesCounted(std::size_t dives) {
  return S(dives == 1 ? Tr("Day", "1 Tauchgang")
                      : Tr("Day", "%1 Tauchgänge").arg(QString::number(dives)));
}

std::string Conditions(const mix::Surroundings& where, mix::NumberStyle style) {
  const QString per_bar = Q(mix::FormatFixed(where.MetresPerBar(), 2, style));
  QString water;
  switch (where.water) {
    case mix::Water::kSalt:
      //: %1 the metres of sea water per bar, "9,95".
      water = Tr("Day", "Salzwasser (%1 m je bar)").arg(per_bar);
      break;
    case mix::Water::kFresh:
      water = Tr("Day", "Süßwasser (%1 m je bar)").arg(per_bar);
      break;
    case mix::Water::kNominal:
      //: %1 the planner's metres of water per bar, "10".
      water =
          Tr("Day", "%1 m Wasser je bar").arg(Q(mix::FormatFixed(mix::kMetresPerBar, 0, style)));
      break;
  }
  const QString surface = Q(mix::FormatFixed(where.surface_bar, 3, style));
  //: %1 the surface pressure, %2 the altitude it was worked out from, %3 the water.
  QString text = where.altitude
                     ? Tr("Day", "%1 bar an der Oberfläche (%2 m Höhe), %3")
                           .arg(surface, Q(mix::FormatFixed(*where.altitude, 0, style)), water)
                     //: %1 the surface pressure, %2 the water.
                     : Tr("Day", "%1 bar an der Oberfläche, %2").arg(surface, water);
  if (where.arrived) {
    //: %1 the minutes the diver has been at the site before the day's first dive.
    text += Tr("Day", ", vor dem ersten Tauchgang %1 min dort, vorher auf Meereshöhe")
                .arg(Q(mix::FormatFixed(*where.arrived, 0, style)));
  }
  return S(text);
}

std::string GivenText(const mix::SetupFieldDescription& field, double given,
                      mix::NumberStyle style) {
  return field.whole ? mix::FormatFixed(given, 0, style) : mix::FormatReadable(given, style);
}

std::string Bar(double value, mix::NumberStyle style) {
  return mix::FormatFixed(value, 2, style) + " bar";
}

std::string Limit(double value, mix::NumberStyle style) {
  return mix::FormatReadable(value, style) + " bar";
}

std::string DosingText(const mix::Dosing& dosing, mix::NumberStyle style) {
  //: A dosing: the dosing gas's O2 percentage and the flow, as mixed and set.
  return S(Tr("Words", "%1 % O2, %2 l/min")
               .arg(Q(mix::FormatPercent(dosing.fo2_dosiergas, 1, style)),
                    Q(mix::FormatFixed(dosing.dosierung, 1, style))));
}

std::string PracticalDosing(const mix::PracticalPlan& practical, mix::NumberStyle style) {
  if (!practical.dosing) {
    return S(Tr("Words", "keine bis %1 l/min")
                 .arg(Q(mix::FormatFixed(mix::kMostPracticalFlow, 1, style))));
  }
  return DosingText(*practical.dosing, style);
}

std::string BarBeside(double value, double limit, mix::NumberStyle style) {
  constexpr int kFewestDecimals = 2;
  constexpr int kMostDecimals = 5;
  for (int decimals = kFewestDecimals; decimals <= kMostDecimals; ++decimals) {
    const std::string text = mix::FormatFixed(value, decimals, style);
    if (value == limit || text != mix::FormatFixed(limit, decimals, style)) return text + " bar";
  }
  // Equal to the limit as far as anyone reads a pressure: written as the limit is.
  return mix::FormatFixed(value, kFewestDecimals, style) + " bar";
}

}  // namespace nivalor::texts::wording
