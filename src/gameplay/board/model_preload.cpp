/*
 * Walks the theme table one kind at a time and requests a template and a mesh for each; the cursor
 * persists between calls, so each call resumes where the last one ended.
 */
#include "gameplay/board/model_preload.h"

#include <string>

#include <fmt/core.h>

#include "engine/content/resources.h"
#include "engine/content/template.h"
#include "engine/render/mesh.h"

namespace plume {

bool ItemModelPreload::LoadNext(int count) {
    for (; count > 0 && m_theme < kItemThemes.size(); --count) {
        const ItemTheme& theme = kItemThemes[m_theme];
        Resources::TryLoad<Template>(fmt::format("ItemPrefab/{}/Item_{}", theme.name, m_kind));
        Resources::TryLoad<Mesh>(fmt::format("models/{}/Item_{}", theme.name, m_kind));
        // Kinds count from 1, so "christmas" loads 1 to 50 before the cursor moves on.
        if (++m_kind > theme.models) {
            m_kind = 1;
            ++m_theme;
        }
    }
    return m_theme < kItemThemes.size();
}

}  // namespace plume
