// Names and descriptions for screen readers and UI test tools: each slider,
// its two bound fields and the two result fields say what they are.
#include <QString>

#include "window/form1.h"

namespace nivalor::window {

namespace {

struct Quantity {
  Slider TForm1::*slider;
  LineEditor TForm1::*lower;
  LineEditor TForm1::*upper;
  const char* name;     // as the caption above the slider reads
  const char* meaning;  // for the description
  const char* step;     // what one arrow key does
};

const Quantity kQuantities[] = {
    {&TForm1::Tmin, &TForm1::Tmin_l, &TForm1::Tmin_h, "min. Einsatztiefe [m]",
     "die geringste Tiefe des Tauchgangs", "einen Meter"},
    {&TForm1::Tmax, &TForm1::Tmax_l, &TForm1::Tmax_h, "max. Einsatztiefe [m]",
     "die größte Tiefe des Tauchgangs", "einen Meter"},
    {&TForm1::overmin, &TForm1::overmi_l, &TForm1::overmi_h, "min. O2 Verbrauch [l/min]",
     "den geringsten eigenen O2-Verbrauch", "0,1 l/min"},
    {&TForm1::overmax, &TForm1::overma_l, &TForm1::overma_h, "max. O2 Verbrauch [l/min]",
     "den höchsten eigenen O2-Verbrauch", "0,1 l/min"},
    {&TForm1::pomin, &TForm1::pomi_l, &TForm1::pomi_h, "min. tolerierter pO2 [bar]",
     "den geringsten tolerierten O2-Partialdruck im Loop", "0,1 bar"},
    {&TForm1::pomax, &TForm1::poma_l, &TForm1::poma_h, "max. tolerierter pO2 [bar]",
     "den höchsten tolerierten O2-Partialdruck im Loop", "0,1 bar"},
};

void Describe(QWidget* widget, const QString& name, const QString& description) {
  widget->setAccessibleName(name);
  widget->setAccessibleDescription(description);
}

}  // namespace

void TForm1::DescribeForAssistiveTools() {
  for (const Quantity& q : kQuantities) {
    const QString name = QString::fromUtf8(q.name);
    const QString meaning = QString::fromUtf8(q.meaning);
    Describe((this->*q.slider).Widget(), name,
             QStringLiteral("Schieberegler für %1; Pfeiltasten ändern um %2, Bild-Tasten um das "
                            "Doppelte.")
                 .arg(meaning, QString::fromUtf8(q.step)));
    Describe((this->*q.lower).Widget(), name + QStringLiteral(", untere Grenze"),
             QStringLiteral("Untere Grenze des Schiebereglers für %1.").arg(meaning));
    Describe((this->*q.upper).Widget(), name + QStringLiteral(", obere Grenze"),
             QStringLiteral("Obere Grenze des Schiebereglers für %1.").arg(meaning));
  }
  Describe(Edit13.Widget(), QStringLiteral("Dosierung [l/min]"),
           QStringLiteral("Ergebnis: der konstante Dosierfluss in Litern pro Minute."));
  Describe(Edit14.Widget(), QStringLiteral("O2-Anteil des Dosiergases [%]"),
           QStringLiteral("Ergebnis: der O2-Anteil des Dosiergases in Prozent."));
}

}  // namespace nivalor::window
