// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The day's dives as a table, its totals, and what makes a day no day.
#include <string>
#include <vector>

#include "mix/oxygen_exposure.h"
#include "texts/translated.h"
#include "texts/wording/catalogue.h"
#include "texts/wording/words.h"

namespace nivalor::texts::wording {

using mix::NumberStyle;

std::string WordedCatalogue::DayTableHeading() const { return S(Tr("Calc", "Der Tag")); }

std::vector<std::string> WordedCatalogue::DayHeadings() const {
  //: The day table's column headings: a dive, the surface interval before it, its
  //: runtime, its stops' minutes, its own CNS and OTU.
  return {S(Tr("Day", "Tauchgang")), S(Tr("Day", "Pause davor")), S(Tr("Day", "Laufzeit")),
          S(Tr("Day", "Stopps")),    S(Tr("Dive", "CNS")),        S(Tr("Dive", "OTU"))};
}

std::vector<std::string> WordedCatalogue::DayCells(const mix::SetupInputs& setup,
                                                   const mix::SetupResult& result,
                                                   std::size_t index, NumberStyle style) const {
  const mix::DayDive day_dive = mix::DiveOfDayAt(setup, result, index);
  const mix::DiveResult& dive = day_dive.result;
  //: No surface interval: the day's first dive.
  const std::string interval = day_dive.interval_before
                                   ? mix::FormatFixed(*day_dive.interval_before, 0, style) + " min"
                                   : S(Tr("Day", "keine"));
  return {std::to_string(index + 1),
          interval,
          mix::FormatFixed(dive.dive_minutes, 1, style) + " min",
          mix::FormatFixed(dive.deco.deco_minutes, 0, style) + " min",
          dive.cns_percent ? mix::FormatFixed(*dive.cns_percent, 0, style) + " %"
                           : S(Tr("Words", "über der NOAA-Tabelle")),
          mix::FormatFixed(dive.otu, 0, style)};
}

std::string WordedCatalogue::DayTotals(const mix::DayResult& day, NumberStyle style) const {
  const QString cns = day.cns_percent ? Q(mix::FormatFixed(*day.cns_percent, 0, style) + " %")
                                      : Tr("Words", "über der NOAA-Tabelle");
  //: The day's totals: %1 its CNS at the end ("37 %", or words where a dive's loop passes the
  //: NOAA table), %2 the share left on leaving the surface for the last dive, %3 its OTU, %4 the
  //: REPEX daily dose, %5 the days it holds for.
  return S(Tr("Day",
              "Über den Tag: CNS %1 am Ende (beim letzten Abtauchen waren %2 % übrig, "
              "Halbwertszeit 90 min an der Oberfläche); %3 OTU, erlaubt sind %4 OTU je Tag "
              "(REPEX für %5).")
               .arg(cns, Q(mix::FormatFixed(day.carried_cns_percent, 0, style)),
                    Q(mix::FormatFixed(day.otu, 0, style)),
                    Q(mix::FormatFixed(day.otu_limit, 0, style)), Q(DaysInARow(day.days))));
}

std::string WordedCatalogue::BadDayText(const mix::BadDay& bad,
                                        const std::vector<mix::EarlierDive>& dives,
                                        NumberStyle style) const {
  //: A dive of the day by its number, before what is wrong with it.
  const QString which = Tr("Day", "Tauchgang %1: ").arg(QString::number(bad.dive + 1));
  switch (bad.fault) {
    case mix::DayFault::kTooManyDives:
      return S(Tr("Day", "Mehr als %1 Tauchgänge an einem Tag").arg(mix::kMostDivesADay));
    case mix::DayFault::kNoLevels:
      return S(which + Tr("Day", "Er hat keine Stufe; geben Sie sie vor --surface mit --level an"));
    case mix::DayFault::kBadLevel: {
      const std::vector<mix::DiveLevel>& levels = dives[bad.dive].levels;
      const mix::DiveLevel& named = levels[std::min(bad.level->index, levels.size() - 1)];
      return S(which) + BadLevelText(*bad.level, named, style);
    }
    case mix::DayFault::kSurfaceIntervalOutside:
      //: %1 is the surface interval given, %2 the longest.
      return S(which + Tr("Day",
                          "Die Oberflächenpause danach (%1 min) muss größer als 0 und höchstens "
                          "%2 min sein")
                           .arg(Q(mix::FormatReadable(dives[bad.dive].surface_interval, style)),
                                Q(mix::FormatFixed(mix::kLongestSurfaceInterval, 0, style))));
  }
  return "";
}

std::string WordedCatalogue::DaysOutside(const std::string& text) const {
  //: %1 is the value given, %2 the most days the REPEX table has.
  return S(Tr("Day", "'%1' sind keine Tage in Folge: eine ganze Zahl von 1 bis %2")
               .arg(Q(text), QString::number(mix::kMostRepexDays)));
}

std::string WordedCatalogue::ConditionsLine(const mix::Surroundings& where,
                                            mix::NumberStyle style) const {
  //: %1 where the setup is dived: its surface pressure, the altitude it is from, the water.
  return S(Tr("Day", "Bedingungen: %1").arg(Q(Conditions(where, style))));
}

std::string WordedCatalogue::AltitudeOutside(const std::string& text) const {
  //: %1 is the value given, %2 and %3 the lowest and the highest altitude of a dive site.
  return S(Tr("Day", "'%1' ist keine Höhe eines Tauchplatzes: von %2 bis %3 m")
               .arg(Q(text), QString::number(mix::kLowestAltitude),
                    QString::number(mix::kHighestAltitude)));
}

std::string WordedCatalogue::SurfacePressureOutside(const std::string& text,
                                                    mix::NumberStyle style) const {
  //: %1 is the value given, %2 and %3 the lowest and the highest surface pressure taken.
  return S(Tr("Day", "'%1' ist kein Luftdruck an einer Oberfläche: von %2 bis %3 bar")
               .arg(Q(text), Q(mix::FormatFixed(mix::kLowestSurfaceBar, 2, style)),
                    Q(mix::FormatFixed(mix::kHighestSurfaceBar, 2, style))));
}

std::string WordedCatalogue::WaterUnknown(const std::string& text) const {
  //: %1 is the value given; "salt" and "fresh" are the option's words and stay as they are.
  return S(
      Tr("Day", "'%1' ist kein Wasser: salt (Salzwasser) oder fresh (Süßwasser)").arg(Q(text)));
}

std::string WordedCatalogue::AltitudeAndSurfacePressure() const {
  return S(Tr("Day",
              "--altitude und --surface-pressure geben beide den Luftdruck an der Oberfläche: "
              "nur eine von beiden"));
}

std::string WordedCatalogue::ArrivedOutside(const std::string& text) const {
  //: %1 is the value given, %2 the longest time that still matters.
  return S(Tr("Day",
              "'%1' ist keine Zeit am Tauchplatz: mehr als 0 und höchstens %2 min (danach ist "
              "der Taucher dort gesättigt)")
               .arg(Q(text), QString::number(mix::kLongestSurfaceInterval)));
}

std::string WordedCatalogue::ArrivedWithoutSite() const {
  return S(Tr("Day",
              "--arrived gilt für einen Tauchplatz in der Höhe: mit --altitude oder "
              "--surface-pressure"));
}

}  // namespace nivalor::texts::wording
