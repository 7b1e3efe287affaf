// SPDX-FileCopyrightText: 2026 Nivalor-Projekt
// SPDX-License-Identifier: GPL-3.0-or-later

#include "texts/wording/catalogue.h"

namespace nivalor::texts {

const Catalogue& Texts() {
  static const wording::WordedCatalogue catalogue;
  return catalogue;
}

}  // namespace nivalor::texts
