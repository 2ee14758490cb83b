/*
 * Checks DES in ECB mode, AES in CBC mode and MD5 against fixed expected texts. Each table row is
 * encrypted, compared as Base64 and decrypted again, so one set of vectors covers both directions.
 * Ciphertext that cannot be decrypted gives an empty optional, whereas a key or start vector of
 * the wrong size throws ContractError. The ciphers differ in padding: DES decryption removes it,
 * AES decryption leaves it in the result.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/failure.h"
#include "engine/crypto/aes.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/des.h"
#include "engine/crypto/md5.h"

namespace plume {
namespace {

// The expected texts were made with the openssl command line: single DES as
//   printf hello | openssl enc -des-ecb -provider legacy -K 506c386d216b3379 -nosalt
// and AES with the input zero-padded by hand and -aes-256-cbc -nopad, each piped to
// `openssl base64 -A`.

constexpr std::string_view kDesKey = "Pl8m!k3y";

// A plain text and the Base64 of its ciphertext, for the DES and AES tables alike. The start
// vector of AES is a separate value.
struct Vector {
    std::string_view plain;
    std::string_view base64;
};

TEST(Des, MatchesSingleDesOfTheReferenceTool) {
    // Padding adds one to eight bytes, never none: the empty text gives one block of 8 bytes, and
    // the 8 bytes of "abcdefgh" give 16.
    constexpr Vector kVectors[] = {
        {"", "yT2r9JMNlNk="},
        {"hello", "3nOx61mdUns="},
        {"abcdefgh", "ZQK5sKkhcrXJPav0kw2U2Q=="},
        {R"({"userId":0,"lang":"English"})", "J/nv4bK2N0KbZfPMHUr9zht/NHaVAspVHCGq3Iltb9g="},
        {"排行榜", "xd4tXslGl0ZWnJfFYLy1bw=="},
    };
    for (const Vector& vector : kVectors) {
        SCOPED_TRACE(vector.plain);
        const Bytes cipher = Des::EncryptEcb(AsBytes(vector.plain), AsBytes(kDesKey));
        EXPECT_EQ(EncodeBase64(cipher), vector.base64);
        const std::optional<Bytes> plain = Des::DecryptEcb(cipher, AsBytes(kDesKey));
        ASSERT_TRUE(plain);
        EXPECT_EQ(AsText(*plain), vector.plain);
    }
}

TEST(Des, RefusesWhatDoesNotDecrypt) {
    const Bytes cipher = Des::EncryptEcb(AsBytes("hello"), AsBytes(kDesKey));
    // A wrong key leaves the padding wrong.
    EXPECT_FALSE(Des::DecryptEcb(cipher, AsBytes("other-ky")));
    // Seven bytes are no whole block of eight.
    EXPECT_FALSE(Des::DecryptEcb(ByteView(cipher).first(7), AsBytes(kDesKey)));
    // Encryption never yields an empty result, since even an empty text is padded to a block.
    EXPECT_FALSE(Des::DecryptEcb({}, AsBytes(kDesKey)));
    EXPECT_THROW(Des::EncryptEcb(AsBytes("hello"), AsBytes("short")), ContractError);
}

constexpr std::string_view kAesKey = "k9Sq0Rg7Iu1Yu0Ex4Ny2Zi9Fq3Mj2Ul1";
// Decodes to 16 bytes, the AES block size that the start vector must have.
constexpr std::string_view kAesVector = "AAECAwQFBgcICQoLDA0ODw==";

TEST(Aes, MatchesCbcWithZeroPaddingOfTheReferenceTool) {
    // Zero padding only fills up a started block: 0 characters give 0 bytes, 16 give 16, and 17
    // give 32. The last two share their first cipher block, because in CBC it depends only on the
    // key, the start vector and the first 16 bytes.
    constexpr Vector kVectors[] = {
        {"", ""},
        {"1.0.43", "yiUxBr6JnZIZc8u3M3wDTA=="},
        {"0123456789abcdef", "loevELLTV/9674q9LbWjJA=="},
        {"0123456789abcdefg", "loevELLTV/9674q9LbWjJOZXd7i3bzxmBytjDMukCrk="},
        {R"({"level":[{"id":1,"kinds":3}]})", "wHqlCIBBlHhTIM7ZoA0Zl2v0l56wdwLdKYjtYcnv6QY="},
    };
    const Bytes vector = DecodeBase64(kAesVector).value();
    for (const Vector& entry : kVectors) {
        SCOPED_TRACE(entry.plain);
        const Bytes cipher =
            Aes::EncryptCbcZeroPadded(AsBytes(entry.plain), AsBytes(kAesKey), vector);
        EXPECT_EQ(EncodeBase64(cipher), entry.base64);

        const std::optional<Bytes> plain =
            Aes::DecryptCbcZeroPadded(cipher, AsBytes(kAesKey), vector);
        ASSERT_TRUE(plain);
        // Padding zeros look like zeros of the text itself, so decryption cannot cut them off and
        // returns whole blocks.
        EXPECT_EQ(plain->size(), cipher.size()) << "the padding stays for the caller";
        std::string text = AsText(*plain);
        EXPECT_EQ(text.substr(0, entry.plain.size()), entry.plain);
        // Nothing but zeros may follow the text; when it fills its last block, the search starts
        // at the end and finds nothing either.
        EXPECT_EQ(text.find_first_not_of('\0', entry.plain.size()), std::string::npos);
    }
}

TEST(Aes, RefusesPartBlocksAndWrongSizes) {
    const Bytes vector = DecodeBase64(kAesVector).value();
    const Bytes cipher = Aes::EncryptCbcZeroPadded(AsBytes("1.0.43"), AsBytes(kAesKey), vector);
    // The text fills one block of 16 bytes, so its first 15 are a part block.
    EXPECT_FALSE(Aes::DecryptCbcZeroPadded(ByteView(cipher).first(15), AsBytes(kAesKey), vector));
    EXPECT_THROW(Aes::EncryptCbcZeroPadded(AsBytes("x"), AsBytes("too short"), vector),
                 ContractError);
    EXPECT_THROW(
        Aes::EncryptCbcZeroPadded(AsBytes("x"), AsBytes(kAesKey), ByteView(vector).first(8)),
        ContractError);
}

TEST(Md5, GivesLowercaseHexOfTheUtf8Bytes) {
    // From `printf %s TEXT | openssl md5 -r`.
    EXPECT_EQ(Md5Hex("sound_volume"), "c726fd10a85c89858ec9d6e4f3e50f5e");
    EXPECT_EQ(Md5Hex("last_seen_version"), "ba121e8fd4a8fe79da1041854b91c840");
    // Empty input has a digest too.
    EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace plume
