/*
 * Shows which page of the `ScrollViewPage` on the same node is current and turns that view's pages
 * on a timer. `Created` subscribes to the view's page signal. `Tick` only asks the view to move
 * on, and the indicator follows when the signal arrives in `OnPageIndexChange`. Toggles pass
 * between the list in use, where a toggle's position is its page index, and a stack of parked ones
 * that `GetItem` empties before it clones the template.
 */
#include "ui/lists/scroll_view_page_bar.h"

#include "engine/canvas/toggle.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/utilities/scene_utility.h"
#include "ui/lists/scroll_view_page.h"

namespace plume {

namespace {

/// The room both indicator lists start with.
constexpr std::size_t kInitialIndicators = 8;

}  // namespace

void ScrollViewPageBar::Describe(Fields& fields) {
    fields.Add("playOnAwake", playOnAwake);
    fields.Add("loop", loop);
    fields.Add("playInterval", playInterval);
    fields.Add("tipsRoot", tipsRoot);
    fields.Add("tipsItemPfb", tipsItemPfb);
}

void ScrollViewPageBar::Created() {
    _useItems.reserve(kInitialIndicators);
    _unseItems.reserve(kInitialIndicators);
    Utility::SetActiveEx(tipsItemPfb, false);
    page = GetNode().GetComponent<ScrollViewPage>();
    if (ScrollViewPage* pages = page.Get()) {
        pages->onPageIndexChange.Add({this, &ScrollViewPageBar::OnPageIndexChange});
    }
    if (playOnAwake) Play();
}

void ScrollViewPageBar::Play() {
    m_isPlaying = true;
    playTimer = 0;
}

void ScrollViewPageBar::Tick() {
    if (!m_isPlaying) return;
    ScrollViewPage* pages = page.Get();
    // A drag restarts the wait, so a full `playInterval` passes after it ends.
    if (pages && !pages->canAbsorb) {
        playTimer = 0;
        return;
    }
    playTimer += Time::DeltaTime();
    if (playTimer < playInterval) return;
    // The excess is dropped: at an interval of 3, a timer of 3.4 turns one page and starts again
    // from 0.
    playTimer = 0;
    if (!loop) m_isPlaying = false;
    if (pages) pages->MoveToNext();
}

void ScrollViewPageBar::SetTipsCount(int count) {
    ClearItems();
    for (int i = 0; i < count; ++i) {
        if (const Ref<Toggle> item = GetItem()) _useItems.push_back(item);
    }
    if (!_useItems.empty()) _useItems.front()->SetIsOn(true);
}

void ScrollViewPageBar::ClearItems() {
    for (const Ref<Toggle>& item : _useItems) RemoveItem(item);
    _useItems.clear();
}

Ref<Toggle> ScrollViewPageBar::GetItem() {
    Ref<Toggle> item;
    // Parked references that have become empty are dropped until a live one turns up.
    while (!item && !_unseItems.empty()) {
        item = _unseItems.back();
        _unseItems.pop_back();
    }
    if (item) {
        Utility::SetActiveEx(Ref<Node>(item->GetNode()), true);
    } else {
        if (!tipsItemPfb || !tipsRoot) return {};
        const Ref<Node> copy = tipsItemPfb->Clone(tipsRoot);
        Utility::SetActiveEx(copy, true);
        copy->SetLocalPosition(Vec3(0));
        copy->SetLocalScale(Vec3(1));
        copy->SetLocalRotation(kNoRotation);
        item = copy->GetComponent<Toggle>();
        if (!item) return {};
    }
    // A reused toggle can still be on from its former page.
    item->SetIsOn(false);
    return item;
}

// Parks the toggle but leaves it in `_useItems`; `ClearItems` empties that list itself after its
// loop.
void ScrollViewPageBar::RemoveItem(const Ref<Toggle>& toggle) {
    if (!toggle) return;
    Utility::SetActiveEx(Ref<Node>(toggle->GetNode()), false);
    _unseItems.push_back(toggle);
}

void ScrollViewPageBar::OnPageIndexChange(int idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= _useItems.size()) return;
    _useItems[static_cast<std::size_t>(idx)]->SetIsOn(true);
}

}  // namespace plume
