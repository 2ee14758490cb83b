#pragma once

#include <memory>
#include <string>

namespace plume {

/// Short messages for the player, on the toast form: `ToastMgr::Instance().ShowMessage(text,
/// 1.5F)`. The form opens with the first toast and stays open. Main thread only.
class ToastMgr {
public:
    static ToastMgr& Instance();

    /// Shows the message for so many seconds; nothing if the toast form cannot be opened.
    void ShowMessage(std::string msg, float time);
    /// Shrinks the toasts to nothing, if the toast form is open; opens nothing.
    void Clear();

    /// Only `Instance` makes one.
    class Made {
        friend class ToastMgr;
        Made() = default;
    };
    explicit ToastMgr(Made /*made*/) {}

private:
    static inline std::unique_ptr<ToastMgr> mInstance;
};

}  // namespace plume
