#pragma once

#include <string>
#include <string_view>

namespace plume {

/// A component that takes the host's messages, which `JavaBridge::SendMessage` addresses to its
/// node by name and to a method by name, with one text:
///
///     bool ReceiveJavaMessage(std::string_view method, const std::string& text) override {
///         if (method != "onPurchase") return false;
///         Deliver(text);
///         return true;
///     }
///
/// It runs on the main thread, at the start of a frame.
class JavaMessageTarget {
public:
    /// Runs the method of that name and answers true, or answers false if it has none.
    virtual bool ReceiveJavaMessage(std::string_view method, const std::string& text) = 0;

protected:
    ~JavaMessageTarget() = default;
};

}  // namespace plume
