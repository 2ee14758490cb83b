#pragma once

#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

/// Switches one graphic between its own look and grey, as a locked button is shown. The canvas
/// greys the graphic's own texture, so every graphic of one look gets the same grey.
class CUIGrey final : public Component {
public:
    static constexpr std::string_view kTypeName = "CUIGrey";

    /// Remembers the graphic and the look it has now.
    void Init(const Ref<Graphic>& g);
    /// Grey, or the remembered look again.
    void SetGrey(bool isGrey);

private:
    Ref<Graphic> m_graphic;
    Effect2D m_effect = Effect2D::Normal;
};

}  // namespace plume
