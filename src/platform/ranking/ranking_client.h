#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_or_class.h"
#include "platform/net/http_helper.h"
#include "platform/ranking/ranking_cipher.h"
#include "platform/ranking/ranking_records.h"

namespace plume {

class Settings;
struct Utile;

/// Where the ranking service is and how to speak to it.
struct RankingService {
    /// A success of the envelope.
    static constexpr int kSuccessCode = 20000;
    /// How long a request may take before it fails.
    static constexpr std::chrono::milliseconds kRequestTimeout{20000};

    /// "https://" and the service's host, without a "/" at the end.
    std::string url;
    /// The 8 characters of the cipher.
    std::string key;
    /// A private authority trusted beside the system's; empty for none.
    std::filesystem::path authorityFile;
    std::chrono::milliseconds timeout = kRequestTimeout;

    /// From "ranking.url", "ranking.key" and "ranking.caFile".
    static RankingService FromSettings(const Settings& settings);
};

/// The client of the ranking service, which ranks players by their stars. Each request carries
/// the device record, encrypted, in its query and a small JSON record as its body; the handler
/// gets the reply's body or "error" on the main thread, at a later frame. Main thread only.
class GameHttpNet {
public:
    static GameHttpNet& Instance();

    /// Takes the service from the running settings. Before it, every request fails.
    void GameInit();
    /// Takes the service as given.
    void GameInit(RankingService service);

    /// "send": reports the player's score in the ranking and asks for the list.
    void GetRankingData(std::string_view userName, int score, std::string_view rankName,
                        EventHandler vCallBackHandler);
    /// "updateName": changes the name under which the device is ranked.
    void UpdateName(std::string_view userName, EventHandler vCallBackHandler);

    /// The device parameter: the device record filled from the profile, as indented JSON,
    /// encrypted. None if the key cannot serve.
    std::optional<std::string> JosonEDSStr(Mobile mobile) const;
    /// Copies the device profile into the record, member by member.
    static Mobile GetMobileInfo(Mobile mobile);

    /// The list that a reply of "send" carries; none for "error", an envelope that does not
    /// read, a code other than success, or content that does not decode.
    std::optional<RankDTO> ReadRankList(std::string_view reply) const;
    /// Whether a reply of "updateName" says that the name was changed.
    static bool ReadNameChanged(std::string_view reply);

    const std::string& UrlHead() const { return GameUrlHead; }

    JsonOrClass jsonOrClass;
    EDS Eds;

private:
    void Post(std::string_view path, std::string body, std::string_view failureLine,
              EventHandler handler);

    std::string GameUrlHead;
    RankingService m_service;
};

}  // namespace plume
