#pragma once

#include <string>
#include <string_view>

namespace plume {

/// Arabic letters in the presentation forms that show how each joins its neighbours, for
/// display by renderers that do not join letters themselves. The text stays in logical order;
/// diacritics stay as the marks they were, digits stay as they were, and lam with alef becomes
/// its ligature. Text without Arabic comes back unchanged, and so does text that cannot be shaped.
std::string ShapeArabicForDisplay(std::string_view text);

}  // namespace plume
