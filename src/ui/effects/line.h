#pragma once

#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace plume {

class Canvas;
class ScreenLine;

/// A check of the line kit: before its first frame it draws one bent line from the middle of the
/// screen, 100 pixels up and 500 to the left, 2 pixels wide.
class Line final : public Component {
public:
    static constexpr std::string_view kTypeName = "Line";

    Ref<Canvas> canvas;
    /// Where the line is made.
    Ref<Node> lineTrans;
    /// Kept for templates; not read.
    int segments = 50;

    const Ref<ScreenLine>& DrawnLine() const { return m_line; }

    void Describe(Fields& fields) override;

protected:
    void Started() override;

private:
    Ref<ScreenLine> m_line;
};

}  // namespace plume
