/*
 * Answers each screen from the substitute function if one is set, else from the form manager, and
 * with null while no manager exists; finding the level screen never opens a form, whereas the
 * banner's form is opened before it is fetched.
 */
#include "gameplay/board/board_links.h"

#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/level_screen.h"
#include "gameplay/board/loss_banner.h"

namespace plume {

LevelScreen* BoardLinks::FindLevelScreen() {
    if (levelScreen) return levelScreen();
    if (!CUIManager::HasInstance()) return nullptr;
    return CUIManager::Instance()->GetForm<LevelScreen>(UIFormName::Canvas_Touch);
}

LossBanner* BoardLinks::OpenLossBanner() {
    if (lossBanner) return lossBanner();
    if (!CUIManager::HasInstance()) return nullptr;
    CUIManager& forms = *CUIManager::Instance();
    if (!forms.OpenForm(UIFormName::Canvas_Banners, false, true, false)) return nullptr;
    return forms.GetForm<LossBanner>(UIFormName::Canvas_Banners);
}

}  // namespace plume
