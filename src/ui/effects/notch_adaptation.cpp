/*
 * Pulls in one edge of a panel when the display has a notch. Created saves the authored anchors,
 * asks the host and then fits, in that order, because FitNotchScreen needs both results. Tick
 * compares the orientation with curOrientation and fits again only after a change.
 */
#include "ui/effects/notch_adaptation.h"

#include <exception>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace plume {

void NotchAdaptation::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("panelRectTransform", panelRectTransform);
    fields.Add("isPortrait", isPortrait);
}

void NotchAdaptation::Created() {
    if (panelRectTransform) {
        originalAnchorMin = panelRectTransform->AnchorMin();
        originalAnchorMax = panelRectTransform->AnchorMax();
    }
    curOrientation = CurrentScreenOrientation();
    CheckNotchScreen();
    FitNotchScreen();
}

void NotchAdaptation::CheckNotchScreen() {
    // Until the host answers yes, there is no notch: a phone whose host cannot tell must not
    // lose 60 pixels of its panel, nor have them taken at its first turn.
    m_hasNotch = false;
    try {
        const std::optional<JavaValue> answer =
            JavaBridge::Instance().Invoke(kHelperClass, "hasNotch", {});
        // No answer, or one that is not a bool, leaves the false set above.
        if (answer && std::holds_alternative<bool>(*answer)) m_hasNotch = std::get<bool>(*answer);
    } catch (const std::exception& error) {
        LogWarning("The notch helper failed: {}", error.what());
    }
    LogInfo("是否为刘海屏: {}", m_hasNotch ? "True" : "False");
}

void NotchAdaptation::FitNotchScreen() {
    if (!m_hasNotch || !panelRectTransform) return;
    Node& panel = *panelRectTransform;
    const ScreenOrientation orientation = CurrentScreenOrientation();
    if (isPortrait) {
        // Anchors are fractions of the parent, so the pixels are divided by the screen's height:
        // 60 on 2400 is 0.025, and a top anchor of 1 becomes 0.975. That is 60 pixels only where
        // the parent spans the whole height.
        const float inset = kNotchInset / static_cast<float>(Screen::Height());
        if (orientation == ScreenOrientation::Portrait) {
            // Both anchors are written from the saved ones, so repeated fits do not add up, and an
            // edge pulled in before a half turn goes back.
            panel.SetAnchors(originalAnchorMin, {originalAnchorMax.x, originalAnchorMax.y - inset});
        } else if (orientation == ScreenOrientation::PortraitUpsideDown) {
            panel.SetAnchors({originalAnchorMin.x, originalAnchorMin.y + inset}, originalAnchorMax);
        }
    } else {
        const float inset = kNotchInset / static_cast<float>(Screen::Width());
        if (orientation == ScreenOrientation::LandscapeLeft) {
            panel.SetAnchors({originalAnchorMin.x + inset, originalAnchorMin.y}, originalAnchorMax);
        } else if (orientation == ScreenOrientation::LandscapeRight) {
            panel.SetAnchors(originalAnchorMin, {originalAnchorMax.x - inset, originalAnchorMax.y});
        }
    }
}

void NotchAdaptation::Tick() {
    const ScreenOrientation orientation = CurrentScreenOrientation();
    if (orientation == curOrientation) return;
    FitNotchScreen();
    curOrientation = orientation;
}

}  // namespace plume
