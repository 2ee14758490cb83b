#include "devtools/tables/table_mgr.h"

#include <optional>

#include "devtools/tables/developer_tables.pb.h"

namespace plume::pb {

namespace {

/// The records of the table of that name; none if it cannot be read.
template <class List, class Record>
std::vector<Record> ReadItems(std::string_view name) {
    std::vector<Record> records;
    const std::optional<std::string> bytes = TableReader::ReadBytes(name, false);
    if (!bytes) return records;
    if (const std::optional<List> list =
            TableReader::Deserialize<List>(std::as_bytes(std::span(*bytes)))) {
        for (const auto& item : list->items()) records.emplace_back(item);
    }
    return records;
}

}  // namespace

std::vector<BookDetailsRecord>& TableMgr::BookDetails() {
    static std::vector<BookDetailsRecord> records =
        ReadItems<t_BookDetails_List, BookDetailsRecord>("t_BookDetails");
    return records;
}

const std::vector<t_BookShelf>& TableMgr::BookShelf() {
    static const std::vector<t_BookShelf> records =
        ReadItems<t_BookShelf_List, t_BookShelf>("t_BookShelf");
    return records;
}

const std::vector<t_Localization>& TableMgr::Localization() {
    static const std::vector<t_Localization> records =
        ReadItems<t_Localization_List, t_Localization>("t_Localization");
    return records;
}

}  // namespace plume::pb
