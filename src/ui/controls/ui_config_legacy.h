#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/node.h"

namespace plume {

/// Finds the nodes below a root by path and keeps what it found. With a prefix, a name is
/// looked up from the prefix on, so "Panel/Shop/Buy" with the prefix "Shop" finds "Shop/Buy".
class UIConfigLegacy {
public:
    /// A prefix without a trailing "/" gets one.
    UIConfigLegacy(Ref<Node> trans, std::optional<std::string> strPathPrefix);

    /// The node, or none; a miss is logged unless `ignoreNull`, and is not kept.
    Ref<Node> Get(const std::string& name, bool ignoreNull = false);
    Ref<Node> operator[](const std::string& name) { return Get(name); }
    /// The component of the found node, or none.
    template <class T>
    Ref<T> Get(const std::string& name, bool ignoreNull = false) {
        const Ref<Node> found = Get(name, ignoreNull);
        return found ? found->GetComponent<T>() : Ref<T>();
    }

    const std::optional<std::string>& Prefix() const { return m_strPathPrefix; }
    bool IsCached(std::string_view name) const { return m_uiObjDict.contains(std::string(name)); }

private:
    Ref<Node> m_rootTrans;
    std::optional<std::string> m_strPathPrefix;
    std::map<std::string, Ref<Node>, std::less<>> m_uiObjDict;
};

}  // namespace plume
