// The scale between twips, the unit of every layout, and the pixels of a 96-dot-per-inch screen.
#pragma once

namespace platform {

inline constexpr int twipsPerPixel = 15;

} // namespace platform
