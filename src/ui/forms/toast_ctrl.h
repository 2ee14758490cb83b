#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Node;

/// The screen of the toast form, an overlay above every other form that stays open, empty when no
/// toast lives, and lets every touch through. Each new toast comes up at the bottom of "Mask" and
/// pushes the older ones up.
class ToastCtrl final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "ToastCtrl";
    /// How far an older toast moves up for a newer one, in world units (screen pixels on the
    /// overlay), and in how many seconds.
    static constexpr float kRise = 120;
    static constexpr float kRiseSeconds = 0.5F;

    /// The toast that every toast is copied from.
    Ref<Node> toastItemPrefab;

    void OnOpen() override;
    void ShowMessage(std::string msg, float time);
    /// Shrinks every toast to nothing; each still goes at its time.
    void Clear();

    /// Where the toasts live: the form's child "Mask".
    const Ref<Node>& toastContent() const { return m_toastContent; }

    void Describe(Fields& fields) override;

private:
    Ref<Node> m_toastContent;
};

}  // namespace plume
