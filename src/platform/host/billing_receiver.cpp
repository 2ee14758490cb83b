/*
 * Turns the host's text message into an event on the dispatcher, from a node that outlives scene
 * changes.
 */
#include "platform/host/billing_receiver.h"

#include "engine/scene/scene.h"
#include "framework/events/event_dispatcher.h"
#include "framework/events/key_name.h"

namespace plume {

void MainThreadHandler::onDisburseEntitlements(const std::string& sku) {
    EventDispatcher::Dispatch(KeyName::GetBillingCallback, sku, std::string());
}

void MainThreadHandler::Created() {
    Scene::Instance().KeepAcrossScenes(GetNode());
}

bool MainThreadHandler::ReceiveJavaMessage(std::string_view method, const std::string& text) {
    // The name must match exactly; a message with another name changes nothing and is answered
    // with false.
    if (method != "onDisburseEntitlements") return false;
    onDisburseEntitlements(text);
    return true;
}

}  // namespace plume
