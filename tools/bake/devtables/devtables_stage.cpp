/*
 * Converts protobuf text files into the binary form of the same messages. A file's stem picks the
 * message type, the text is parsed into an empty list of that type, and the serialized list goes
 * out under the same stem. The first failure ends the stage with an exception, and files written
 * before it stay in place.
 */
#include "bake/devtables/devtables_stage.h"

#include <filesystem>
#include <memory>
#include <string>

#include <fmt/core.h>
#include <google/protobuf/io/tokenizer.h>
#include <google/protobuf/text_format.h>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "devtools/tables/developer_tables.pb.h"
#include "devtools/tables/xlsx_data.h"

namespace plume::bake {

namespace {

namespace fs = std::filesystem;

[[maybe_unused]] const bool kRegistered = RegisterStage({"devtables", &BakeDeveloperTables});

/// The empty list message of the table that a source names by its stem; null for none.
std::unique_ptr<google::protobuf::Message> ListOf(const std::string& stem) {
    // A new table needs a line here, because a source whose stem has none stops the bake.
    if (stem == "t_Localization") return std::make_unique<pb::t_Localization_List>();
    if (stem == "t_BookDetails") return std::make_unique<pb::t_BookDetails_List>();
    if (stem == "t_BookShelf") return std::make_unique<pb::t_BookShelf_List>();
    return nullptr;
}

/// Turns the parser's complaint into one naming the file and the line.
class Complaints final : public google::protobuf::io::ErrorCollector {
public:
    void AddError(int line, int column, const std::string& message) override {
        if (first.empty())
            first = fmt::format("line {}, column {}: {}", line + 1, column + 1, message);
    }
    std::string first;
};

}  // namespace

void BakeDeveloperTables(const StageFolders& folders) {
    const fs::path sources = folders.assets / "devtables";
    for (const fs::directory_entry& entry : fs::directory_iterator(sources)) {
        if (entry.path().extension() != ".txt") continue;
        const std::string name = fmt::format("devtables/{}", entry.path().filename().string());
        const std::unique_ptr<google::protobuf::Message> list = ListOf(entry.path().stem());
        if (!list) throw DataError(fmt::format("{}: no developer table has this name", name));
        const std::optional<std::string> text = ReadWholeFile(entry.path());
        if (!text) throw DataError(fmt::format("{}: cannot be read", name));
        google::protobuf::TextFormat::Parser parser;
        // The parser is given a bare pointer to the collector, which therefore has to live until
        // the parse is over.
        Complaints complaints;
        parser.RecordErrorsTo(&complaints);
        if (!parser.ParseFromString(*text, list.get()))
            throw DataError(fmt::format("{}: {}", name, complaints.first));
        const fs::path file = folders.data / TableReader::kBundleFolder /
                              fmt::format("{}.bytes", entry.path().stem().string());
        // Rethrown as `DataError`, with the path and the system's reason in the message.
        try {
            WriteWholeFile(file, list->SerializeAsString());
        } catch (const fs::filesystem_error& error) {
            throw DataError(
                fmt::format("{}: cannot be written ({})", file.string(), error.code().message()));
        }
    }
}

}  // namespace plume::bake
