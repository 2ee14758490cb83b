#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/developer_tables.h"

namespace google::protobuf {
class Message;
class UnknownFieldSet;
}  // namespace google::protobuf

namespace plume::pb {
class t_Localization;
class t_Localization_List;
class t_BookDetails;
class t_BookDetails_List;
class t_BookShelf_List;
}  // namespace plume::pb

namespace plume {

/// The fields of a record that its description does not know, which are written again with it;
/// null when it has none, unless `createIfMissing`.
google::protobuf::UnknownFieldSet* GetExtensionObject(google::protobuf::Message& record,
                                                      bool createIfMissing);

/// A book-details record and the two chapter lists that its texts hold, each read from its JSON
/// on first use and kept; a text that does not read is logged, keeps nothing, and is read again
/// at the next use.
class BookDetailsRecord {
public:
    explicit BookDetailsRecord(const pb::t_BookDetails& record);
    BookDetailsRecord(BookDetailsRecord&&) noexcept;
    BookDetailsRecord& operator=(BookDetailsRecord&&) noexcept;
    ~BookDetailsRecord();

    const pb::t_BookDetails& record() const { return *m_record; }
    pb::t_BookDetails& record() { return *m_record; }

    /// `ChapterDivision` as numbers; null if it is no JSON array of them.
    const std::vector<std::int32_t>* ChapterDivisionArray();
    /// `ChapterDiscription` as texts, after every backslash has been taken out of it for good;
    /// null if it is then no JSON array of texts.
    const std::vector<std::string>* ChapterDiscriptionArray();

private:
    std::unique_ptr<pb::t_BookDetails> m_record;
    std::optional<std::vector<std::int32_t>> m_chapterDivision;
    std::optional<std::vector<std::string>> m_chapterDiscription;
};

/// Reads the developer tables, files of list messages in the Protocol Buffers wire format. While
/// the asset system reads bundles, a table comes from the configuration data bundle, the folder
/// `kBundleFolder` of the game's data, by the name's stem; otherwise from the file at the name.
/// A table that cannot be read is logged and gives none, and the game goes on. Main thread only.
class TableReader {
public:
    static constexpr std::string_view kBundleFolder = "DevTables";

    /// Reads and parses a table by name, and logs how long that took.
    template <class List>
    static std::optional<List> Deserialize(std::string_view strFileName);
    /// Parses the bytes of a table; none, logged, if they are not one.
    template <class List>
    static std::optional<List> Deserialize(std::span<const std::byte> rawBytes);
    /// The bytes of a table, as `Deserialize` finds them; none if there are none.
    static std::optional<std::string> ReadBytes(std::string_view strFileName,
                                                bool logMissingBundle);
};

/// The framework's holder of the developer tables: the localization and book-details tables,
/// each read when a developer form first asks for a record. Install it with
/// `RegisterDevtoolsComponents`; the app's data then keeps one.
class XlsxData final : public DeveloperTables {
public:
    /// The configuration data folder.
    static constexpr std::string_view CONF_DIR = "assets/bundle/data/";

    XlsxData();
    ~XlsxData() override;

    /// The app's tables as this class; null before the app's data is made.
    static XlsxData* Current();

    /// (Re)reads the localization table; of two records of one id, the first is kept.
    void GetLocalizationData();
    /// The record of the id, from the last `GetLocalizationData`; null if there is none.
    const pb::t_Localization* GetLocalizationById(std::int32_t cId) const;
    /// The record of the id, reading the book-details table the first time; null if none.
    BookDetailsRecord* GetBookDetailsById(std::int32_t vId);

    template <class List>
    static std::optional<List> Deserialize(std::string_view strFileName) {
        return TableReader::Deserialize<List>(strFileName);
    }

private:
    void InitBookDetailsMap();

    std::unique_ptr<pb::t_Localization_List> m_LocalizationList;
    std::map<std::int32_t, const pb::t_Localization*> m_LocalizationDic;
    std::optional<std::map<std::int32_t, BookDetailsRecord>> m_bookDetailsMap;
};

}  // namespace plume
