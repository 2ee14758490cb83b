#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "ui/forms/base_ui_form.h"

namespace plume {

class Label;
class Node;
struct PointerEventData;

/// The developer's view of what the phone's host layer reports to the game: the app's versions,
/// the debug flag, the device id, the advertisement removal, the network time and the language.
/// It is read when the form opens; the red button closes it.
class HostReportForm final : public BaseUIForm {
public:
    static constexpr std::string_view kTypeName = "HostReportForm";

    void OnOpen() override;
    void OnClose() override;

    /// The lines of the report, one a value, as "name: value".
    static std::string Report();

    void CloseBtnOnclicke(PointerEventData& event);

    Ref<Label> ReportText;
    Ref<Node> BtnClose;
};

}  // namespace plume
