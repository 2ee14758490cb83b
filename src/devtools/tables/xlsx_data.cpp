#include "devtools/tables/xlsx_data.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/json.h"
#include "engine/engine.h"
#include "framework/core/framework_log.h"
#include "platform/data/game_data_manager.h"
#include "platform/json/json_helper.h"
#include "resources/assets/asset_system.h"
#include "devtools/tables/developer_tables.pb.h"

namespace plume {

namespace fs = std::filesystem;

namespace {

/// The configuration data bundle: present when the game's data holds its folder.
std::optional<fs::path> ConfigurationBundle() {
    if (!Engine::IsRunning()) return std::nullopt;
    fs::path folder = Engine::Current().Setup().dataFolder / TableReader::kBundleFolder;
    std::error_code error;
    if (!fs::is_directory(folder, error)) return std::nullopt;
    return folder;
}

/// The JSON arrays of a book's chapters, as the JSON helper reads them.
struct ChapterNumbers {
    static constexpr std::string_view kTypeName = "int[]";
    std::vector<std::int32_t> values;
};

struct ChapterTexts {
    static constexpr std::string_view kTypeName = "string[]";
    std::vector<std::string> values;
};

template <class Array>
void ReadArray(const Json& json, Array& array) {
    array.values.clear();
    for (const Json* element : JsonElements(json)) ReadJson(*element, array.values.emplace_back());
}

void ReadJson(const Json& json, ChapterNumbers& array) {
    ReadArray(json, array);
}
void ReadJson(const Json& json, ChapterTexts& array) {
    ReadArray(json, array);
}

bool ReadsBundles() {
    return AB::ABMgr::Instance() && AB::ABMgr::Instance()->isUseAssetBundle;
}

}  // namespace

google::protobuf::UnknownFieldSet* GetExtensionObject(google::protobuf::Message& record,
                                                      bool createIfMissing) {
    const google::protobuf::Reflection* reflection = record.GetReflection();
    if (!createIfMissing && reflection->GetUnknownFields(record).empty()) return nullptr;
    return reflection->MutableUnknownFields(&record);
}

std::optional<std::string> TableReader::ReadBytes(std::string_view strFileName,
                                                  bool logMissingBundle) {
    if (!ReadsBundles()) return ReadWholeFile(fs::path(strFileName));
    const std::optional<fs::path> bundle = ConfigurationBundle();
    if (!bundle) {
        if (logMissingBundle) LOG::Error("配置ab未加载");
        return std::nullopt;
    }
    // A bundle names its text assets by their stem.
    const fs::path entry = *bundle / fs::path(strFileName).stem().concat(".bytes");
    std::optional<std::string> bytes = ReadWholeFile(entry);
    if (!bytes) LOG::Error(fmt::format("配置表不存在:{}", strFileName));
    return bytes;
}

template <class List>
std::optional<List> TableReader::Deserialize(std::span<const std::byte> rawBytes) {
    List list;
    if (rawBytes.size() > static_cast<std::size_t>(INT32_MAX) ||
        !list.ParseFromArray(rawBytes.data(), static_cast<int>(rawBytes.size()))) {
        LOG::Error(fmt::format("反序列化异常the bytes are no whole {} ({} bytes)",
                               List::descriptor()->name(), rawBytes.size()));
        return std::nullopt;
    }
    return list;
}

template <class List>
std::optional<List> TableReader::Deserialize(std::string_view strFileName) {
    const auto start = std::chrono::steady_clock::now();
    const std::optional<std::string> bytes = ReadBytes(strFileName, true);
    if (!bytes) return std::nullopt;
    std::optional<List> list = Deserialize<List>(std::as_bytes(std::span(*bytes)));
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    LOG::Info(fmt::format("pb解析耗时:{}ms 读取耗时:{}ms", elapsed, elapsed));
    return list;
}

template std::optional<pb::t_Localization_List> TableReader::Deserialize(std::string_view);
template std::optional<pb::t_BookDetails_List> TableReader::Deserialize(std::string_view);
template std::optional<pb::t_BookShelf_List> TableReader::Deserialize(std::string_view);
template std::optional<pb::t_Localization_List> TableReader::Deserialize(
    std::span<const std::byte>);
template std::optional<pb::t_BookDetails_List> TableReader::Deserialize(std::span<const std::byte>);
template std::optional<pb::t_BookShelf_List> TableReader::Deserialize(std::span<const std::byte>);

BookDetailsRecord::BookDetailsRecord(const pb::t_BookDetails& record)
    : m_record(std::make_unique<pb::t_BookDetails>(record)) {}
BookDetailsRecord::BookDetailsRecord(BookDetailsRecord&&) noexcept = default;
BookDetailsRecord& BookDetailsRecord::operator=(BookDetailsRecord&&) noexcept = default;
BookDetailsRecord::~BookDetailsRecord() = default;

const std::vector<std::int32_t>* BookDetailsRecord::ChapterDivisionArray() {
    if (!m_chapterDivision)
        if (auto array = JsonHelper::JsonToObject<ChapterNumbers>(m_record->chapterdivision()))
            m_chapterDivision = std::move(array->values);
    return m_chapterDivision ? &*m_chapterDivision : nullptr;
}

const std::vector<std::string>* BookDetailsRecord::ChapterDiscriptionArray() {
    if (!m_chapterDiscription) {
        std::string cleaned = m_record->chapterdiscription();
        std::erase(cleaned, '\\');
        m_record->set_chapterdiscription(cleaned);
        if (auto array = JsonHelper::JsonToObject<ChapterTexts>(cleaned))
            m_chapterDiscription = std::move(array->values);
    }
    return m_chapterDiscription ? &*m_chapterDiscription : nullptr;
}

XlsxData::XlsxData() = default;
XlsxData::~XlsxData() = default;

XlsxData* XlsxData::Current() {
    GameDataMgr* data = GameDataMgr::Instance();
    return data ? dynamic_cast<XlsxData*>(&data->table()) : nullptr;
}

void XlsxData::GetLocalizationData() {
    m_LocalizationDic.clear();
    std::optional<pb::t_Localization_List> list =
        Deserialize<pb::t_Localization_List>(fmt::format("{}t_Localization.bytes", CONF_DIR));
    if (!list) return;
    m_LocalizationList = std::make_unique<pb::t_Localization_List>(std::move(*list));
    for (const pb::t_Localization& record : m_LocalizationList->items()) {
        if (!m_LocalizationDic.emplace(record.id(), &record).second)
            LOG::Error(fmt::format("---ID已经包含了-->{}", record.id()));
    }
}

const pb::t_Localization* XlsxData::GetLocalizationById(std::int32_t cId) const {
    const auto found = m_LocalizationDic.find(cId);
    return found == m_LocalizationDic.end() ? nullptr : found->second;
}

BookDetailsRecord* XlsxData::GetBookDetailsById(std::int32_t vId) {
    InitBookDetailsMap();
    const auto found = m_bookDetailsMap->find(vId);
    return found == m_bookDetailsMap->end() ? nullptr : &found->second;
}

void XlsxData::InitBookDetailsMap() {
    if (m_bookDetailsMap) return;
    m_bookDetailsMap.emplace();
    const std::optional<pb::t_BookDetails_List> list =
        Deserialize<pb::t_BookDetails_List>(fmt::format("{}t_BookDetails.bytes", CONF_DIR));
    if (!list) return;
    for (const pb::t_BookDetails& record : list->items()) {
        // As in the localization table, the first record of an id stays.
        if (!m_bookDetailsMap->try_emplace(record.id(), record).second)
            LOG::Error(fmt::format("---ID已经包含了-->{}", record.id()));
    }
}

}  // namespace plume
