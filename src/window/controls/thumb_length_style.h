#pragma once

#include <QStyle>

namespace nivalor::window {

// The application's style with the slider thumb drawn 20 px long. One shared
// instance, owned by the application object, so it outlives every slider.
QStyle* ThumbLengthStyle();

}  // namespace nivalor::window
