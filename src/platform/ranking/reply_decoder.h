#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/json_helper.h"
#include "platform/json/json_or_class.h"
#include "platform/ranking/ranking_cipher.h"

namespace plume {

/// Reads the encrypted content of a reply of the ranking service. Make one for each reply.
class ReceiveAnalysis {
public:
    /// The key of the service's cipher.
    explicit ReceiveAnalysis(std::string key) : m_key(std::move(key)) {}

    /// The record that the content holds: standard Base64 of the DES ciphertext of its JSON.
    /// None if any of those steps fails. `NetName` names the request in the log only.
    template <class T>
    std::optional<T> GetConten(std::string_view NetName, std::string_view content) const {
        const std::optional<std::string> json = Eds.EDS_Decrypt(content, m_key);
        if (!json) {
            LogUndecodable(NetName);
            return std::nullopt;
        }
        return JsonHelper::JsonToObject<T>(*json);
    }

    /// A record of plain JSON.
    template <class T>
    std::optional<T> JsonToClass(std::string_view content) const {
        return JsonHelper::JsonToObject<T>(content);
    }

    EDS Eds;
    JsonOrClass jsonOrClass;

private:
    static void LogUndecodable(std::string_view netName);

    std::string m_key;
};

}  // namespace plume
