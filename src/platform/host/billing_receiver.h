#pragma once

#include <string>
#include <string_view>

#include "engine/java/java_message_target.h"
#include "engine/scene/component.h"

namespace plume {

/// Takes the host's billing result, the message "onDisburseEntitlements" with the granted
/// product's id, and announces it on the game's event bus as `KeyName::GetBillingCallback`,
/// where the shop, the offers and the main menu grant the product. It sits on the node of the
/// first scene that the setting "host.billingReceiver" names, to which the host sends.
class MainThreadHandler final : public Component, public JavaMessageTarget {
public:
    static constexpr std::string_view kTypeName = "MainThreadHandler";

    void onDisburseEntitlements(const std::string& sku);

    bool ReceiveJavaMessage(std::string_view method, const std::string& text) override;

protected:
    /// Keeps its node across scenes, so that no purchase that the host grants goes unheard.
    void Created() override;
};

}  // namespace plume
