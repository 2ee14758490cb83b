/*
 * Checks text lookup through the single text manager: with no table, with a table built in the
 * test, and through a label on an opened form. The fixture creates the manager before each test
 * body and destroys it afterwards, so a table loaded by one test is gone before the next. Tables
 * are keyed by the Java hash code of a key, not by the key itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "framework/strings/string_extension.h"
#include "ui/text/text_manager.h"
#include "ui/text/ui_localization.h"
#include "ui/ui_world.h"

namespace plume {
namespace {

class TextTableTest : public testing::Test {
protected:
    TextTableTest() { CTextManager::CreateInstance(); }
    ~TextTableTest() override { CTextManager::DestroyInstance(); }

    static CTextManager& Texts() { return *CTextManager::Instance(); }
};

TEST_F(TextTableTest, WithoutATableEveryKeyReadsAsItself) {
    EXPECT_FALSE(Texts().IsTextLoaded());
    EXPECT_EQ(Texts().GetText(""), "");
    EXPECT_EQ(Texts().GetText("shop_title"), "shop_title");
    EXPECT_EQ(Texts().GetCombineText("a", "b"), "ab");
    const std::vector<std::string> args{"7"};
    EXPECT_EQ(Texts().GetText("{0} lives", args), "7 lives") << "the key is the format";
    EXPECT_FALSE(Texts().LanguageType());
    Texts().LoadTextDefault();
    EXPECT_EQ(Texts().LanguageType(), "en_us");
}

TEST_F(TextTableTest, ALoadedTableAnswersByTheKeysHash) {
    DictionaryView<int, std::string> table;
    // `{0}` and `{1}` take the arguments by position, while the doubled braces are an escape:
    // `{{0}}` must come out as the literal `{0}`, not as "3".
    table.Add(StringExtension::JavaHashCode("lives"), "{0} lives, {1} coins {{0}}");
    table.Add(StringExtension::JavaHashCode("blank"), "");
    Texts().LoadTexts(table);
    const std::vector<std::string> args{"3", "100"};
    EXPECT_EQ(Texts().GetText("lives", args), "3 lives, 100 coins {0}");
    EXPECT_EQ(Texts().GetText("blank"), "blank") << "an empty text falls back on the key";
    EXPECT_EQ(Texts().GetText("missing"), "missing");
}

TEST_F(TextTableTest, ALabelKeepsItsTemplateTextWhileNoTableIsLoaded) {
    // Being local to the test body, the world is destroyed before the fixture destroys the text
    // manager.
    UiWorld world;
    UiWorld::Template("UIForm/T", R"({
        "components": { "Canvas": {}, "CUIForm": {} },
        "children": [{ "name": "Title", "components": {
            "Label": { "text": "Shop" }, "CUILocalization": { "m_key": "shop" } } }]
    })");
    CUIForm* form = UiWorld::Forms().OpenForm("UIForm/T", false, true, false);
    const Ref<Node> title = form->GetNode().Find("Title");
    EXPECT_EQ(title->GetComponent<Label>()->Text(), "Shop");

    DictionaryView<int, std::string> table;
    table.Add(StringExtension::JavaHashCode("sale"), "Sale!");
    Texts().LoadTexts(table);
    // The label must show the new text at once, as no frame is run before the check.
    title->GetComponent<CUILocalization>()->SetKey("sale");
    EXPECT_EQ(title->GetComponent<Label>()->Text(), "Sale!");
}

}  // namespace
}  // namespace plume
