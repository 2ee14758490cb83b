#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class CanvasGroup;
class Label;
class ProgressBar;

/// A loading form that follows the preload of the UI resources: its bar never goes back, eases
/// towards each progress that the preload reports, and hands `true` to the caller's callback
/// once the bar is full and the preload is done. The loading state can put it in place of the
/// fixed-time loading screen; the template gives the bar, the label and the tween's length.
class LaunchLoadingForm final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "LaunchLoadingForm";

    void OnOpen() override;
    void OnClose() override;
    void CustomUpdate() override;

    /// Starts the preload; `callback` gets `true` once it is shown done.
    void StartLoading(Delegate<void(bool)> callback);
    /// Shows the progress `p`, from 0 to 1; unless `bForce`, never less than what is shown.
    void SetProgress(float p, bool bForce);
    /// Eases the bar towards `p`, a new report of the preload.
    void DoProgress(float p);
    void UiTween();
    void loadFinish();

    void Describe(Fields& fields) override;

    /// Seconds of each move of the bar.
    float LoadDuration = 0.5F;
    Ref<ProgressBar> progressBar;
    Ref<Label> Percentage;
    /// Put before the percentage.
    std::string orignalString;
    Ref<CanvasGroup> BGCanvasGroup;

    float Progress() const { return m_progress; }
    bool IsComplete() const { return m_isComplete; }

private:
    bool m_isComplete = true;
    bool mGuideResComplete = false;
    bool m_finished = false;
    Delegate<void(bool)> onComplete;
    /// The share of the bar that the preload fills.
    float mPersent = 0.7F;
    float m_progress = 0;
    float m_toProgress = 0;
    Tween tweener;
};

}  // namespace plume
