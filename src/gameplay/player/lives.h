#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "platform/time/network_time.h"
#include "gameplay/player/strength_listener.h"
#include "gameplay/player/strength_type.h"

namespace plume {

class Label;
class Node;
struct PointerEventData;

/// The player's lives: the first run's grant, one life regenerated every `AddStrengthTime`
/// seconds up to `StrengthMax`, periods of unlimited lives, the life that leaving the app inside
/// a level costs, and the lives widget of the home page with its count, countdown and button to
/// the more-lives popup. Every time is taken on the network's clock and stored as a stamp, so
/// that it runs on while the app is away; the one-second timers keep running through a level,
/// when only the widget rests. The loading state makes it, stores it in
/// `PlayerDataManger::strengthMgr` and calls `Init`; screens reach it through that seam.
/// Main thread only.
class StrengthMgr final : public StrengthListener, public Object {
public:
    /// Makes the time utility, makes the first run's grant, and charges the life of a level
    /// that the last run left by being killed.
    void Init();

    void StrengthValueChange(int num) override;
    void IllimitedAllTimeChange() override;
    void Check(Ref<Node> strengthRoot) override;
    void CheckCountdown() override;
    void ShowType() override;
    void OnClose() override;

    /// The widget and its parts, as `Check` found them by name: the lives count "StrengthText",
    /// the texts "IllimitedText" and "FullText" that the widget shows as they are, the
    /// countdowns "TimeText" and "IllimitedTimeText", and the badge "Add" with its button
    /// "Add/AddBtn". A part that the widget lacks is left out.
    Ref<Node> StrengthRoot;
    Ref<Label> strengthText;
    Ref<Node> IllimitedText;
    Ref<Node> FullText;
    Ref<Label> TimeText;
    Ref<Label> IllimitedTimeText;
    Ref<Node> Add;
    Ref<Node> AddBtn;

    /// Seconds of the running regeneration and of the unlimited period gone by, as last
    /// computed, and the sequence numbers of their one-second timers (0 for none).
    int add_Countdown_hadGoTime = 0;
    int add_Countdown_timeIndex = 0;
    int illimited_hadGoTime = 0;
    int illimited_timeIndex = 0;
    /// The home page is closed: the widget is left alone.
    bool isClose = true;

private:
    void Find();
    void AddListenner();
    /// Brings the state up to the network's time now.
    void CheckPastEvent();
    void FullAdd();
    void CheckIllimedCountdown();
    void CheckAddCountdown();
    void AddCountdown(int sequence);
    void IllimedCountdown(int sequence);
    void AddBtnOn(PointerEventData& eventData);
    void OnGameQuit();

    /// Seconds between the stamp under `key` and now.
    int SecondsSince(std::string_view key) const;
    /// Writes the text on the label while the home page shows it.
    void ShowText(const Ref<Label>& label, const std::string& text) const;
    void RemoveTimers();

    TimeUtile timeUtile;
};

}  // namespace plume
