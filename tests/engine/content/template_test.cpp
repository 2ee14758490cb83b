/*
 * Checks how JSON templates become trees of nodes: pieces laid under the nodes that use them,
 * parameters filled in, error messages, and references after cloning. A fixture registers a
 * component class whose fields cover the kinds a template can set, and parses text against a small
 * set of pieces held in memory, so no test here reads a file. Parsing ends either in a template
 * whose inactive tree is inspected in place, or in a DataError whose text is compared. The cloning
 * test goes one step further and makes live copies from the template. The class must be registered
 * before any text that names it is parsed.
 */
#include "engine/content/template.h"

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// The enumerators stand in the same order as the names given to AddEnum in Widget::Describe, so
// "Sliced" in JSON reads as Mode::Sliced. A change to one list needs the same change in the other.
enum class Mode { Simple, Sliced, Filled };

// A plain struct used as a field inside a component. A template may give part of it: with only
// "count" set to 3, left keeps its 0.
struct Padding {
    float left = 0;
    int count = 0;

    void Describe(Fields& fields) {
        fields.Add("left", left);
        fields.Add("count", count);
    }
};

class Widget : public Component {
public:
    // The names given here are the keys that a template writes under "Widget", and the ones that
    // error messages quote. A key that is not listed is an error, as the "sise" case shows.
    void Describe(Fields& fields) override {
        fields.Add("text", text);
        fields.Add("size", size);
        fields.Add("color", color);
        fields.AddEnum("mode", mode, {"Simple", "Sliced", "Filled"});
        fields.Add("target", target);
        fields.Add("other", other);
        fields.Add("list", list);
        fields.Add("padding", padding);
    }

    // Fields that a template does not mention keep these initial values; the cloning test relies
    // on "default" coming through untouched.
    std::string text = "default";
    int size = 0;
    Color color = kWhite;
    Mode mode = Mode::Simple;
    // In JSON a reference is a path that starts at the component's own node: "Child", ".." for the
    // parent, "." for the node itself. For `other` the path still names a node, and the Widget on
    // that node is what gets stored.
    Ref<Node> target;
    Ref<Widget> other;
    std::vector<int> list;
    Padding padding;
};

/// Files by name, for the pieces that a template uses.
class FilesInMemory final : public ContentSource {
public:
    explicit FilesInMemory(std::map<std::string, std::string> files) : m_files(std::move(files)) {}

    // An unknown name gives nullopt instead of throwing, which lets the parser report the missing
    // piece together with the node that asked for it. The view is copied to a string because this
    // map looks up by its key type.
    std::optional<std::string> Read(std::string_view name) const override {
        const auto found = m_files.find(std::string(name));
        if (found == m_files.end()) return std::nullopt;
        return found->second;
    }
    // The names come out sorted, since the map keeps its keys in order.
    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& [name, text] : m_files) names.push_back(name);
        return names;
    }

private:
    std::map<std::string, std::string> m_files;
};

// "Kit/Label" in a template stands for the key "templates/Kit/Label.json" here. Label has defaults
// for its parameters, Frame passes its own parameters on to Label, and Loop uses itself so that
// the endless case can be tested.
const FilesInMemory kPieces({
    {"templates/Kit/Label.json", R"({
        "params": { "size": 30, "text": "?", "note": null },
        "anchor": "stretch", "inset": [10, 20, 30, 40],
        "components": { "Widget": { "size": "$size", "text": "$text", "mode": "Sliced",
                                    "list": ["$size", 2] } },
        "children": [ { "name": "Shadow", "tag": "$note" } ]
    })"},
    {"templates/Kit/Frame.json",
     R"({ "use": "Kit/Label", "with": { "text": "frame $size", "size": "$size" },
                                      "params": { "size": 5 } })"},
    {"templates/Kit/Loop.json", R"({ "children": [ { "name": "Again", "use": "Kit/Loop" } ] })"},
});

class TemplateTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so this runs before every test body, ahead of
    // any Parse.
    TemplateTest() { ComponentRegistry::Instance().Add<Widget>("Widget"); }

    // The file name matters as well as the text: the root takes the name "Pause" from it, and
    // errors quote it.
    static std::shared_ptr<Template> Parse(std::string_view text) {
        return Template::Parse(text, "templates/Forms/Pause.json", kPieces);
    }

    // Only a DataError is turned into text; another exception type would escape and fail the test.
    // The fallback "no error" contains none of the expected messages, so a bad template that
    // parses is reported too.
    static std::string ErrorOf(std::string_view text) {
        try {
            Parse(text);
        } catch (const DataError& error) {
            return error.what();
        }
        return "no error";
    }

    // As a member it is built before the constructor's body registers Widget, and it lives until
    // the test is over.
    TestEngine engine;
};

TEST_F(TemplateTest, UseLaysTheNodeOverThePieceWithItsParams) {
    const auto made = Parse(R"({
        "children": [ {
            "name": "Label", "use": "Kit/Label", "with": { "size": 40 },
            "components": { "Widget": { "color": "#FF0000", "padding": { "count": 3 } } },
            "children": [ { "name": "Shadow", "layer": 4 }, { "name": "Extra" } ]
        } ]
    })");
    const Node& root = made->Root();
    EXPECT_EQ(root.Name(), "Pause") << "the root is named after its file";
    EXPECT_FALSE(root.IsActive()) << "a template's nodes are never active";
    const Node& label = *root.Require("Label");
    const Widget& widget = *label.Require<Widget>();
    // The value in "with" wins over the piece's default of 30, while text has no such value and
    // falls back to "?".
    EXPECT_EQ(widget.size, 40);
    EXPECT_EQ(widget.text, "?");
    EXPECT_EQ(widget.mode, Mode::Sliced);
    // The color comes from the using node and the mode from the piece: the two descriptions of one
    // component are merged field by field.
    EXPECT_EQ(widget.color, (Color{1, 0, 0, 1}));
    // A string that is nothing but "$size" becomes the number itself, not its digits as text, so
    // it can fill a list of whole numbers.
    EXPECT_EQ(widget.list, (std::vector<int>{40, 2}));
    EXPECT_EQ(widget.padding.count, 3);
    // The piece's Shadow and the node's Shadow count once, and Extra is appended after it.
    EXPECT_EQ(label.ChildCount(), 2);
    EXPECT_EQ(label.Child(0).Layer(), 4) << "a child of the same name is merged";
    EXPECT_EQ(label.Child(0).Tag(), "") << "a member that becomes null is left out";
    EXPECT_EQ(label.Child(1).Name(), "Extra");
    // The inset [10, 20, 30, 40] gives left and bottom as they are, and right and top negated,
    // because those offsets point inward from the far edges.
    EXPECT_EQ(label.OffsetMin(), Vec2(10, 20));
    EXPECT_EQ(label.OffsetMax(), Vec2(-30, -40));
}

TEST_F(TemplateTest, PiecesNestAndNullRemovesAComponent) {
    const auto made = Parse(R"({ "children": [
        { "name": "A", "use": "Kit/Frame", "with": { "size": 7 } },
        { "name": "B", "use": "Kit/Label", "components": { "Widget": null } } ] })");
    const Widget& a = *made->Root().Require<Widget>("A");
    // The 7 passes through two levels: it replaces Frame's default of 5, and Frame hands it to
    // Label as "$size". Inside a longer string the same parameter is written out as text, hence
    // "frame 7".
    EXPECT_EQ(a.size, 7);
    EXPECT_EQ(a.text, "frame 7");
    EXPECT_EQ(made->Root().Require("B")->ComponentCount(), 0);
}

TEST_F(TemplateTest, ABadTemplateNamesItsFileAndNode) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each message is a fragment of the full error, chosen to show the path to the node and, where
    // it applies, the component and field. In the last case the comma is missing at the end of the
    // second line, but the parser notices at "tag" on the third, hence ":3:".
    const Case cases[] = {
        {R"({ "children": [ { "name": "X", "colour": 1 } ] })",
         "Pause/X\": there is no member \"colour\""},
        {R"({ "children": [ { "name": "X", "components": { "Wiget": {} } } ] })",
         "Pause/X\": there is no component class \"Wiget\""},
        {R"({ "children": [ { "name": "X", "components": { "Widget": { "size": "big" } } } ] })",
         "Pause/X\": component \"Widget\": field \"size\": expected a whole number"},
        {R"({ "components": { "Widget": { "mode": "Tiled" } } })",
         "node \"Pause\": component \"Widget\": field \"mode\": expected one of"},
        {R"({ "components": { "Widget": { "sise": 1 } } })", "there is no field \"sise\""},
        {R"({ "components": { "Widget": { "target": "Nope" } } })",
         "field \"target\": there is no node \"Nope\""},
        {R"({ "components": { "Widget": { "padding": { "left": [] } } } })",
         "field \"padding\": field \"left\": expected a number"},
        {R"({ "children": [ { "name": "X", "use": "Kit/None" } ] })",
         "Pause/X\": there is no piece \"Kit/None\""},
        {R"({ "children": [ { "name": "X", "use": "Kit/Loop" } ] })", "uses itself"},
        {R"({ "children": [ { "name": "X", "use": "Kit/Label", "with": { "sise": 1 } } ] })",
         "there is no parameter \"sise\""},
        {R"({ "children": [ { "name": "X", "layer": 40 } ] })", "Pause/X\": \"layer\" is from 0"},
        {"{ \"children\": [\n  { \"name\": 1 } ] }", "templates/Forms/Pause.json"},
        {"{\n  \"name\": \"Pause\"\n  \"tag\": 1 }", "templates/Forms/Pause.json:3:"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorOf(c.text);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // Whatever went wrong, the error must also say which template file it was in.
        EXPECT_NE(error.find("templates/"), std::string::npos) << error;
    }
}

TEST_F(TemplateTest, CloningRemapsInnerReferencesAndKeepsOuterOnes) {
    const Ref<Node> outside = Node::Create("Outside");
    const auto made = Parse(R"({
        "components": { "Widget": { "target": "Child", "other": "Child" } },
        "children": [ { "name": "Child", "components": {
            "Widget": { "target": "..", "other": ".", "enabled": false } } } ]
    })");
    // A reference to outside the tree can only be set in code.
    made->Root().Require("Child")->GetComponent<Widget>()->target = outside;

    const Ref<Node> copy = made->Instantiate();
    const Ref<Widget> root = copy->GetComponent<Widget>();
    const Ref<Node> child = copy->Require("Child");
    const Ref<Widget> inner = child->GetComponent<Widget>();
    // The template's own tree is inactive, so being active is something the copy gains.
    EXPECT_TRUE(copy->IsActive());
    // The reference must lead to the copied child, not to the template's child that the path was
    // first resolved to.
    EXPECT_EQ(root->target, child);
    EXPECT_EQ(root->other, inner);
    EXPECT_EQ(inner->other, inner);
    // This node lies outside the copied tree, so there is no copy to point to and the original
    // reference stays.
    EXPECT_EQ(inner->target, outside);
    EXPECT_FALSE(inner->IsEnabled());
    EXPECT_EQ(root->text, "default");

    // A clone of a clone is remapped again: its target is the child in the second tree, not the
    // one in the first copy.
    const Ref<Node> second = copy->Clone();
    EXPECT_EQ(second->GetComponent<Widget>()->target, second->Require("Child"));
}

}  // namespace
}  // namespace plume
