// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDoubleSpinBox>
#include <QString>

#include "mix/extended.h"

namespace nivalor::window {

// What a number box holds: its range, the decimals it shows at least and
// keeps at most, and its step, in the units the user reads.
struct BoxDesign {
  double min, max;
  int least_decimals, most_decimals;
  double step;
};

// A spin box for a number a user gives: it keeps up to `most_decimals` and
// shows as few of them as the value needs (at least `least_decimals`), with
// the mark of its locale. Results follow every keystroke. The wheel turns the
// number only once the box has the focus: a wheel turned to scroll the window
// past it scrolls the window and leaves the number alone.
class NumberBox final : public QDoubleSpinBox {
 public:
  NumberBox(const BoxDesign& design, const QString& accessible_name, QWidget* parent);

  // Whether the box can show `value` as it is, without clamping it.
  bool Holds(double value) const;
  // Room for the longest number the box keeps (every decimal of it), not only
  // for its bounds as they show: a box as wide as what it can hold.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  // The decimal number the box shows, at extended precision: 33,8 is 33.8, not
  // the double nearest to it.
  mix::Ext Given() const;

 protected:
  QString textFromValue(double value) const override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // How much wider than its largest bound as shown its longest number is.
  int Wider() const;

  int least_decimals_;
};

}  // namespace nivalor::window
