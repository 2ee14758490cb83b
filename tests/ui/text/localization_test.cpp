/*
 * Checks how a language is chosen from the host's string, how texts and picture paths are looked
 * up for it, and how two components put them on their nodes. The fixture stands in for the host:
 * Speak answers the bridge call that asks for the language, and Table mounts a text table as a
 * file in memory. Speak comes before the manager's instance is first used in a test, so that the
 * chosen language is in place when texts are read.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/canvas/label.h"
#include "engine/canvas/sprite_image.h"
#include "engine/content/resources.h"
#include "engine/java/java_bridge.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/node.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/typesetter.h"
#include "platform/host/analytics_bridge.h"
#include "resources/files_in_memory.h"
#include "ui/text/localization_image_by_key.h"
#include "ui/text/localization_manager.h"
#include "ui/text/localization_text_tool.h"
#include "ui/ui_widget_components.h"
#include "support/test_engine.h"

namespace plume {
namespace {

using Code = LocalizationManager::LanguagesCode;

TEST(Localization, HostStringsPickTheirLanguage) {
    // Strings are matched against known aliases, not parsed: ko-KR is Korean while ko_KR falls
    // back to English, and "in" is known while "id" is not. Case can matter too, as with
    // Portugunese. An unknown string gives English.
    const struct {
        const char* alias;
        Code code;
    } cases[] = {
        {"zh_TW", Code::Chinese_tw},
        {"zh_tw", Code::Chinese_tw},
        {"zh_CN", Code::Chinese},
        {"ChineseSimplified", Code::Chinese},
        {"zh", Code::Chinese},
        {"ko-KR", Code::Korean},
        {"ko_KR", Code::English},
        {"in", Code::Indonasia},
        {"id", Code::English},
        {"Portugunese", Code::Portugunese},
        {"portugunese", Code::English},
        {"Chinese_tw", Code::Chinese_tw},
        {"AR-ma", Code::Arabic},
        {"es_SV", Code::Spanish},
        {"", Code::English},
        {"xx", Code::English},
        {"de_AT", Code::German},
        {"vi", Code::Vietnamese},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(LocalizationManager::UpdateCurrentLanguage(each.alias), each.code) << each.alias;
    }
    const auto presets = LocalizationManager::GetPresetLanguages();
    // Stops the test before it reads entries by position. The first and last entries pin the order
    // of the list as well as its length.
    ASSERT_EQ(presets.size(), 16U);
    EXPECT_EQ(presets.front().Code, Code::Chinese);
    EXPECT_EQ(presets[2].Cultures.size(), 15U) << "English names en_BZ twice";
    EXPECT_EQ(presets.back().Code, Code::Vietnamese);
}

TEST(Localization, TextDecryptRepeatsItsKeyAndSurvivesAnEmptyOne) {
    const std::u16string key = u"k7";
    const std::u16string secret = LocalizationManager::TextDecrypt(u"plume", key);
    // Each character is XORed with the key, which starts over when it runs out: index 2 uses key
    // character 2 % 2 = 0, again 'k'. Applying the same key twice therefore restores the text.
    EXPECT_EQ(secret[0], u'p' ^ u'k');
    EXPECT_EQ(secret[2], u'u' ^ u'k');
    EXPECT_EQ(LocalizationManager::TextDecrypt(secret, key), u"plume");
    EXPECT_EQ(LocalizationManager::TextDecrypt(u"plume", u""), u"plume");
}

/// An engine whose host reports a language, over a table of its own.
class LocalizedWorld : public testing::Test {
protected:
    // The lambda captures the string by value, because the bridge calls it after the parameter is
    // gone.
    void Speak(const std::string& lang) {
        JavaBridge::Instance().Register(std::string(DirarOdidIze::kJavaClass), "lang",
                                        [lang] { return lang; });
    }
    static void Table(const std::string& json) { MountFiles({{"Data/Language.txt", json}}); }

    TestEngine engine;
};

// Covers the lookup cases: id 21 has several languages, 205 has English alone, and any other id is
// absent.
constexpr const char* kSmallTable = R"(
    {
      "205": { "English": "No more videos today." },
      "21": { "English": "Level {0}", "Chinese": "第{0}关", "Arabic": "المستوى {0}" }
    })";

TEST_F(LocalizedWorld, ATextMissingInTheLanguageIsEmpty) {
    Speak("zh_CN");
    Table(kSmallTable);
    const LocalizationManager& texts = LocalizationManager::Instance();
    EXPECT_EQ(texts.CurrentLanguage(), Code::Chinese);
    EXPECT_EQ(texts.GetImageLanguage(), "Chinese");
    EXPECT_EQ(texts.GetTextById(21), "第{0}关");
    // The id exists but has no Chinese entry; the result is empty and does not fall back to the
    // English text. An unknown id gives the same result.
    EXPECT_EQ(texts.GetTextById(205), "");
    EXPECT_EQ(texts.GetTextById(7), "");
    EXPECT_EQ(Typesetter::Instance().Language(), "zh-Hans") << "fonts follow the language";
}

TEST_F(LocalizedWorld, ArabicComesBackJoinedInLogicalOrderWithItsPlaceholder) {
    Speak("ar_EG");
    Table(kSmallTable);
    const std::string text = LocalizationManager::Instance().GetTextById(21);
    // The expected text is made with the shaper itself, so the next check is needed to show that
    // shaping changed the letters at all.
    EXPECT_EQ(text, ShapeArabicForDisplay("المستوى {0}"));
    EXPECT_NE(text, "المستوى {0}") << "the letters take their joining forms";
    // Still in logical order: the placeholder stays at the end, where a number is put later.
    EXPECT_TRUE(text.ends_with(" {0}"));
}

TEST_F(LocalizedWorld, OtherLanguagesComeBackUnchanged) {
    Speak("English");
    Table(kSmallTable);
    EXPECT_EQ(LocalizationManager::Instance().GetTextById(21), "Level {0}");
}

TEST_F(LocalizedWorld, ABrokenTableGivesEmptyTexts) {
    Speak("en");
    // This is valid JSON of the wrong shape: the id holds a string where an object of languages is
    // expected. The lookup must yield an empty text and not fail.
    Table(R"({ "21": "Level {0}" })");
    EXPECT_EQ(LocalizationManager::Instance().GetTextById(21), "");
}

TEST_F(LocalizedWorld, TheBakedTableHasEveryIdTheScreensAskForInEveryLanguage) {
    // Table is not called here, so this reads the table that ships with the resources and not a
    // small one made for a test.
    const auto resource = Resources::Load<TextResource>(LocalizationManager::kTablePath);
    ASSERT_TRUE(resource);
    const auto table = LocalizationManager::ParseTable(resource->Text());
    ASSERT_TRUE(table);
    for (int id : {3, 21, 23, 24, 25, 30, 31, 32, 33, 34, 149, 205, 262}) {
        const auto entry = table->find(std::to_string(id));
        // Ends the test on a missing id, since the loop below reads through the iterator.
        ASSERT_NE(entry, table->end()) << id;
        // Casting the counter to Code relies on the language values running from 0 without gaps.
        for (int code = 0; code < LocalizationManager::kLanguageCount; ++code) {
            const auto name = LocalizationManager::NameOf(Code(code));
            const auto text = entry->second.find(name);
            // The end check comes first, so a missing language is reported with its id and name
            // instead of being read through.
            EXPECT_TRUE(text != entry->second.end() && !text->second.empty()) << id << " " << name;
        }
    }
    Speak("ko");
    // The text must keep its placeholder, or there would be no place to put the number.
    EXPECT_NE(LocalizationManager::Instance().GetTextById(262).find("{0}"), std::string::npos);
}

TEST_F(LocalizedWorld, TheTextComponentFillsItsLabelOrKeepsTheTemplatesText) {
    Speak("en");
    Table(kSmallTable);
    RegisterUiWidgetComponents(ComponentRegistry::Instance());
    const Ref<Node> known = Node::Create("Known");
    known->AddComponent<Label>()->SetText("template");
    // The id is set after the component is added; the label is filled during the frame below, by
    // which time the id is known.
    known->AddComponent<LocalizationTextTool>()->id = 205;
    const Ref<Node> unknown = Node::Create("Unknown");
    unknown->AddComponent<Label>()->SetText("template");
    unknown->AddComponent<LocalizationTextTool>()->id = 999;
    const Ref<Node> none = Node::Create("None");
    // A node without a label has nothing to fill; the frame simply has to get through it.
    none->AddComponent<LocalizationTextTool>()->id = 205;
    engine.Frame();
    EXPECT_EQ(known->GetComponent<Label>()->Text(), "No more videos today.");
    // The lookup for 999 is empty, and an empty result leaves the label's own text in place
    // instead of blanking it.
    EXPECT_EQ(unknown->GetComponent<Label>()->Text(), "template");
}

TEST_F(LocalizedWorld, ThePictureComponentLoadsTheLanguagesOwnPicture) {
    // The path joins the key and the language name with an underscore. The name is used as it
    // stands, so Chinese_tw brings a second underscore of its own.
    EXPECT_EQ(LocalizationImageByKey::PicturePath("title", "English"), "ui/language/title_English");
    EXPECT_EQ(LocalizationImageByKey::PicturePath("title", "Chinese_tw"),
              "ui/language/title_Chinese_tw");
    Speak("zh_TW");
    // A language without a picture leaves the image bare rather than failing.
    const Ref<Node> node = Node::Create("Title");
    const Ref<SpriteImage> image = node->AddComponent<SpriteImage>();
    node->AddComponent<LocalizationImageByKey>()->KeyName = "title";
    engine.Frame();
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(LocalizationManager::Instance().GetImageLanguage(), "Chinese_tw");
}

}  // namespace
}  // namespace plume
