#include "engine/content/bundle_file.h"

#include <chrono>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/failure.h"

namespace plume {
namespace {

/// A long run of one letter, so that the block really compresses, before a little JSON.
std::string PanelText() {
    std::string text(3000, 'x');
    text.append("{\"name\":\"panel\"}");
    return text;
}

std::string SampleBundle() {
    BundleWriter writer;
    writer.Add("Assets/Bundle/UI/Panel.json", PanelText());
    writer.Add("assets/bundle/empty.txt", "");
    writer.Add("assets/bundle/noise.bin", std::string("\x01\x02\x03\x00\xff", 5));
    return writer.Finish();
}

/// Puts the CRC-32 of the body into the header, so that damage reaches the parts after it.
void Reseal(std::string& bytes) {
    if (bytes.size() < 20) return;
    const std::uint32_t crc = Crc32(std::string_view(bytes).substr(20));
    for (int i = 0; i < 4; ++i) bytes[16 + i] = static_cast<char>((crc >> (8 * i)) & 0xFFU);
}

TEST(BundleFile, WrittenFilesReadBackByNameInAnyCase) {
    const std::string bytes = SampleBundle();
    const std::shared_ptr<BundleFile> bundle = BundleFile::Parse(bytes);
    EXPECT_EQ(bundle->Names(),
              (std::vector<std::string>{"assets/bundle/empty.txt", "assets/bundle/noise.bin",
                                        "assets/bundle/ui/panel.json"}));
    EXPECT_EQ(bundle->Read("assets/bundle/UI/panel.JSON"), PanelText());
    EXPECT_EQ(bundle->Read("assets/bundle/empty.txt"), "");
    EXPECT_EQ(bundle->Read("assets/bundle/noise.bin"), std::string("\x01\x02\x03\x00\xff", 5));
    EXPECT_FALSE(bundle->Read("assets/bundle/missing.txt"));
    EXPECT_EQ(BundleFile::PeekChecksum(bytes), bundle->Checksum());
    EXPECT_EQ(bundle->Checksum(), Crc32(std::string_view(bytes).substr(20)));
    // Packed, the repeated bytes take far less room than they do unpacked.
    EXPECT_LT(bytes.size(), 1000U);
}

TEST(BundleFile, Crc32OfTheCheckText) {
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(Crc32(""), 0U);
}

TEST(BundleFile, DamageIsRefusedWithAReason) {
    const std::string good = SampleBundle();
    const std::uint32_t crc = *BundleFile::PeekChecksum(good);
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::uint32_t> expected;
    };
    std::string flipped = good;
    flipped[40] = static_cast<char>(flipped[40] ^ 0x20);
    std::string wrongVersion = good;
    wrongVersion[4] = 2;
    std::string manyFiles = good;
    manyFiles[8] = static_cast<char>(0xff);
    manyFiles[9] = static_cast<char>(0xff);
    std::string bigClaim = good;
    // The first file's size, after its 2-byte name size and its 23-byte name.
    bigClaim[20 + 2 + 23 + 3] = 0x7f;
    Reseal(bigClaim);
    const std::vector<Case> cases{
        {"empty", "", std::nullopt},
        {"not a bundle", "hello, world, this is text", std::nullopt},
        {"truncated", good.substr(0, good.size() - 3), std::nullopt},
        {"header only", good.substr(0, 20), std::nullopt},
        {"trailing bytes", good + "xx", std::nullopt},
        {"flipped bit", flipped, std::nullopt},
        {"wrong checksum expected", good, crc + 1},
        {"unknown version", wrongVersion, std::nullopt},
        {"more files than bytes", manyFiles, std::nullopt},
        {"huge size claim", bigClaim, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(BundleFile::Parse(c.bytes, c.expected), DataError);
    }
    EXPECT_NO_THROW(BundleFile::Parse(good, crc));
}

// A bounded run of random damage, sealed again so that it gets past the checksum: every
// outcome is a bundle or a DataError, never a crash, which the sanitizer build also watches.
TEST(BundleFile, SurvivesRandomDamage) {
    const std::string good = SampleBundle();
    std::mt19937 random(20261229);
    const auto stop = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    int parsed = 0;
    int refused = 0;
    for (int round = 0; round < 200000 && std::chrono::steady_clock::now() < stop; ++round) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            switch (random() % 4) {
                case 0:
                    bytes[random() % bytes.size()] = static_cast<char>(random());
                    break;
                case 1:
                    bytes.resize(random() % (bytes.size() + 1));
                    break;
                case 2:
                    bytes.insert(random() % (bytes.size() + 1), 1, static_cast<char>(random()));
                    break;
                default:
                    if (bytes.size() > 24) bytes[20 + random() % 4] = static_cast<char>(random());
                    break;
            }
            if (bytes.empty()) bytes = good;
        }
        if (random() % 8 != 0) Reseal(bytes);
        try {
            const std::shared_ptr<BundleFile> bundle = BundleFile::Parse(bytes);
            for (const std::string& name : bundle->Names()) (void)bundle->Read(name);
            ++parsed;
        } catch (const DataError&) {
            ++refused;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GE(parsed, 0);
}

}  // namespace
}  // namespace plume
