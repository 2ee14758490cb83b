/*
 * Checks the token that carries the device record to the ranking service, and the cipher beneath
 * it. The client fills a record from the current profile, writes it as indented JSON, encrypts
 * that text and encodes it for use in an address. The first test compares both the JSON and the
 * token with fixed texts, so a change of a member's name, order or spacing shows up as well as one
 * in the cipher. The others test the cipher alone: reading back its own tokens and refusing keys
 * of the wrong length.
 */
#include "platform/ranking/ranking_cipher.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "framework/core/game_flags.h"
#include "platform/device/device_profile.h"
#include "platform/ranking/ranking_client.h"
#include "support/test_engine.h"

namespace plume {
namespace {

// Eight bytes, the one length the cipher takes. Repeating it three times for openssl makes triple
// DES give the same result as single DES, so the two can be compared.
constexpr std::string_view kKey = "pLuMe.42";

// The device record of this profile, and its token as made with
//     openssl enc -des-ede3 -K <the key's hex three times> -nosalt | base64 -w0 | tr '+/' '-_'
constexpr std::string_view kDeviceJson = R"({
  "userId": 90125,
  "userToken": "",
  "macMd5": "0A:1B:2C:3D:4E:5F",
  "packageName": "com.plume.game",
  "appVersion": 9,
  "appRawVersion": 7,
  "appVersionName": "1.0.43",
  "mobileId": "12355",
  "mediaSource": "organic",
  "adCampaign": "",
  "adGroup": "",
  "adSet": "",
  "os": 0,
  "osVersion": "Linux 6.1",
  "phoneModel": "desktop",
  "screenInch": 0.0,
  "screenWH": "",
  "dpi": 0,
  "isUpgradeUser": false,
  "country": "de",
  "lang": "German",
  "installDays": 3,
  "netType": "wifi"
})";
// Letter for letter what the client must produce, including the - and _ of the query alphabet and
// the = at the end.
constexpr std::string_view kDeviceToken =
    "Ya1r8cR1Z1mxeS0xRbXCsq-GJr6L9QNoc78hgx5F1pxUU3c1KZ03MMe_7rU-3ikSe42VJ30aH1QAWR3UkiGsaR9KcB-"
    "KMB91Om31pq01Sg3ArvWyPOm0-_pz2l803o008obiCkfObLg8am19i2fg8OsXKO_7K6WgFGwP4K4jPQB63-T-"
    "6BsxVUJaP9BotMk6ZMDf1ZVpWNr7Qo9q4oDXs-2qZUaOkcib3p-"
    "PwKMHIwhvJ1tTbD1tWyzrFfRVDvzIdezbp7cO6sB7bSoXKVdxNmszAl3oXbYSTuhVOnr8rrx76k2CsCgA4t80THcXwnIQx"
    "Q40Fk8p18A06tlIgxkPZkVE6zc2LF-zX-HbQ0_oF90SKviEiizYJd6tBkMw8lEcfTFpezuz-"
    "hT9NNTOeRjVQYBLiD0hIOGURRjSd59PnLnXl0H_K5HndVriWesymeBzdt-yI-l_"
    "vn212Ct09KtScRnsmPiVVB0seAN1ud2aWHSCp7xGf450g1hROeQoCFCU5HRi9YkcMDip2FsOiGzEuje2PqzISWmzuUIfT8"
    "Twa8AawVLAd0ZgIEJuQZd--JHv6XArVomtjQbTlNM3hw3cZMZExwUFdoeYYJToOhNP-ztHbE3rUAIiaAxCkO85b-"
    "qDvdJIqh0dNWyh1w4ftJXghdhi1_HpjJaPnsEtt0kJcPg=";

TEST(DeviceToken, MatchesTheVectorOfAnIndependentCipher) {
    TestEngine engine;
    // With the flag set the profile uses built-in values, so no host has to be registered. It is
    // global and needed only for the construction, so it is cleared straight after.
    GameFlags::VantorBuild = true;
    Utile::current = std::make_unique<Utile>();
    GameFlags::VantorBuild = false;
    Utile& profile = *Utile::current;
    profile.userId = 90125;
    profile.userToken = "";
    profile.macMd5 = "0A:1B:2C:3D:4E:5F";
    profile.packageName = "com.plume.game";
    profile.appVersion = 9;
    profile.appRawVersion = 7;
    profile.appVersionName = "1.0.43";
    profile.mobileId = "12355";
    profile.mediaSource = "organic";
    profile.adCampaign = profile.adGroup = profile.adSet = "";
    profile.os = 0;
    profile.osVersion = "Linux 6.1";
    profile.phoneModel = "desktop";
    profile.country = "de";
    profile.lang = "German";
    profile.installDays = 3;
    profile.netType = "wifi";

    GameHttpNet client;
    // Passing the service directly gives the client its key without going through the settings.
    client.GameInit(RankingService{.url = "https://ranking.test", .key = std::string(kKey)});
    // Compared before the token, so a difference in the record can be told from one in the cipher.
    // The record passed in is empty; its values come from the profile, and so screenWH appears as
    // "" instead of being left out.
    EXPECT_EQ(client.jsonOrClass.ClassToJson(GameHttpNet::GetMobileInfo(Mobile{})), kDeviceJson);
    EXPECT_EQ(client.JosonEDSStr(Mobile{}), kDeviceToken);
    Utile::current.reset();
}

TEST(RankingCipher, DecryptsItsOwnTextOnlyWhenTheQueryAlphabetChangedNothing) {
    const EDS cipher;
    for (const std::string_view text : {"", "a", "ranking", "{\"rankList\":[]}",
                                        "Grüße, 世界 — a longer text of several blocks"}) {
        SCOPED_TRACE(text);
        const std::optional<std::string> token = cipher.EDS_Encryption(text, kKey);
        ASSERT_TRUE(token);
        // Encryption replaces + and / with - and _, but decryption reads only the standard
        // alphabet. Which branch applies depends on the text and the key, so the token itself is
        // examined. A token without those two characters must give back the text.
        if (token->find_first_of("-_") == std::string::npos) {
            EXPECT_EQ(cipher.EDS_Decrypt(*token, kKey), text);
        } else {
            EXPECT_EQ(cipher.EDS_Decrypt(*token, kKey), std::nullopt);
        }
    }
}

TEST(RankingCipher, RefusesKeysThatAreNotEightBytes) {
    const EDS cipher;
    EXPECT_FALSE(cipher.EDS_Encryption("text", "short"));
    // One byte too many is refused as well, not cut off.
    EXPECT_FALSE(cipher.EDS_Encryption("text", "nine byte"));
    // The text is valid base64 for eight bytes, one whole block, so only the key can be the reason
    // for the refusal.
    EXPECT_FALSE(cipher.EDS_Decrypt("AAAAAAAAAAA=", "short"));
}

}  // namespace
}  // namespace plume
