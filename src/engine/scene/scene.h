#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace plume {

/// All the living nodes. It calls their components' hooks, in the order in which the components
/// were started, and carries out destruction at the end of each frame.
class Scene final : public Service<Scene> {
public:
    Scene();

    /// Replaces the top nodes, but for those that are kept, by the children of a template's root.
    /// The old ones go at the end of the frame.
    void Load(std::string name, const Node& contents);
    /// The same with the template "Scenes/" + name. False, and no change, if there is none.
    bool Load(std::string_view name);
    const std::string& Name() const { return m_name; }

    /// Called with the scene's name after the `Started` pass that follows a load.
    Signal<const std::string&> loaded;

    /// Lets the top node above this one stay when another scene is loaded.
    void KeepAcrossScenes(Node& node);

    std::vector<Ref<Node>> TopNodes() const { return m_root->Children(); }

    // Each of these gives the first match among the active nodes, or an empty handle.

    Ref<Node> FindByName(std::string_view name) const;
    Ref<Node> FindByTag(std::string_view tag) const;
    template <class T>
    Ref<T> FindComponent() const {
        return m_root->GetComponentInChildren<T>(Search::ActiveOnly);
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    using Components = std::vector<Ref<Component>>;

    void StartNewComponents();
    void FixedTick() { RunHook(m_fixedTickers, &Component::FixedTick); }
    void Tick() { RunHook(m_tickers, &Component::Tick); }
    void LateTick() { RunHook(m_lateTickers, &Component::LateTick); }
    void AnnouncePaused(bool paused);
    void AnnounceFocused(bool focused);
    void AnnounceQuitting();
    void DestroyDoomed();
    void DestroyEverything();

    static void RunHook(Components& components, Component::Hook hook);
    /// The components on active nodes that have been created.
    Components CreatedComponents() const;

    /// The unseen parent of the top nodes.
    std::unique_ptr<Node> m_root;
    std::string m_name;
    bool m_loadUnannounced = false;
    Components m_unstarted;
    Components m_fixedTickers;
    Components m_tickers;
    Components m_lateTickers;
    Components m_doomedComponents;
    std::vector<Ref<Node>> m_doomedNodes;
};

}  // namespace plume
