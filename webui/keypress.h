#pragma once

#include "interaction/keys.h"
#include "webui/dom.h"

namespace quotra {

// A keydown event as the key rules read it (interaction/keys.h), for every
// window of the page.
[[nodiscard]] Tkeypress keypressof(const dom::val &event);

} // namespace quotra
