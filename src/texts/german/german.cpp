// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/german/catalogue.h"

namespace nivalor::texts {

const Catalogue& German() {
  static const german::GermanCatalogue catalogue;
  return catalogue;
}

}  // namespace nivalor::texts
