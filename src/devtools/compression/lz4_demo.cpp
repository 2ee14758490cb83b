/*
 * Tries the LZ4 codec on real files and reports to the log. `RunDeveloperCommand` is the way in:
 * on a debug build it reads a setting, puts the component on the node and starts either a round
 * trip of one file or the full test. The full test takes each variant through a small buffer, then
 * through the sample files in timed chunks, then through the same files whole. The file helpers
 * and the checks throw, and the two run methods catch and log what their tests throw.
 */
#include "devtools/compression/lz4_demo.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "framework/core/framework_log.h"
#include "framework/core/game_flags.h"

namespace plume {

namespace fs = std::filesystem;

namespace {

using Seconds = std::chrono::duration<double>;

// Gives an empty text when no engine runs, so that callers treat that case like a setting that was
// not made.
std::string SettingText(std::string_view key) {
    return Engine::IsRunning() ? Settings::Current().Text(key) : std::string();
}

Bytes ReadAllBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw fs::filesystem_error("cannot open", file,
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    // The size comes from the file system, and the read must deliver just as many bytes. A file
    // that has shrunk in between fails the stream and ends as an I/O error; an empty file gives an
    // empty vector.
    Bytes bytes(fs::file_size(file));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        throw fs::filesystem_error("cannot read", file, std::make_error_code(std::errc::io_error));
    return bytes;
}

/// The regular files of the folder, in the order the folder lists them.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    // Subfolders are not entered. A folder that does not exist, or an empty path, makes the
    // iterator throw.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    return files;
}

/// Times the call on the stopwatch.
template <class Call>
auto Timed(Seconds& stopwatch, Call call) {
    const auto start = std::chrono::steady_clock::now();
    auto result = call();
    // Adds to the stopwatch instead of setting it, so that many calls sum up. A call that throws
    // adds nothing.
    stopwatch += std::chrono::steady_clock::now() - start;
    return result;
}

}  // namespace

// Without a setting this is the running program's own binary, found through Linux's /proc. The
// error code keeps a missing link from throwing; the empty path then fails in `ReadAllBytes`,
// inside the caller's try block.
fs::path Lz4Demo::ModuleFile() {
    const std::string chosen = SettingText("devtools.lz4Module");
    if (!chosen.empty()) return chosen;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self;
}

fs::path Lz4Demo::SampleFolder() {
    const std::string chosen = SettingText("devtools.lz4Samples");
    if (!chosen.empty()) return chosen;
    // The fallback is the game's data folder. The empty path that stands for no engine makes
    // `FilesOf` throw later.
    return Engine::IsRunning() ? Engine::Current().Setup().dataFolder : fs::path();
}

// Success returns from within the try block, so both an exception and restored bytes that differ
// reach the failure line at the end. An exception is therefore logged twice, once with its own
// text.
void Lz4Demo::Runlz4() {
    const fs::path module = ModuleFile();
    try {
        const Bytes source = ReadAllBytes(module);
        const Bytes block = Lz4Compressor::Default().Compress(source);
        const std::optional<Bytes> restored = Lz4Decompressor::Default().Decompress(block);
        if (restored && *restored == source) {
            // The compressed size over the source's, so smaller is better: 250 bytes from 1000
            // give 0.25.
            const float rate = static_cast<float>(block.size()) / static_cast<float>(source.size());
            LOG::Info(fmt::format("压缩:{},srcSize={},decompressSize={},rate={}", module.string(),
                                  source.size(), block.size(), rate));
            return;
        }
    } catch (const std::exception& error) {
        LOG::Error(error);
    }
    LOG::Error(fmt::format("压缩失败:{}", module.string()));
}

void Lz4Demo::Run() {
    const fs::path folder = SampleFolder();
    LOG::Info(fmt::format("This application is running as a {} bit process.",
                          sizeof(void*) == 4 ? "32" : "64"));
    LOG::Info("\n");
    for (const Lz4Variant variant : {Lz4Variant::Bits32, Lz4Variant::Bits64}) {
        if (variant == Lz4Variant::Bits64)
            LOG::Info("==============================================");
        LOG::Info(fmt::format("Test LZ4 {} bit compression", BitsOf(variant)));
        try {
            TestEmpty(Lz4Compressor(variant), Lz4Decompressor(variant));
            Test(folder, Lz4Compressor(variant), Lz4Decompressor(variant));
            TestUnknownSize(folder, Lz4Compressor(variant), Lz4Decompressor(variant));
        } catch (const std::exception& error) {
            // A failed check ends the run, as it would end a console's.
            LOG::Error(error);
            return;
        }
    }
    // A console would wait for a key here; the game must not wait for its input.
    LOG::Info("Done.");
}

// Round-trips 50 zero bytes and compares the lengths only. A mismatch is logged as "False" and not
// thrown, so the run goes on to the tests that follow.
void Lz4Demo::TestEmpty(const Lz4Compressor& compressor, const Lz4Decompressor& decompressor) {
    const Bytes zeros(50);
    const std::optional<Bytes> restored = decompressor.Decompress(compressor.Compress(zeros));
    LOG::Info(restored && restored->size() == zeros.size() ? "True" : "False");
}

// Hands each file to `chunk` in pieces of `kChunkBytes`, the last one shorter if the length does
// not divide evenly; an empty file gives no call. The span looks into a buffer that the next piece
// overwrites, so the callback must not keep it.
void Lz4Demo::Read(const fs::path& folder,
                   const std::function<void(std::span<const std::byte>)>& chunk) {
    for (const fs::path& file : FilesOf(folder)) {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            throw fs::filesystem_error("cannot open", file,
                                       std::make_error_code(std::errc::permission_denied));
        const std::uintmax_t length = fs::file_size(file);
        Bytes buffer;
        for (std::uintmax_t position = 0; position < length;) {
            // Asking for no more than what is left keeps the read from running into the end of the
            // file, which would set the fail bit and look like an error below.
            buffer.resize(
                static_cast<std::size_t>(std::min<std::uintmax_t>(kChunkBytes, length - position)));
            in.read(reinterpret_cast<char*>(buffer.data()),
                    static_cast<std::streamsize>(buffer.size()));
            if (!in)
                throw fs::filesystem_error("cannot read", file,
                                           std::make_error_code(std::errc::io_error));
            position += buffer.size();
            chunk(buffer);
        }
    }
}

void Lz4Demo::Test(const fs::path& folder, const Lz4Compressor& compressor,
                   const Lz4Decompressor& decompressor) {
    // The stopwatches and totals run over all passes. Repeating the same files leaves the ratio
    // unchanged but gives the timings a longer stretch to measure.
    Seconds compression{0};
    Seconds decompression{0};
    std::uint64_t sourceTotal = 0;
    std::uint64_t compressedTotal = 0;
    for (int pass = 0; pass < kPasses; ++pass) {
        Read(folder, [&](std::span<const std::byte> chunk) {
            sourceTotal += chunk.size();
            // The buffers are made outside `Timed`, so that their allocation does not count as the
            // codec's time.
            Bytes block(compressor.MaximumOutputLength(chunk.size()));
            const std::size_t length =
                Timed(compression, [&] { return compressor.Compress(chunk, block); });
            compressedTotal += length;
            Bytes restored(chunk.size());
            const bool whole = Timed(decompression, [&] {
                // `block` has the worst-case length, and only its first `length` bytes are the
                // compressed data; passing the rest along would make the block read as corrupt.
                return decompressor.Decompress(std::span(block).first(length), restored);
            });
            // Both ranges have the same length, so reaching the end of `chunk` means that they are
            // equal. For 1 2 3 4 against 1 2 9 4 the reported byte is 2, counted from the start of
            // the chunk and not of the file.
            const auto differ = std::ranges::mismatch(chunk, restored);
            if (!whole || differ.in1 != chunk.end()) {
                throw std::runtime_error(
                    fmt::format("Original bytes and decompressed bytes differ starting at byte {}",
                                differ.in1 - chunk.begin()));
            }
        });
    }
    // An empty folder gives 0 / 0, which reads as not a number, as it should.
    LOG::Info(fmt::format("Ratio = {}",
                          static_cast<double>(compressedTotal) / static_cast<double>(sourceTotal)));
    // Counts source bytes for both speeds: 52428800 bytes are 50 MB, and 0.5 seconds in the codec
    // make that 100 MB a second.
    const double megabytes = static_cast<double>(sourceTotal) / 1024 / 1024;
    LOG::Info(fmt::format("Compression Time (MB / sec) = {}", megabytes / compression.count()));
    LOG::Info(fmt::format("Uncompression Time (MB / sec) = {}", megabytes / decompression.count()));
}

// Compresses each file in one piece and restores it without telling the size, which exercises the
// growing buffer that `Test` does not reach. A file above `kLargestUnknownSize` cannot be restored
// this way and counts as failed. The first failure throws and leaves the remaining files untried.
void Lz4Demo::TestUnknownSize(const fs::path& folder, const Lz4Compressor& compressor,
                              const Lz4Decompressor& decompressor) {
    for (const fs::path& file : FilesOf(folder)) {
        const Bytes source = ReadAllBytes(file);
        const std::optional<Bytes> restored = decompressor.Decompress(compressor.Compress(source));
        // An empty file makes an empty block, which restores to nothing.
        const bool same = restored ? *restored == source : source.empty();
        if (!same)
            throw std::runtime_error(
                fmt::format("Compressing/Decompressing {} failed.", file.string()));
    }
}

void RunDeveloperCommand(Node& node) {
    if (!GameFlags::isDebug || !Engine::IsRunning()) return;
    const std::string command = SettingText("devtools.lz4");
    if (command.empty()) return;
    // The component is added before the command is compared, so an unknown command also leaves one
    // on the node. The comparison is exact, including case: "RunLz4" is known, "runlz4" is not.
    const Ref<Lz4Demo> demo = node.AddComponent<Lz4Demo>();
    if (command == "RunLz4") {
        demo->Runlz4();
    } else if (command == "Run") {
        demo->Run();
    } else {
        LOG::Error(fmt::format("devtools.lz4: there is no command \"{}\"", command));
    }
}

}  // namespace plume
