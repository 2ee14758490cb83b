#pragma once

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Node;
class ScrollViewPage;
class Toggle;

/// Beside a `ScrollViewPage`: one indicator toggle a page, the current page's switched on, and
/// pages that turn on their own every `playInterval` seconds while nobody drags them.
class ScrollViewPageBar : public Component {
public:
    static constexpr std::string_view kTypeName = "ScrollViewPageBar";

    bool playOnAwake = true;
    /// Keeps turning after the first turn.
    bool loop = true;
    /// Seconds between turns.
    float playInterval = 3;
    Ref<Node> tipsRoot;
    /// One indicator: a node with a `Toggle`.
    Ref<Node> tipsItemPfb;

    void Play();
    bool isPlaying() const { return m_isPlaying; }
    void isPlaying(bool playing) { m_isPlaying = playing; }
    /// Makes `count` indicators, reusing parked ones, and switches the first on.
    void SetTipsCount(int count);
    void ClearItems();
    Ref<Toggle> GetItem();
    void RemoveItem(const Ref<Toggle>& toggle);
    void OnPageIndexChange(int idx);

    const std::vector<Ref<Toggle>>& Indicators() const { return _useItems; }

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Tick() override;

private:
    /// Seconds since the last turn.
    float playTimer = 0;
    Ref<ScrollViewPage> page;
    bool m_isPlaying = false;
    std::vector<Ref<Toggle>> _useItems;
    /// A stack of parked indicators.
    std::vector<Ref<Toggle>> _unseItems;
};

}  // namespace plume
