#include "mix/result_texts.h"

#include "mix/number_text.h"

namespace nivalor::mix {

ResultTexts FormatResults(const TMixModel& m) {
  // The percentage is formatted from the extended product, never stored.
  return {FormatFixed(m.dosierung, 1), FormatFixed(m.fo2_dosiergas * 100.0L, 1),
          FormatFixed(m.ead_min, 0), FormatFixed(m.ead_max, 0)};
}

}  // namespace nivalor::mix
