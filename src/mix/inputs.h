#pragma once

namespace nivalor::mix {

// The six planning inputs, in the order the window and the reports list them.
enum class InputId { kTMin, kTMax, kVo2Min, kVo2Max, kPo2Min, kPo2Max };

}  // namespace nivalor::mix
