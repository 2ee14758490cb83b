/*
 * Works out which level a path button stands for from its sibling position and the player's level,
 * then turns on one of three markers by comparing the two.
 */
#include "gameplay/demos/level_path_node.h"

#include <string>

#include "engine/canvas/label.h"
#include "engine/scene/node.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "framework/utilities/scene_utility.h"
#include "gameplay/player/player_data.h"

namespace plume {

int ItemCtrl::LevelOfNode(int level, int siblingIndex) {
    if (level < 6) return siblingIndex + 1;
    // Whole fives shift the group, so level 7 gives index 0 the number 6.
    int first = siblingIndex + (level / kNodesAPath) * kNodesAPath + 1;
    // Level 10 closes its group: index 0 would get 11, so five come off and it shows 6.
    if (level % kNodesAPath == 0) first -= kNodesAPath;
    return first;
}

void ItemCtrl::Started() {
    weidao = GetNode().Find("weidao");
    yidao = GetNode().Find("yidao");
    yiguo = GetNode().Find("yiguo");
    if (const Ref<Node> text = GetNode().Find("Text")) LevetText = text->GetComponent<Label>();
    Show();
}

void ItemCtrl::Show() {
    const int level = PlayerDataManger::Instance().GameLevel();
    const int index = GetNode().SiblingIndex();
    const int shown = LevelOfNode(level, index);
    if (LevetText) LevetText->SetText(std::to_string(shown));
    // All three go off first, so that a repeated call leaves no earlier marker on.
    Utility::SetActiveEx(weidao, false);
    Utility::SetActiveEx(yidao, false);
    Utility::SetActiveEx(yiguo, false);
    if (shown == level) {
        Utility::SetActiveEx(yidao, true);
        EventDispatcher::Dispatch(KeyName::ProsseShow, index);
    } else if (shown < level) {
        Utility::SetActiveEx(yiguo, true);
    } else {
        Utility::SetActiveEx(weidao, true);
    }
}

}  // namespace plume
