/*
 * Keeps the install's facts in one small JSON file. LoadOrCreate prepares a new record first, then
 * returns the stored one if Parse accepts it, and otherwise moves a damaged file away and stores
 * the new record. Parse takes a file whole or not at all, so one missing or mistyped member makes
 * it count as damaged.
 */
#include "host/install_record.h"

#include <optional>
#include <random>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace plume {

namespace {

constexpr std::string_view kFileName = "host.json";

std::string NewDeviceId() {
    std::random_device device;
    // Each draw gives 32 bits, so two fill the id. The format pads with zeros: 0xabc becomes
    // "0000000000000abc".
    const std::uint64_t id = (std::uint64_t{device()} << 32U) | device();
    return fmt::format("{:016x}", id);
}

std::optional<InstallRecord> Parse(const std::string& text) {
    // With exceptions off, broken text gives a discarded value, which is no object and so fails
    // the next test.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto id = json.find("deviceId");
    const auto installed = json.find("installedAt");
    const auto version = json.find("firstVersion");
    const auto removesAds = json.find("removesAds");
    if (id == json.end() || !id->is_string() || id->get<std::string>().empty() ||
        installed == json.end() || !installed->is_number_integer() || version == json.end() ||
        !version->is_number_integer() || removesAds == json.end() || !removesAds->is_boolean()) {
        return std::nullopt;
    }
    return InstallRecord{id->get<std::string>(), installed->get<std::int64_t>(),
                         version->get<int>(), removesAds->get<bool>()};
}

}  // namespace

InstallRecord InstallRecord::LoadOrCreate(const std::filesystem::path& folder, std::int64_t nowMs,
                                          int appVersion) {
    const std::filesystem::path file = folder / kFileName;
    InstallRecord record{NewDeviceId(), nowMs, appVersion, false};
    try {
        if (const std::optional<std::string> text = ReadWholeFile(file)) {
            if (std::optional<InstallRecord> stored = Parse(*text)) return *stored;
            const std::filesystem::path aside = folder / fmt::format("host.damaged-{}.json", nowMs);
            LogError("the host's record {} cannot be read; it is kept as {}", file.string(),
                     aside.string());
            // Must come before Store, which writes to the same name. If the move throws, Store is
            // skipped and the damaged file stays where it is.
            std::filesystem::rename(file, aside);
        }
        // Reached when there was no file or the damaged one has been moved.
        record.Store(folder);
    } catch (const std::filesystem::filesystem_error& error) {
        LogError("the host's record cannot be stored, so it lasts this run only: {}", error.what());
    }
    return record;
}

void InstallRecord::Store(const std::filesystem::path& folder) const {
    nlohmann::ordered_json json;
    json["deviceId"] = deviceId;
    json["installedAt"] = installedAt;
    json["firstVersion"] = firstVersion;
    json["removesAds"] = removesAds;
    WriteWholeFile(folder / kFileName, json.dump(2) + "\n");
}

}  // namespace plume
