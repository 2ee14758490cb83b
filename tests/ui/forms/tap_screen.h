#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/canvas/pointer_event.h"
#include "engine/scene/fields.h"
#include "ui/forms/base_ui_form.h"
#include "ui/input/ui_event_listener.h"

namespace plume {

/// A screen that wires its one button as the game's screens do, and writes down what it hears
/// into a log shared by all screens, as "name:what".
class TapScreen final : public BaseUIForm {
public:
    static inline std::vector<std::string> log;

    std::string label;

    void OnOpen() override {
        BaseUIForm::OnOpen();
        Note("open");
        UIEventListener::AddOnClickListener(*GetNode().Require("Button"), {this, &TapScreen::Tap});
    }
    void OnClose() override {
        BaseUIForm::OnClose();
        Note("close");
        UIEventListener::RemoveOnClickListener(*GetNode().Require("Button"),
                                               {this, &TapScreen::Tap});
    }
    void OnHide() override { Note("hide"); }
    void OnAppear() override { Note("appear"); }

    void Describe(Fields& fields) override {
        BaseUIForm::Describe(fields);
        fields.Add("label", label);
    }

private:
    void Tap(PointerEventData&) { Note("tap"); }
    void Note(const char* what) { log.push_back(label + ":" + what); }
};

/// A form template whose screen is a `TapScreen` with a 200 by 200 button centred at a point of
/// the 750 by 1334 screen. `settings` are the form's fields, as JSON members.
inline std::string TapForm(const std::string& label, const std::string& settings, int x = 375,
                           int y = 667, const std::string& raycastMode = "Vantor") {
    return fmt::format(R"({{
        "layer": 5,
        "components": {{
            "Canvas": {{}}, "CanvasScaler": {{}},
            "OrvelGraphicRaycaster": {{ "raycastMode": "{}" }},
            "CUIForm": {{ {} }},
            "TapScreen": {{ "label": "{}" }}
        }},
        "children": [{{ "name": "Button", "anchor": "bottom-left", "at": [{}, {}],
                        "size": [200, 200], "components": {{ "Image": {{}} }} }}]
    }})",
                       raycastMode, settings, label, x, y);
}

}  // namespace plume
