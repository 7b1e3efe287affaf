#include "texts/german/catalogue.h"

namespace nivalor::texts {

const Catalogue& German() {
  static const german::GermanCatalogue catalogue;
  return catalogue;
}

}  // namespace nivalor::texts
