/*
 * Draws a booster button from the booster's lock key and the number the player holds, and keeps
 * the daily free shuffle in two preferences, a flag and the day of the last check. At start the
 * button finds its child nodes, subscribes to the count event and draws itself; after that, an
 * event that carries its own type redraws it. The drawing methods all end in ShowBooster, which
 * tests for locked, free, none left and counted, in that order.
 */
#include "gameplay/board/booster_button_view.h"

#include <ctime>
#include <string>

#include <fmt/format.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"
#include "framework/core/framework_log.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"
#include "resources/sprites/sprite_lookup.h"
#include "gameplay/player/player_data.h"

namespace plume {

namespace {

// This flag is 1 while a free shuffle waits and 0 once it is used.
constexpr std::string_view kFreeShuffleKey = "is_random_free";
constexpr std::string_view kFreeShuffleDayKey = "last_free_random_day";
constexpr std::string_view kAtlas = "Atlas/touch";

/// The day of the year of the device's local date, from 1.
int LocalDayOfYear() {
    const std::time_t seconds = static_cast<std::time_t>(Time::UnixMilliseconds() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_yday counts from 0, so 1 January gives 1 and 31 December 365, or 366 in a leap year.
    return local.tm_yday + 1;
}

bool IsUnlocked(UnlockType type) {
    return Prefs::GetInt(BoosterOf(type).lockKey) > 0;
}

const char* NameOf(UnlockType type) {
    switch (type) {
        case UnlockType::UnlockTips:
            return "UnlockTips";
        case UnlockType::UnlockRevoke:
            return "UnlockRevoke";
        case UnlockType::UnlockFreeze:
            return "UnlockFreeze";
        case UnlockType::UnlockOutOfOrder:
            return "UnlockOutOfOrder";
    }
    return "?";
}

}  // namespace

void TouchDownItem::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.AddEnum("toolType", toolType,
                   {"UnlockTips", "UnlockRevoke", "UnlockFreeze", "UnlockOutOfOrder"}, 1);
    fields.Add("add", add);
    fields.Add("free", free);
    fields.Add("NumberText", NumberText);
    fields.Add("icon", icon);
}

// The flag is 1 from the grant until SetOutOfNoFree clears it, so true means that a free shuffle
// is there, whatever the name suggests.
bool TouchDownItem::IsOutOfFree() {
    return Prefs::GetInt(kFreeShuffleKey) == 1;
}

// Clears only the flag: the stored day stays, which bars a second grant on the same day. Nothing
// is redrawn here.
void TouchDownItem::SetOutOfNoFree() {
    Prefs::SetInt(kFreeShuffleKey, 0);
}

void TouchDownItem::SetOutOfIsFree() {
    const int today = LocalDayOfYear();
    if (today != Prefs::GetInt(kFreeShuffleDayKey)) {
        // The day is stored before the conditions are tested, so the day's one check is spent even
        // when nothing is granted: a player who holds 2 shuffles at the check and then uses both
        // gets no free one until the date changes.
        Prefs::SetInt(kFreeShuffleDayKey, today);
        if (IsUnlocked(UnlockType::UnlockOutOfOrder) &&
            PlayerDataManger::Instance().OutOfOrderNumber() == 0) {
            Prefs::SetInt(kFreeShuffleKey, 1);
        }
    }
    // Runs whether or not the day is new, because Started leaves the shuffle's first drawing to
    // this method.
    OutOfOrderShow();
}

void TouchDownItem::TypeShow() {
    switch (toolType) {
        case UnlockType::UnlockTips:
            TipsTypeShow();
            break;
        case UnlockType::UnlockRevoke:
            RevokeTypeShow();
            break;
        case UnlockType::UnlockFreeze:
            FreezeTypeShow();
            break;
        case UnlockType::UnlockOutOfOrder:
            OutOfOrderShow();
            break;
    }
}

void TouchDownItem::Started() {
    Node& node = GetNode();
    if (!add) add = node.Require("Add");
    if (!NumberText) NumberText = node.Require<Label>("Text");
    if (!icon) icon = node.Require<SpriteImage>("icon");
    if (toolType == UnlockType::UnlockOutOfOrder) {
        if (!free) free = node.Require("Free");
        // Hidden before the first drawing because ShowBooster leaves the badge untouched while the
        // booster is locked.
        free->SetActive(false);
    }
    EventDispatcher::AddMessageListener(KeyName::Tips_Revoke_OutOfOrder_Changer,
                                        {this, &TouchDownItem::Tips_Revoke_OutOfOrder_Changer});
    if (toolType == UnlockType::UnlockOutOfOrder) {
        SetOutOfIsFree();
    } else {
        TypeShow();
    }
}

void TouchDownItem::Destroyed() {
    // Must name the same key, object and method as the subscription in Started, or the listener
    // would outlive the component.
    EventDispatcher::RemoveMessageListener(KeyName::Tips_Revoke_OutOfOrder_Changer,
                                           {this, &TouchDownItem::Tips_Revoke_OutOfOrder_Changer});
}

void TouchDownItem::Tips_Revoke_OutOfOrder_Changer(const Notification& notification) {
    // The pointer form of any_cast gives null for another type instead of throwing. Only a plain
    // int matches: a payload sent as the enum itself is ignored.
    const int* kind = std::any_cast<int>(&notification.Data);
    if (!kind || *kind != static_cast<int>(toolType)) return;
    if (toolType == UnlockType::UnlockRevoke) EventDispatcher::Dispatch(KeyName::IsCanRetract);
    Log::Info(std::string("接收到道具派发：") + NameOf(toolType));
    TypeShow();
}

void TouchDownItem::TipsTypeShow() {
    ShowBooster(UnlockType::UnlockTips, PlayerDataManger::Instance().TipsNumber(), "icon_hint",
                false);
}

void TouchDownItem::RevokeTypeShow() {
    ShowBooster(UnlockType::UnlockRevoke, PlayerDataManger::Instance().RevokeNumber(),
                "icon_return", false);
}

void TouchDownItem::FreezeTypeShow() {
    ShowBooster(UnlockType::UnlockFreeze, PlayerDataManger::Instance().FreezeNumber(),
                "icon_freeze", false);
}

void TouchDownItem::OutOfOrderShow() {
    ShowBooster(UnlockType::UnlockOutOfOrder, PlayerDataManger::Instance().OutOfOrderNumber(),
                "icon_random", true);
}

void TouchDownItem::ShowBooster(UnlockType type, int count, const char* sprite, bool withFree) {
    // TypeShow is public and may run before Started has found the children; nothing is drawn then.
    if (!icon || !NumberText || !add) return;
    const ResManager& sprites = ResManager::Instance();
    if (!IsUnlocked(type)) {
        // The free badge keeps whatever it showed: a lock alone says enough.
        icon->SetSprite(sprites.ResSprite("icon_lock", kAtlas));
        NumberText->SetText(fmt::format("Lv{}", BoosterOf(type).unlockLevel));
        add->SetActive(false);
        return;
    }
    icon->SetSprite(sprites.ResSprite(sprite, kAtlas));
    // A waiting free shuffle goes before the count: the add badge and the number are both hidden,
    // even if the player has come to hold some since the grant.
    if (withFree && free) {
        const bool isFree = IsOutOfFree();
        free->SetActive(isFree);
        if (isFree) {
            add->SetActive(false);
            NumberText->SetText("");
            return;
        }
    }
    // A count of 0 shows the add badge and no text; a count of 3 shows "x3" and no badge.
    add->SetActive(count <= 0);
    NumberText->SetText(count <= 0 ? std::string() : fmt::format("x{}", count));
}

}  // namespace plume
