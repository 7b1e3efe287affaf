// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <algorithm>
#include <vector>

#include "form1_fixture.h"

namespace nivalor::window {
namespace {

struct Accessible {
  const char* object_name;
  QAccessible::Role role;
  const char* name;
};

// What a screen reader announces for each input and result control.
const Accessible kControls[] = {
    {"Tmin", QAccessible::Slider, "min. Einsatztiefe [m]"},
    {"Tmax", QAccessible::Slider, "max. Einsatztiefe [m]"},
    {"overmin", QAccessible::Slider, "min. O2 Verbrauch [l/min]"},
    {"overmax", QAccessible::Slider, "max. O2 Verbrauch [l/min]"},
    {"pomin", QAccessible::Slider, "min. tolerierter pO2 [bar]"},
    {"pomax", QAccessible::Slider, "max. tolerierter pO2 [bar]"},
    {"Tmin_l", QAccessible::EditableText, "min. Einsatztiefe [m], untere Grenze"},
    {"Tmin_h", QAccessible::EditableText, "min. Einsatztiefe [m], obere Grenze"},
    {"Tmax_l", QAccessible::EditableText, "max. Einsatztiefe [m], untere Grenze"},
    {"Tmax_h", QAccessible::EditableText, "max. Einsatztiefe [m], obere Grenze"},
    {"overmi_l", QAccessible::EditableText, "min. O2 Verbrauch [l/min], untere Grenze"},
    {"overmi_h", QAccessible::EditableText, "min. O2 Verbrauch [l/min], obere Grenze"},
    {"overma_l", QAccessible::EditableText, "max. O2 Verbrauch [l/min], untere Grenze"},
    {"overma_h", QAccessible::EditableText, "max. O2 Verbrauch [l/min], obere Grenze"},
    {"pomi_l", QAccessible::EditableText, "min. tolerierter pO2 [bar], untere Grenze"},
    {"pomi_h", QAccessible::EditableText, "min. tolerierter pO2 [bar], obere Grenze"},
    {"poma_l", QAccessible::EditableText, "max. tolerierter pO2 [bar], untere Grenze"},
    {"poma_h", QAccessible::EditableText, "max. tolerierter pO2 [bar], obere Grenze"},
    {"Edit13", QAccessible::EditableText, "Dosierung [l/min]"},
    {"Edit14", QAccessible::EditableText, "O2-Anteil des Dosiergases [%]"},
};

TEST_F(Form1Test, EveryInputAndResultControlIsNamedForAssistiveTools) {
  std::vector<QString> descriptions;
  for (const Accessible& control : kControls) {
    QWidget* widget = form.findChild<QWidget*>(control.object_name);
    ASSERT_NE(widget, nullptr) << control.object_name;
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(accessible, nullptr) << control.object_name;
    EXPECT_EQ(accessible->role(), control.role) << control.object_name;
    EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(control.name))
        << control.object_name;
    const QString description = accessible->text(QAccessible::Description);
    EXPECT_FALSE(description.isEmpty()) << control.object_name;
    descriptions.push_back(description);
  }
  // Each control says something of its own.
  std::sort(descriptions.begin(), descriptions.end());
  EXPECT_EQ(std::adjacent_find(descriptions.begin(), descriptions.end()), descriptions.end());
}

}  // namespace
}  // namespace nivalor::window
