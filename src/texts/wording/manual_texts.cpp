// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual window's find bar.
#include "texts/translated.h"
#include "texts/wording/catalogue.h"

namespace nivalor::texts::wording {

std::string WordedCatalogue::ManualWindowText(ManualText text) const {
  switch (text) {
    case ManualText::kFind:
      //: The find field's caption; the "&" marks its accelerator.
      return S(Tr("Manual", "&Suchen:"));
    case ManualText::kWrappedToStart:
      return S(Tr("Manual", "Am Ende angekommen, vom Anfang an weitergesucht."));
    case ManualText::kWrappedToEnd:
      return S(Tr("Manual", "Am Anfang angekommen, vom Ende an weitergesucht."));
  }
  return "";
}

std::string WordedCatalogue::NotInManual(const std::string& term) const {
  //: %1 is the term searched for.
  return S(Tr("Manual", "„%1“ steht nicht im Handbuch.").arg(Q(term)));
}

}  // namespace nivalor::texts::wording
