/*
 * Works out how the groups at and above a node act on it, by walking from the node to the root on
 * every call. Nothing is cached, so a changed field shows in the next call.
 */
#include "engine/canvas/canvas_group.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

CanvasGroup::Effect CanvasGroup::At(const Node& node) {
    Effect effect;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        bool stop = false;
        for (int i = 0; i < at->ComponentCount(); ++i) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&at->ComponentAt(i));
            if (!group || !group->IsEnabled()) continue;
            // Alphas multiply: a group of 0.5 inside one of 0.8 gives 0.4. The switches only ever
            // go from true to false.
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        // Checked after all the node's components, so a second group on the same node still
        // counts.
        if (stop) break;
    }
    return effect;
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("blocksRaycasts", blocksRaycasts);
    fields.Add("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace plume
