/*
 * Resolves names to nodes below the root and remembers hits under the full name asked for, not
 * under the shortened path.
 */
#include "ui/controls/ui_config_legacy.h"

#include "framework/core/framework_log.h"

namespace plume {

UIConfigLegacy::UIConfigLegacy(Ref<Node> trans, std::optional<std::string> strPathPrefix)
    : m_rootTrans(std::move(trans)), m_strPathPrefix(std::move(strPathPrefix)) {
    // The slash makes the prefix end at a segment: "Shop" does not match in "Shopping/Buy".
    if (m_strPathPrefix && !m_strPathPrefix->ends_with('/')) m_strPathPrefix->push_back('/');
}

Ref<Node> UIConfigLegacy::Get(const std::string& name, bool ignoreNull) {
    // An entry whose reference has become empty counts as a miss; the search runs again and
    // overwrites it.
    if (const auto cached = m_uiObjDict.find(name); cached != m_uiObjDict.end() && cached->second) {
        return cached->second;
    }
    std::string_view path = name;
    if (m_strPathPrefix) {
        // A name without the prefix is looked up as it is.
        if (const std::size_t at = name.find(*m_strPathPrefix); at != std::string::npos) {
            // The first occurrence counts, even inside a segment: with "Shop/", the name
            // "MyShop/Buy" also becomes "Shop/Buy".
            path = path.substr(at);
        }
    }
    Ref<Node> found;
    if (const Node* root = m_rootTrans.Get()) found = root->Find(path);
    if (found) {
        m_uiObjDict[name] = found;
        return found;
    }
    if (!ignoreNull) LOG::Error("找不到UI控件:" + name);
    return {};
}

}  // namespace plume
