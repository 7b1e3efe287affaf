// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/catalogue.h"

namespace nivalor::texts {

PlanRows Catalogue::PlanRowsOf(const mix::PlanResult& plan, mix::NumberStyle style) const {
  PlanRows rows;
  for (std::size_t id = 0; id < kPlanRows; ++id) {
    rows.push_back(PlanRowOf(static_cast<PlanRow>(id), plan, style));
  }
  return rows;
}

SetupRows Catalogue::SetupRowsOf(const mix::SetupInputs& setup, const mix::SetupResult& result,
                                 mix::NumberStyle style) const {
  SetupRows rows;
  for (std::size_t id = 0; id < kSetupRows; ++id) {
    rows.push_back(SetupRowOf(static_cast<SetupRow>(id), setup, result, style));
  }
  return rows;
}

}  // namespace nivalor::texts
