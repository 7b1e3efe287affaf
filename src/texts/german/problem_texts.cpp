// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// What is wrong with a plan or needs attention, and failures, in words.
#include "mix/math_error.h"
#include "mix/physiology.h"
#include "texts/german/catalogue.h"
#include "texts/german/words.h"

namespace nivalor::texts::german {

using mix::InputId;
using mix::NumberStyle;
using mix::PlanProblemKind;

namespace {

std::string NotPhysicalText(const mix::InputDetails& details, NumberStyle style) {
  const mix::InputValue& input = details.inputs.front();
  std::string text = "Unmögliche Eingabe: " + std::string(WordsFor(input.input).subject) + " von " +
                     Amount(input, style);
  if (details.inputs.size() == 2) {
    return text + " liegt über dem Höchstwert von " + Amount(details.inputs.back(), style) + ".";
  }
  return text + (mix::Describe(input.input).unit == mix::Unit::kMetres
                     ? " liegt über der Wasseroberfläche."
                     : " ist negativ.");
}

std::string CornerOutsideText(const mix::CornerOutsideDetails& details, NumberStyle style) {
  const mix::PlanCorner& corner = details.corner;
  const double nearest_limit =
      *corner.po2 < details.po2_min.value ? details.po2_min.value : details.po2_max.value;
  return "Bei " + CornerPlace(corner, style) + " läge der pO2 im Loop bei " +
         BarBeside(*corner.po2, nearest_limit, style) + ", außerhalb der tolerierten " +
         mix::FormatFixed(details.po2_min.value, 2, style) + " bis " +
         mix::FormatFixed(details.po2_max.value, 2, style) + " bar.";
}

std::string LimitOutsideText(const mix::InputDetails& details, NumberStyle style) {
  const mix::InputValue& limit = details.inputs.front();
  const std::string subject =
      std::string(WordsFor(limit.input).subject) + " von " + Amount(limit, style);
  if (limit.value < mix::kHypoxiaFloorBar) {
    return subject + " liegt unter der Hypoxiegrenze von " + Limit(mix::kHypoxiaFloorBar, style) +
           ".";
  }
  return subject + " liegt über der Höchstgrenze von " + Limit(mix::kHyperoxiaCeilingBar, style) +
         " (Sauerstoffvergiftung).";
}

std::string HypoxicText(const mix::AtCornerDetails& details, NumberStyle style) {
  const mix::PlanCorner& surface = details.corner;
  return "Hypoxie beim Aufstieg: An der Oberfläche läge der pO2 im Loop beim max. O2-Verbrauch "
         "von " +
         mix::FormatFixed(surface.vo2, 1, style) + " l/min bei " +
         BarBeside(*surface.po2, mix::kHypoxiaFloorBar, style) + ", unter der Hypoxiegrenze von " +
         Limit(mix::kHypoxiaFloorBar, style) + ". Jeder Aufstieg endet bei 0 m.";
}

std::string AboveCeilingText(const mix::AtCornerDetails& details, NumberStyle style) {
  return "Bei " + CornerPlace(details.corner, style) + " läge der pO2 im Loop bei " +
         BarBeside(*details.corner.po2, mix::kHyperoxiaCeilingBar, style) +
         ", über der Höchstgrenze von " + Limit(mix::kHyperoxiaCeilingBar, style) +
         " (Sauerstoffvergiftung).";
}

std::string FlushSafeText(const std::optional<mix::Dosing>& flush_safe, NumberStyle style) {
  if (!flush_safe) {
    return "Eine spülsichere Planung (min. O2-Verbrauch 0) hat mit diesen Grenzen keine Lösung.";
  }
  return "Spülsicher wäre die Planung mit min. O2-Verbrauch 0: " +
         mix::FormatFixed(flush_safe->dosierung, 1, style) + " l/min mit " +
         mix::FormatFixed(flush_safe->fo2_dosiergas * 100.0L, 1, style) + " % O2.";
}

std::string DosingGasText(const mix::DosingGasDetails& details, NumberStyle style) {
  const std::string limit = Bar(details.po2_max.value, style);
  std::string text = "Das Dosiergas selbst hat bei " +
                     mix::FormatFixed(details.at.depth, 1, style) + " m einen pO2 von " +
                     BarBeside(*details.at.po2, details.po2_max.value, style) +
                     ", über den tolerierten " + limit;
  if (details.mod) {
    text += "; seine MOD bei " + limit + " ist " + mix::FormatFixed(*details.mod, 1, style) + " m";
  }
  text +=
      ". Bei einer Spülung des Loops, aus dem Automatikventil oder als Bailout geatmet, liegt "
      "der pO2 darüber. ";
  return text + FlushSafeText(details.flush_safe, style);
}

std::string LeanerThanAirText(const mix::LoopFractionDetails& details, NumberStyle style) {
  return "Beim max. O2-Verbrauch hat der Loop nur " +
         mix::FormatFixed(details.fraction * 100.0L, 1, style) +
         " % O2, weniger als Luft: Die EAD liegt dann tiefer als die Tiefe.";
}

std::string RangeEmptyText(const mix::InputDetails& details, NumberStyle style) {
  return "Der min. und der max. O2-Verbrauch sind gleich (" +
         Amount(details.inputs.front(), style) +
         "): Die Planung legt zwei Ecken fest und braucht dafür einen Bereich des Verbrauchs. Die "
         "angezeigten Werte sind keine Planung; geben Sie den Bereich an, in dem Ihr Verbrauch "
         "liegt.";
}

// The plan that holds under the tolerances, as a sentence after another.
std::string TolerantPlanText(const std::optional<mix::Dosing>& tolerant, NumberStyle style) {
  if (!tolerant) return " Eine toleranzfeste Planung gibt es mit diesen Grenzen nicht.";
  return " Toleranzfest wäre " + mix::FormatFixed(tolerant->dosierung, 1, style) + " l/min mit " +
         mix::FormatFixed(tolerant->fo2_dosiergas * 100.0L, 1, style) + " % O2.";
}

std::string ToleranceWords(const mix::Tolerances& t, bool lean, NumberStyle style) {
  const char* sign = lean ? "−" : "+";
  return std::string(lean ? "magerem" : "reichem") + " Gas (" + sign +
         mix::FormatFixed(t.gas_points, 1, style) + " Prozentpunkte) und " +
         (lean ? "geringem" : "hohem") + " Fluss (" + sign +
         mix::FormatFixed(t.flow_percent, 1, style) + " %)";
}

std::string HypoxicWithinToleranceText(const mix::ToleranceCornerDetails& details,
                                       NumberStyle style) {
  const std::string lead = "Hypoxie innerhalb der Toleranzen: Mit " +
                           ToleranceWords(details.tolerances, true, style) + " ";
  const std::string consumption =
      "beim max. O2-Verbrauch von " + mix::FormatFixed(details.corner.vo2, 1, style) + " l/min";
  if (!details.corner.po2) {
    return lead + "erreicht der Loop " + consumption +
           " keinen stabilen Zustand; sein O2-Anteil fällt. Jeder Aufstieg endet bei 0 m." +
           TolerantPlanText(details.tolerant_plan, style);
  }
  return lead + "läge der pO2 im Loop an der Oberfläche " + consumption + " bei " +
         BarBeside(*details.corner.po2, mix::kHypoxiaFloorBar, style) +
         ", unter der Hypoxiegrenze von " + Limit(mix::kHypoxiaFloorBar, style) +
         ". Jeder Aufstieg endet bei 0 m." + TolerantPlanText(details.tolerant_plan, style);
}

std::string HyperoxicWithinToleranceText(const mix::ToleranceCornerDetails& details,
                                         NumberStyle style) {
  return "Sauerstoffvergiftung innerhalb der Toleranzen: Mit " +
         ToleranceWords(details.tolerances, false, style) + " läge der pO2 im Loop bei " +
         CornerPlace(details.corner, style) + " bei " +
         BarBeside(*details.corner.po2, mix::kHyperoxiaCeilingBar, style) +
         ", über der Höchstgrenze von " + Limit(mix::kHyperoxiaCeilingBar, style) + "." +
         TolerantPlanText(details.tolerant_plan, style);
}

std::string GasAboveModText(const mix::GasModDetails& details, NumberStyle style) {
  std::string text = "Das Dosiergas selbst hat bei " +
                     mix::FormatFixed(details.at.depth, 1, style) + " m einen pO2 von " +
                     BarBeside(*details.at.po2, mix::kHyperoxiaCeilingBar, style) +
                     ", über der Höchstgrenze von " + Limit(mix::kHyperoxiaCeilingBar, style);
  if (details.mod) {
    text += "; seine MOD ist " + mix::FormatFixed(*details.mod, 1, style) + " m";
  }
  return text +
         ". Beim Abtauchen aus dem Automatikventil, bei jeder Spülung des Loops und als Bailout "
         "wird es so geatmet (Sauerstoffvergiftung). " +
         FlushSafeText(details.flush_safe, style);
}

std::string NozzleText(const mix::NozzleDetails& details, NumberStyle style) {
  return "Die Düse hält ihren Fluss mit einem Mitteldruck von " +
         mix::FormatReadable(details.intermediate_pressure, style) + " bar nur bis " +
         mix::FormatFixed(details.choked_to, 1, style) +
         " m, flacher als die max. Einsatztiefe von " +
         mix::FormatFixed(details.deepest, 1, style) +
         " m. Tiefer sinkt der Dosierfluss, und der Loop wird magerer (der Umgebungsdruck muss "
         "unter dem 0,528-fachen des absoluten Mitteldrucks bleiben).";
}

std::string DensityText(const mix::DensityDetails& details, bool limit, NumberStyle style) {
  const std::string head = "Gasdichte im Loop bei " + mix::FormatFixed(details.depth, 1, style) +
                           " m: " + mix::FormatFixed(details.density, 2, style) + " g/l, über ";
  if (limit) {
    return head + "der Grenze von " +
           mix::FormatReadable(mix::kGasDensityLimitGramsPerLitre, style) +
           " g/l: Atemarbeit und CO2-Rückhaltung steigen gefährlich.";
  }
  return head + "den empfohlenen " +
         mix::FormatReadable(mix::kGasDensityRecommendedGramsPerLitre, style) +
         " g/l: Die Atemarbeit steigt.";
}

std::string WorkloadText(const mix::WorkloadDetails& details, NumberStyle style) {
  return "Wenig Reserve beim Verbrauch: An der Oberfläche wird der Loop schon ab einem "
         "O2-Verbrauch von " +
         mix::FormatFixed(details.hypoxic_from, 2, style) + " l/min hypoxisch, unter dem " +
         mix::FormatReadable(mix::kWorkloadMargin, style) + "-fachen des max. O2-Verbrauchs von " +
         mix::FormatFixed(details.vo2_max, 1, style) + " l/min.";
}

const char* FaultText(mix::MathFault fault) {
  switch (fault) {
    case mix::MathFault::kInputNotFinite:
    case mix::MathFault::kInvalid:
      return "Ungültige Gleitkommaoperation";
    case mix::MathFault::kDivisionByZero:
      return "Gleitkommadivision durch Null";
    case mix::MathFault::kOverflow:
      return "Gleitkommaüberlauf";
  }
  return "";
}

const char* QuantityGenitive(mix::Quantity quantity) {
  switch (quantity) {
    case mix::Quantity::kInputs:
      return "der Eingaben";
    case mix::Quantity::kAmbientPressure:
      return "des Umgebungsdrucks";
    case mix::Quantity::kDosingFlow:
      return "der Dosierung";
    case mix::Quantity::kDosingGasFraction:
      return "des O2-Anteils im Dosiergas";
    case mix::Quantity::kInertPressure:
      return "des Inertgasdrucks";
    case mix::Quantity::kEad:
      return "der EAD";
    case mix::Quantity::kLoopPo2:
      return "des pO2 im Loop";
    case mix::Quantity::kEndurance:
      return "des Gasvorrats";
    case mix::Quantity::kOxygenExposure:
      return "der Sauerstoffbelastung";
    case mix::Quantity::kWorkload:
      return "des Verbrauchs, ab dem der Loop hypoxisch wird";
    case mix::Quantity::kGasDensity:
      return "der Gasdichte";
  }
  return "";
}

std::string EnduranceText(const mix::EnduranceDetails& details, NumberStyle style) {
  return "Der Gasvorrat reicht beim Fluss mit seiner Toleranz bis zur Reserve nur " +
         mix::FormatFixed(details.endurance, 1, style) +
         " min, weniger als der Tauchgang mit Aufstieg (" +
         mix::FormatFixed(details.bottom_time, 1, style) + " min).";
}

std::string CnsText(const mix::CnsDetails& details, NumberStyle style) {
  return "Sauerstoffbelastung: Der Tauchgang (" + mix::FormatFixed(details.bottom_time, 1, style) +
         " min mit Aufstieg, bis " + Bar(*details.at.po2, style) + ") kommt auf " +
         mix::FormatFixed(details.cns_percent, 0, style) +
         " % der NOAA-Grenze für eine Einzelexposition (CNS).";
}

std::string LevelName(std::size_t level, double depth, NumberStyle style) {
  return "Stufe " + std::to_string(level + 1) + " (" + mix::FormatFixed(depth, 1, style) + " m)";
}

std::string DecompressionText(const mix::DecompressionDetails& details, NumberStyle style) {
  const std::string where = LevelName(details.level, details.depth, style);
  const std::string past =
      details.minutes_past > 0
          ? "Auf " + where + " bleibt der Tauchgang " +
                mix::FormatFixed(details.minutes_past, 1, style) + " min über der Nullzeit"
          : "Am Ende von " + where + " braucht der direkte Aufstieg einen Stopp";
  return "Dekompression nötig: " + past + " (GF high " +
         mix::FormatFixed(details.gf_high * 100.0L, 0, style) +
         " %). Nivalor plant keine Dekompression: Planen Sie den Tauchgang kürzer oder flacher.";
}

std::string GasNeededText(const mix::GasDetails& details, NumberStyle style) {
  return "Zu wenig Gas: Der Tauchgang braucht " + mix::FormatFixed(details.needed_l, 1, style) +
         " l (Dosierung, Abtauchen, Spülungen und Bailout-Aufstieg), die Flasche gibt bis zur "
         "Reserve nur " +
         mix::FormatFixed(details.held_l, 1, style) + " l.";
}

std::string ReserveText(const mix::GasDetails& details, NumberStyle style) {
  return "Die Reserve hält " + mix::FormatFixed(details.held_l, 1, style) +
         " l, der Bailout-Aufstieg aus der tiefsten Stufe braucht " +
         mix::FormatFixed(details.needed_l, 1, style) + " l.";
}

std::string LevelDepthText(const mix::LevelDepthDetails& details, NumberStyle style) {
  return LevelName(details.level, details.depth, style) +
         " liegt tiefer als die nutzbare Maximaltiefe von " +
         mix::FormatFixed(details.max_depth, 1, style) + " m.";
}

std::string ToleranceText(const mix::ToleranceWindowDetails& details, NumberStyle style) {
  const std::string lead =
      "Mit den Toleranzen (mageres Gas bei geringem Fluss, reiches Gas bei hohem Fluss) hält der "
      "Loop ";
  const std::string tolerant = TolerantPlanText(details.tolerant_plan, style);
  if (!details.window) return lead + "in keiner Tiefe zwischen den Grenzen." + tolerant;
  return lead + "nur von " + mix::FormatFixed(details.window->min, 1, style) + " bis " +
         mix::FormatFixed(details.window->max, 1, style) +
         " m, nicht über die ganze geplante Tiefe." + tolerant;
}

}  // namespace

std::string GermanCatalogue::ProblemText(const mix::PlanProblem& problem, NumberStyle style) const {
  switch (problem.kind) {
    case PlanProblemKind::kInputNotPhysical:
      return NotPhysicalText(problem.Details<PlanProblemKind::kInputNotPhysical>(), style);
    case PlanProblemKind::kLimitOutsidePhysiology:
      return LimitOutsideText(problem.Details<PlanProblemKind::kLimitOutsidePhysiology>(), style);
    case PlanProblemKind::kNoDosingFlow:
      return "Keine Dosierung gefunden: Diese pO2-Grenzen und Tiefen lassen keinen konstanten "
             "Dosierfluss zu. Die angezeigten Werte sind keine Planung.";
    case PlanProblemKind::kGasBelowZero:
      return "Das Dosiergas hätte weniger als 0 % O2. Ein solches Gas gibt es nicht.";
    case PlanProblemKind::kGasAboveHundred:
      return "Das Dosiergas hätte mehr als 100 % O2. Ein solches Gas gibt es nicht.";
    case PlanProblemKind::kNoSteadyState:
      return "Der Dosierfluss liegt nicht über dem maximalen O2-Verbrauch: Der Loop erreicht "
             "keinen stabilen Zustand, sein O2-Anteil würde fallen.";
    case PlanProblemKind::kCornerOutsideLimits:
      return CornerOutsideText(problem.Details<PlanProblemKind::kCornerOutsideLimits>(), style);
    case PlanProblemKind::kHypoxicAtSurface:
      return HypoxicText(problem.Details<PlanProblemKind::kHypoxicAtSurface>(), style);
    case PlanProblemKind::kLoopPo2AboveCeiling:
      return AboveCeilingText(problem.Details<PlanProblemKind::kLoopPo2AboveCeiling>(), style);
    case PlanProblemKind::kEadMinUndefined:
      return "Keine EAD (min): Der maximale pO2 liegt über dem Umgebungsdruck der maximalen "
             "Tiefe.";
    case PlanProblemKind::kEadMaxUndefined:
      return "Keine EAD (max): Ohne stabilen Zustand im Loop gibt es keinen Inertgasdruck beim "
             "maximalen Verbrauch.";
    case PlanProblemKind::kEnduranceBelowBottomTime:
      return EnduranceText(problem.Details<PlanProblemKind::kEnduranceBelowBottomTime>(), style);
    case PlanProblemKind::kCnsAboveLimit:
      return CnsText(problem.Details<PlanProblemKind::kCnsAboveLimit>(), style);
    case PlanProblemKind::kDecompressionRequired:
      return DecompressionText(problem.Details<PlanProblemKind::kDecompressionRequired>(), style);
    case PlanProblemKind::kGasInsufficient:
      return GasNeededText(problem.Details<PlanProblemKind::kGasInsufficient>(), style);
    case PlanProblemKind::kReserveBelowBailout:
      return ReserveText(problem.Details<PlanProblemKind::kReserveBelowBailout>(), style);
    case PlanProblemKind::kLevelBelowMaxDepth:
      return LevelDepthText(problem.Details<PlanProblemKind::kLevelBelowMaxDepth>(), style);
    case PlanProblemKind::kToleranceNarrowsWindow:
      return ToleranceText(problem.Details<PlanProblemKind::kToleranceNarrowsWindow>(), style);
    case PlanProblemKind::kDosingGasAboveLimit:
      return DosingGasText(problem.Details<PlanProblemKind::kDosingGasAboveLimit>(), style);
    case PlanProblemKind::kLoopLeanerThanAir:
      return LeanerThanAirText(problem.Details<PlanProblemKind::kLoopLeanerThanAir>(), style);
    case PlanProblemKind::kConsumptionRangeEmpty:
      return RangeEmptyText(problem.Details<PlanProblemKind::kConsumptionRangeEmpty>(), style);
    case PlanProblemKind::kHypoxicWithinTolerance:
      return HypoxicWithinToleranceText(problem.Details<PlanProblemKind::kHypoxicWithinTolerance>(),
                                        style);
    case PlanProblemKind::kHyperoxicWithinTolerance:
      return HyperoxicWithinToleranceText(
          problem.Details<PlanProblemKind::kHyperoxicWithinTolerance>(), style);
    case PlanProblemKind::kDosingGasAboveMod:
      return GasAboveModText(problem.Details<PlanProblemKind::kDosingGasAboveMod>(), style);
    case PlanProblemKind::kNozzleNotChoked:
      return NozzleText(problem.Details<PlanProblemKind::kNozzleNotChoked>(), style);
    case PlanProblemKind::kGasDensityAboveLimit:
      return DensityText(problem.Details<PlanProblemKind::kGasDensityAboveLimit>(), true, style);
    case PlanProblemKind::kGasDensityHigh:
      return DensityText(problem.Details<PlanProblemKind::kGasDensityHigh>(), false, style);
    case PlanProblemKind::kSmallWorkloadMargin:
      return WorkloadText(problem.Details<PlanProblemKind::kSmallWorkloadMargin>(), style);
  }
  return "";
}

std::string GermanCatalogue::ErrorMessage(const std::exception& error) const {
  if (const auto* math = dynamic_cast<const mix::EMathError*>(&error)) {
    if (math->Fault() == mix::MathFault::kInputNotFinite) {
      return "Ungültige Gleitkommaoperation: eine Eingabe ist keine endliche Zahl";
    }
    return std::string(FaultText(math->Fault())) + " bei der Berechnung " +
           QuantityGenitive(math->Of());
  }
  if (const auto* range = dynamic_cast<const mix::ERangeError*>(&error)) {
    return mix::QuotedText(range->Text()) + " liegt außerhalb des zulässigen Bereichs";
  }
  // Conversion errors carry their German message from where they are formed.
  return error.what();
}

}  // namespace nivalor::texts::german
