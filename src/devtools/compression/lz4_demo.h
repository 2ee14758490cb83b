#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "devtools/compression/lz4_codec.h"

namespace plume {

/// A developer's check of the LZ4 codec on files of this machine: `Runlz4` compresses and
/// restores one file, `Run` checks both variants on a folder of samples and measures their
/// speed. Everything it finds goes to the log; a failed check is an error line, and the game
/// goes on. The game's flow never makes one; see `RunDeveloperCommand`.
class Lz4Demo final : public Component {
public:
    static constexpr std::string_view kTypeName = "Lz4Demo";
    /// Files are read in chunks of at most this many bytes.
    static constexpr std::size_t kChunkBytes = 8 * 1024 * 1024;
    static constexpr int kPasses = 10;

    /// The file that `Runlz4` checks: the setting "devtools.lz4Module", or else this program.
    static std::filesystem::path ModuleFile();
    /// The folder that `Run` reads: "devtools.lz4Samples", or else the game's data.
    static std::filesystem::path SampleFolder();

    /// Compresses and restores the module file.
    void Runlz4();
    /// The empty, chunked and unknown-size checks with both variants, over the sample folder.
    void Run();

    /// Logs whether 50 zero bytes come back as 50.
    static void TestEmpty(const Lz4Compressor& compressor, const Lz4Decompressor& decompressor);
    /// Ten passes over the folder's chunks, with the ratio and the speeds. Throws
    /// `std::runtime_error` at the first chunk that does not come back as it was.
    static void Test(const std::filesystem::path& folder, const Lz4Compressor& compressor,
                     const Lz4Decompressor& decompressor);
    /// Each file whole, restored without its size. Throws likewise.
    static void TestUnknownSize(const std::filesystem::path& folder,
                                const Lz4Compressor& compressor,
                                const Lz4Decompressor& decompressor);

    /// Hands each chunk of the folder's files to `chunk`, file by file in the order the folder
    /// lists them; an empty file gives none. Throws `std::filesystem::filesystem_error` for a
    /// folder or file that cannot be read.
    static void Read(const std::filesystem::path& folder,
                     const std::function<void(std::span<const std::byte>)>& chunk);
};

/// Runs the developer command of the setting "devtools.lz4" ("RunLz4" or "Run") on a new
/// `Lz4Demo` under the node, in debug builds only; an unknown command is logged.
void RunDeveloperCommand(Node& node);

}  // namespace plume
