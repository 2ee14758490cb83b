#include "ui/effects/ui_grey.h"

namespace plume {

void CUIGrey::Init(const Ref<Graphic>& g) {
    m_graphic = g;
    m_effect = g ? g->GetEffect() : Effect2D::Normal;
}

void CUIGrey::SetGrey(bool isGrey) {
    if (m_graphic) m_graphic->SetEffect(isGrey ? Effect2D::Grey : m_effect);
}

}  // namespace plume
