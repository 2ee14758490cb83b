/*
 * Looks texts up by the hash of their key and falls back to the key itself, so a caller gets
 * something to show even without a table. The formatted and combined variants all go through the
 * plain lookup and share that fallback.
 */
#include "ui/text/text_manager.h"

#include "framework/core/framework_log.h"
#include "framework/strings/string_extension.h"
#include "ui/forms/ui_utility.h"

namespace plume {

namespace {

/// Any object as a text, as far as the host layer hands over texts and numbers.
std::string TextOf(const std::any& value) {
    // any_cast matches the exact type only: a long or a string_view falls through to the empty
    // text.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    if (const auto* number = std::any_cast<int>(&value)) return std::to_string(*number);
    return {};
}

}  // namespace

void CTextManager::SetLanguageCallBackHandler(const std::any& vStr) {
    LOG::Info("---------SetLanguageCallBackHandler-------->" + TextOf(vStr), true);
}

std::string CTextManager::GetText(std::string_view key) const {
    if (key.empty()) return {};
    if (!m_textMap) return std::string(key);
    std::string text;
    // Only the hash is stored, so two keys with equal hashes would share one text. An empty stored
    // text counts as missing.
    if (!m_textMap->TryGetValue(StringExtension::JavaHashCode(key), text) || text.empty()) {
        return std::string(key);
    }
    return text;
}

std::string CTextManager::GetText(std::string_view key, std::span<const std::string> args) const {
    // Without a text the key itself serves as the format.
    return CUIUtility::StringReplace(GetText(key), args);
}

std::string CTextManager::GetCombineText(std::string_view key1, std::string_view key2) const {
    return GetText(key1) + GetText(key2);
}

std::string CTextManager::GetCombineText(std::string_view key1, std::string_view key2,
                                         std::string_view key3) const {
    return GetCombineText(key1, key2) + GetText(key3);
}

std::string CTextManager::GetCombineText(std::string_view key1, std::string_view key2,
                                         std::string_view key3, std::string_view key4) const {
    return GetCombineText(key1, key2, key3) + GetText(key4);
}

}  // namespace plume
