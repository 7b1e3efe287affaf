#pragma once

#include <stdexcept>

namespace nivalor::window::controls {

// A control was asked for something it cannot be, such as a range whose minimum exceeds its
// maximum. what() is a German message in UTF-8.
class EInvalidOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace nivalor::window::controls
