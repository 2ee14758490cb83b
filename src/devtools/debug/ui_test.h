#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Button;
class Node;

namespace AB {
class CAsset;
}

/// The test menu: one button for each test operation, copied from a hidden template button in
/// the order of `kTests`, and a close button that closes the menu's form.
class UITest final : public Component {
public:
    static constexpr std::string_view kTypeName = "UITest";

    /// The caption of a test operation's button.
    struct TestAttribute {
        std::string_view name;
    };
    struct Test {
        TestAttribute attribute;
        void (UITest::*operation)();
    };

    Ref<Button> btnClose;
    /// The button that each operation's button is copied from, beside them in the list.
    Ref<Node> prefabButton;

    /// Pops up the log console's window, unless it is shown already.
    void ShowWindowConsole();
    /// Opens the resource dump panel.
    void AbResCheck();
    /// Loads the form of the store's test services and opens it when it has loaded.
    void GoogleSDK();
    /// Opens the bundle dump panel.
    void AbBundleCheck();
    /// Opens the choice of server kind and resource source.
    void ServiceSelect();
    /// Opens the loaders check.
    void LoadCheck();
    /// Opens the story service harness.
    void HttpCheck();
    /// Opens the demonstration stage.
    void RoleDemo();

    static const std::array<Test, 8> kTests;

    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void CloseForm();
    void LoadGoogleSdk();
    void OnGoogleSdkLoaded(AB::CAsset* asset);

    /// The loaded form's task, which this menu holds from then on; a held task stays alive.
    AB::CAsset* m_retained = nullptr;
};

}  // namespace plume
