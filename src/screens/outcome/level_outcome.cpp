#include "screens/outcome/level_outcome.h"

#include "engine/storage/preferences.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "ui/forms/form_names.h"
#include "ui/forms/ui_manager.h"
#include "gameplay/board/level_builder.h"
#include "gameplay/player/player_data.h"
#include "screens/screen_links.h"

namespace plume {

namespace {

// The stored lives states in which a life is a life; in the other two they are unlimited.
constexpr int kLivesFull = 0;
constexpr int kLivesRegenerating = 3;

int LivesState() {
    return Prefs::GetInt(KeyName::StrengthType);
}

bool LivesAreCounted() {
    const int state = LivesState();
    return state == kLivesFull || state == kLivesRegenerating;
}

}  // namespace

bool LevelOutcome::CanGiveUp() {
    return PlayerDataManger::Instance().Strength() > 0 || !LivesAreCounted();
}

void LevelOutcome::DeductStrength() {
    PlayerDataManger& data = PlayerDataManger::Instance();
    if (LivesAreCounted()) data.Strength(data.Strength() - 1);
}

void LevelOutcome::RestartLevel() {
    GamePlayCtrl::Intance().SpwanItem();
    EventDispatcher::Dispatch(KeyName::GetAddTime, PlayerDataManger::Instance().LevelTime());
    if (auto* hud = CUIManager::Instance()->GetForm<LevelHud>(UIFormName::Canvas_Touch)) {
        hud->RewardTwoStarAdd(0);
    }
}

}  // namespace plume
