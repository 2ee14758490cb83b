/*
 * Turns the preload of the UI resources into a moving bar and one callback. StartLoading starts
 * the preload and clears m_isComplete, which lets CustomUpdate poll it; a report that DoProgress
 * accepts replaces the running tween, and the tween draws through SetProgress. Both ways to the
 * end meet in loadFinish, which lets only the first through.
 */
#include "screens/menu/launch_loading_form.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/scene/fields.h"
#include "framework/core/framework_log.h"
#include "framework/timers/timer_manager.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/ui_resources.h"
#include "ui/controls/progress_bar.h"

namespace plume {

void LaunchLoadingForm::Describe(Fields& fields) {
    BaseUIForm::Describe(fields);
    fields.Add("LoadDuration", LoadDuration);
    fields.Add("progressBar", progressBar);
    fields.Add("Percentage", Percentage);
    fields.Add("orignalString", orignalString);
    fields.Add("BGCanvasGroup", BGCanvasGroup);
}

void LaunchLoadingForm::OnOpen() {
    BaseUIForm::OnOpen();
    m_customUpdateFlags |= eUpdate;
    UiTween();
    SetProgress(0, true);
}

void LaunchLoadingForm::OnClose() {
    BaseUIForm::OnClose();
    // Without this the tween could go on writing to the bar of a closed form.
    tweener.Kill();
}

void LaunchLoadingForm::UiTween() {
    if (BGCanvasGroup) BGCanvasGroup->alpha = 1;
}

void LaunchLoadingForm::StartLoading(Delegate<void(bool)> callback) {
    onComplete = std::move(callback);
    mGuideResComplete = false;
    mPersent = 1;
    m_finished = false;
    AB::ABSystem::ui().PreLoad();
    m_isComplete = false;
    LOG::Error("----开始下载资源", false);
}

// A forced call may lower the bar, as OnOpen does to start at 0. The text keeps one decimal: a
// filled share of 0.4567 gives 456.7, rounds to 457 and shows as 45.7.
void LaunchLoadingForm::SetProgress(float p, bool bForce) {
    if (!bForce) p = std::max(m_progress, p);
    m_progress = p;
    if (progressBar) progressBar->Value(mPersent * p);
    if (Percentage) {
        const double percent = std::round(static_cast<double>(m_progress * mPersent) * 1000) / 10;
        Percentage->SetText(fmt::format("{}{} %", orignalString, percent));
    }
}

void LaunchLoadingForm::CustomUpdate() {
    BaseUIForm::CustomUpdate();
    if (m_isComplete) return;
    AB::AbUISystem& ui = AB::ABSystem::ui();
    const float progress = ui.GetPreLoadProgress();
    // Stored before DoProgress runs, because DoProgress branches on it; once it is true, this was
    // the last poll.
    m_isComplete = ui.IsPreLoadDone();
    DoProgress(progress);
}

void LaunchLoadingForm::DoProgress(float p) {
    // A repeated value passes only when the preload is done: with reports 0.4, 0.4, 1, then 1 and
    // done, the second is dropped and the fourth starts the tween that carries the completion
    // handler.
    if (p < m_toProgress || (p == m_toProgress && !m_isComplete)) return;
    m_toProgress = p;
    tweener.Kill();
    const bool doneAlready = m_isComplete;
    tweener = Tweens::Value(m_progress, m_toProgress, LoadDuration,
                            {this,
                             [this](float value) {
                                 SetProgress(value, false);
                                 if (value == 1 && !m_isComplete) loadFinish();
                             }})
                  .SetEase(Ease::Flash)
                  .SetId(this);
    if (doneAlready) {
        tweener.OnComplete({this, [this] {
                                SetProgress(1, false);
                                // A one-shot timer of 0 ms moves loadFinish out of the tween's own
                                // completion callback.
                                CTimerManager::Instance()->AddTimer(
                                    0, 1, {this, [this](int timer) {
                                               CTimerManager::Instance()->RemoveTimer(timer);
                                               loadFinish();
                                           }});
                            }});
    }
}

void LaunchLoadingForm::loadFinish() {
    // A preload that reaches 1 before it says it is done would finish twice; the caller hears once.
    if (m_finished || !onComplete) return;
    m_finished = true;
    onComplete(true);
}

}  // namespace plume
