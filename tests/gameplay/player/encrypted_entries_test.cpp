/*
 * Pins the stored form of encrypted entries: the digest that replaces the key, the Base64 text of
 * the cipher blocks, and the zero fill. Most tests write through the shared object and then look
 * at the raw preferences or read back. Because an object remembers its answers, those that need
 * the stored bytes build a second one with the same key and vector.
 */
#include "gameplay/player/encrypted_entries.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/storage/preferences.h"
#include "support/test_engine.h"

namespace plume {
namespace {

class EncryptedEntriesTest : public ::testing::Test {
protected:
    TestEngine engine;
    // Must stay below the engine, which has to exist before the shared object is first asked for.
    PlayerPrefsMgr& entries = PlayerPrefsMgr::Instance();
};

TEST_F(EncryptedEntriesTest, StoresTheValueEncryptedUnderTheDigestOfItsKey) {
    // Worked out apart from the game, with the key and vector of the settings.
    entries.SetString("App_Version", "16");
    EXPECT_EQ(Prefs::GetString("04fccbc485de719f2d409f01e7230d25"), "xNSMsAyZwPg5nMqo2w6y5A==");
    EXPECT_FALSE(Prefs::Has("App_Version"));
    EXPECT_EQ(PlayerPrefsMgr::GetHash("local_level_config_json"),
              "3a0a08a465245c565ca569e369a712ad");
}

TEST_F(EncryptedEntriesTest, FillsTheLastBlockWithZerosAndTakesThemOffAgain) {
    struct Case {
        std::string value;
        std::size_t storedCharacters;
    };
    // Blocks are 16 bytes. A value of exactly 16 gets no extra block, so 24 Base64 characters; 17
    // grows to 32 bytes and 44 characters. The explicit length of 15 keeps the two zero characters
    // that a plain literal would lose.
    const Case cases[] = {
        {"", 0},
        {std::string(16, 'a'), 24},
        {std::string(17, 'a'), 44},
        {std::string("ends in zeros\0\0", 15), 24},
    };
    for (const Case& c : cases) {
        const std::string stored = entries.Encrypt(c.value);
        EXPECT_EQ(stored.size(), c.storedCharacters) << c.value.size();
        // Zeros at the end of a value cannot be told from the fill and are lost. Where there is no
        // zero, find gives npos and substr the whole value.
        EXPECT_EQ(entries.Decrypt(stored), c.value.substr(0, c.value.find('\0'))) << c.value;
    }
}

TEST_F(EncryptedEntriesTest, KeepsTheFirstAnswerUntilTheValueIsSet) {
    EXPECT_EQ(entries.GetString("App_Version", ""), "");
    // The default returned by the first call was remembered, so a different default no longer
    // matters.
    EXPECT_EQ(entries.GetString("App_Version", "other"), "");
    entries.SetString("App_Version", "17");
    EXPECT_EQ(entries.GetString("App_Version", ""), "17");
}

TEST_F(EncryptedEntriesTest, AnEmptyValueReadsBackEmptyInTheNextRunAndNotAsTheDefault) {
    entries.SetString("local_level_config_json", "");
    PlayerPrefsMgr nextRun("FKDWZplJy9yqTTe707WIvV0hz7cXehps", "bT6jWCcYK7rvpcVCJzylhH==");
    EXPECT_TRUE(nextRun.HasKey("local_level_config_json"));
    // An empty value encrypts to an empty text, so presence has to be judged by the key and not by
    // the content.
    EXPECT_EQ(nextRun.GetString("local_level_config_json", "default"), "");
}

TEST_F(EncryptedEntriesTest, AStoredTextThatDoesNotDecryptIsAnErrorAndIsNotKept) {
    Prefs::SetString(PlayerPrefsMgr::GetHash("local_reward_config_json"), "not base64!");
    EXPECT_THROW(entries.GetString("local_reward_config_json", ""), DataError);
    // Fails at a later step than the text before it: this is valid Base64, but its 3 bytes are no
    // whole block.
    Prefs::SetString(PlayerPrefsMgr::GetHash("local_reward_config_json"), "AAAA");
    EXPECT_THROW(entries.GetString("local_reward_config_json", ""), DataError);
    entries.SetString("local_reward_config_json", "{}");
    EXPECT_EQ(entries.GetString("local_reward_config_json", ""), "{}");
}

TEST_F(EncryptedEntriesTest, NumbersGoAsTheirDecimalTexts) {
    entries.SetInt("count", -12);
    entries.SetLong("stamp", 1'700'000'000'123);
    entries.SetFloat("ratio", 0.25F);
    entries.SetString("word", "ten");
    PlayerPrefsMgr nextRun("FKDWZplJy9yqTTe707WIvV0hz7cXehps", "bT6jWCcYK7rvpcVCJzylhH==");
    EXPECT_EQ(nextRun.GetInt("count"), -12);
    EXPECT_EQ(nextRun.GetLong("stamp"), 1'700'000'000'123);
    EXPECT_EQ(nextRun.GetFloat("ratio"), 0.25F);
    // A value that is present but no number reads as 0; the default of 5 serves only a missing
    // key.
    EXPECT_EQ(nextRun.GetInt("word", 5), 0);
    EXPECT_EQ(nextRun.GetInt("missing", 5), 5);
}

TEST(EncryptedEntriesCipher, RefusesAKeyOrVectorOfTheWrongSize) {
    EXPECT_THROW(PlayerPrefsMgr("short", "bT6jWCcYK7rvpcVCJzylhH=="), DataError);
    // The right length, but the hyphen is not in the standard Base64 alphabet. The vector below
    // decodes to 3 bytes where 16 are needed.
    EXPECT_THROW(PlayerPrefsMgr("FKDWZplJy9yqTTe707WIvV0hz7cXeh-s", "bT6jWCcYK7rvpcVCJzylhH=="),
                 DataError);
    EXPECT_THROW(PlayerPrefsMgr("FKDWZplJy9yqTTe707WIvV0hz7cXehps", "AAAA"), DataError);
}

}  // namespace
}  // namespace plume
