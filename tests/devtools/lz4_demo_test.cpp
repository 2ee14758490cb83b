/*
 * Checks the LZ4 codec by itself and then the demo that runs it over a folder of files. The codec
 * tests compress generated bytes, restore them in memory and feed in damaged blocks. The demo
 * tests write files of a chosen size into a temporary folder, run one demo step and read its
 * results back from the log, so a LogCapture has to exist before the step that it listens to. The
 * generated bytes are the same on each run, which lets a restored block be compared with its
 * source.
 */
#include "devtools/compression/lz4_demo.h"

#include <fstream>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/core/files.h"
#include "devtools/log_capture.h"

namespace plume {
namespace {

namespace fs = std::filesystem;

// Each value stands for one or two bytes, and the whole pattern repeats after 3263 bytes (3263 * 7
// / 13 = 1757 = 7 * 251), which gives the compressor long matches to find.
Bytes Sample(std::size_t size) {
    Bytes bytes(size);
    // Repetitive but not trivial, as real files are.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::byte((i * 7 / 13) % 251);
    return bytes;
}

void WriteFile(const fs::path& file, std::size_t size) {
    const Bytes bytes = Sample(size);
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read at once. A size of zero still creates the file.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(size));
}

TEST(Lz4Codec, BothVariantsRestoreWhatTheyCompressWithAndWithoutTheSize) {
    const Bytes source = Sample(300000);
    for (const Lz4Variant variant : {Lz4Variant::Bits32, Lz4Variant::Bits64}) {
        const Bytes block = Lz4Compressor(variant).Compress(source);
        EXPECT_LT(block.size(), source.size());
        // The two variants speak one format.
        const Lz4Variant other =
            variant == Lz4Variant::Bits32 ? Lz4Variant::Bits64 : Lz4Variant::Bits32;
        EXPECT_EQ(Lz4Decompressor(other).Decompress(block), source);
        Bytes sized(source.size());
        // This overload fills a buffer whose size has to be exactly that of the restored data:
        // 300000 bytes succeed, while the buffer of 300001 below is refused.
        EXPECT_TRUE(Lz4Decompressor(variant).Decompress(block, sized));
        EXPECT_EQ(sized, source);
        Bytes tooLarge(source.size() + 1);
        EXPECT_FALSE(Lz4Decompressor(variant).Decompress(block, tooLarge));
    }
}

TEST(Lz4Codec, ACorruptOrTruncatedBlockGivesNothing) {
    const Bytes block = Lz4Compressor::Default().Compress(Sample(100000));
    const Lz4Decompressor decompressor = Lz4Decompressor::Default();
    EXPECT_FALSE(decompressor.Decompress(std::span(block).first(3)));
    // One literal, then a match from before the start of the output.
    const auto forged = [](std::uint8_t offset) {
        // The token 0x10 means one literal and a match of the least length, 4. With offset 1 the
        // match repeats the 'a' four times, and the token 0x50 then adds five literals, ten bytes
        // in all. With offset 2 it would begin one byte before the output.
        return Bytes{std::byte{0x10}, std::byte{'a'}, std::byte{offset}, std::byte{0},
                     std::byte{0x50}, std::byte{1},   std::byte{2},      std::byte{3},
                     std::byte{4},    std::byte{5}};
    };
    EXPECT_TRUE(decompressor.Decompress(forged(1))) << "the forgery is otherwise sound";
    EXPECT_FALSE(decompressor.Decompress(forged(2)));
    // A run of literals far longer than the block.
    EXPECT_FALSE(decompressor.Decompress(Bytes(40, std::byte{0xFF})));
    EXPECT_FALSE(decompressor.Decompress(Bytes{}));
}

TEST(Lz4Demo, FiftyZeroBytesComeBackAsFiftyInBothVariants) {
    const test::LogCapture log;
    for (const Lz4Variant variant : {Lz4Variant::Bits32, Lz4Variant::Bits64})
        Lz4Demo::TestEmpty(Lz4Compressor(variant), Lz4Decompressor(variant));
    const std::vector<LogLine> lines = log.Lines();
    // An assertion that ends the test, because the lines are indexed next. Each variant logs one
    // line.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "True");
    EXPECT_EQ(lines[1].text, "True");
}

TEST(Lz4Demo, ReadsAFileInChunksOfEightMebibytesAndAnEmptyOneNotAtAll) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "large", 20 * 1024 * 1024);
    WriteFile(folder.Path() / "empty", 0);
    std::vector<std::size_t> chunks;
    Lz4Demo::Read(folder.Path(),
                  [&](std::span<const std::byte> chunk) { chunks.push_back(chunk.size()); });
    constexpr std::size_t kMiB = 1024 * 1024;
    // 20 MiB splits into 8, 8 and a rest of 4. The empty file adds no chunk, so the order in which
    // the two files are visited does not matter.
    EXPECT_EQ(chunks, (std::vector<std::size_t>{8 * kMiB, 8 * kMiB, 4 * kMiB}));
}

TEST(Lz4Demo, MeasuresAFolderAndCallsAnEmptyOnesRatioNotANumber) {
    const TemporaryFolder folder;
    {
        // The folder is still empty here, so the ratio has nothing to divide by. The scope ends
        // this capture before the file is written, and the second capture starts with no lines.
        const test::LogCapture log;
        Lz4Demo::Test(folder.Path(), Lz4Compressor::Default(), Lz4Decompressor::Default());
        EXPECT_TRUE(log.Has(Severity::Message, "nan"));
    }
    WriteFile(folder.Path() / "sample", 50000);
    const test::LogCapture log;
    Lz4Demo::Test(folder.Path(), Lz4Compressor::Default(), Lz4Decompressor::Default());
    Lz4Demo::TestUnknownSize(folder.Path(), Lz4Compressor::Default(), Lz4Decompressor::Default());
    // A ratio that starts with "0." shows that the sample shrank.
    EXPECT_TRUE(log.Has(Severity::Message, "Ratio = 0."));
    EXPECT_TRUE(log.Has(Severity::Message, "Compression Time (MB / sec) = "));
    EXPECT_FALSE(log.Has(Severity::Error, ""));
}

TEST(Lz4Demo, AMissingFolderIsLoggedAndTheRunEnds) {
    const test::LogCapture log;
    Lz4Demo demo;
    EXPECT_NO_THROW(demo.Run());
    // The check that logs "True" comes before the folder is needed, so it still appears, while the
    // closing "Done." is not reached.
    EXPECT_TRUE(log.Has(Severity::Message, "True"));
    EXPECT_TRUE(log.Has(Severity::Error, ""));
    EXPECT_FALSE(log.Has(Severity::Message, "Done."));
}

TEST(Lz4Demo, ChecksTheModuleFile) {
    const test::LogCapture log;
    Lz4Demo().Runlz4();
    // The size of the test program differs between builds, so the labels are checked and not the
    // numbers.
    EXPECT_TRUE(log.Has(Severity::Message, "压缩:")) << "the module is this test program";
    EXPECT_TRUE(log.Has(Severity::Message, ",decompressSize="));
}

}  // namespace
}  // namespace plume
