#include "engine/crypto/base64.h"

#include <string>

#include <gtest/gtest.h>

namespace plume {
namespace {

// The standard texts were made with `printf ... | openssl base64 -A`.

Bytes Of(std::initializer_list<std::uint8_t> bytes) {
    return Bytes(bytes);
}

TEST(Base64, EncodesAndDecodesInBothAlphabets) {
    struct Case {
        Bytes bytes;
        std::string_view standard;
        std::string_view urlSafe;
    };
    const Case kCases[] = {
        {{}, "", ""},
        {Of({'a'}), "YQ==", "YQ=="},
        {Of({'a', 'b'}), "YWI=", "YWI="},
        {Of({0x00, 0xFF, 0xFE, 0x10, 0x83}), "AP/+EIM=", "AP_-EIM="},
        {Of({0xFB, 0xFF, 0xBF}), "+/+/", "-_-_"},
    };
    for (const Case& entry : kCases) {
        SCOPED_TRACE(entry.standard);
        EXPECT_EQ(EncodeBase64(entry.bytes), entry.standard);
        EXPECT_EQ(EncodeBase64(entry.bytes, Base64Alphabet::UrlSafe), entry.urlSafe);
        EXPECT_EQ(DecodeBase64(entry.standard), entry.bytes);
        EXPECT_EQ(DecodeBase64(entry.urlSafe, Base64Alphabet::UrlSafe), entry.bytes);
    }
}

TEST(Base64, RefusesWhatItWouldNotHaveWritten) {
    constexpr std::string_view kStandardFaults[] = {
        "YQ",        // no padding
        "YQ=",       // too little padding
        "Y===",      // too much
        "YQ==YQ==",  // padding inside
        "=YQ=",      //
        "YR==",      // unused bits set
        "YWJ=",      //
        "YW I",      // white space
        "YWI=\n",    //
        "AP_-EIM=",  // the other alphabet
        "AP/+EI*=",  // not a digit at all
    };
    for (const std::string_view text : kStandardFaults) {
        EXPECT_FALSE(DecodeBase64(text)) << text;
    }
    EXPECT_FALSE(DecodeBase64("AP/+EIM=", Base64Alphabet::UrlSafe));
}

}  // namespace
}  // namespace plume
