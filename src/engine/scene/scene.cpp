/*
 * Keeps the tree of living nodes under one hidden root and drives their components. New components
 * wait in a list until StartNewComponents, which enters them in the lists that RunHook walks.
 * Destruction works from lists too: what is doomed stays in the tree until DestroyDoomed retires
 * and frees it. The lists hold Ref handles, which turn empty when their target is gone, so the
 * walks test them before use. The start, tick and announcement hooks run through Call, which
 * reports what they throw and lets the walk go on.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/template.h"
#include "engine/core/failure.h"

namespace plume {

namespace {

template <class Work>
void Call(Component& component, std::string_view hook, Work&& call) {
    try {
        call();
    } catch (...) {
        ReportEscapedException(fmt::format("{} on \"{}\"", hook, component.GetNode().Path()));
    }
}

}  // namespace

Scene::Scene() : m_root(std::make_unique<Node>()) {
    m_root->m_name = "Scene";
    m_root->m_isSceneRoot = true;
    m_root->m_active = true;
}

void Scene::Load(std::string name, const Node& contents) {
    // The old nodes are doomed before the clones are made, so that this walk cannot meet the new
    // ones.
    for (const Ref<Node>& top : TopNodes()) {
        if (!top->m_keptAcrossScenes) top->Destroy();
    }
    for (int i = 0; i < contents.ChildCount(); ++i) contents.Child(i).Clone();
    m_name = std::move(name);
    // Two loads before the next Started pass are announced once, with the later name.
    m_loadUnannounced = true;
}

bool Scene::Load(std::string_view name) {
    const std::shared_ptr<Template> contents =
        Resources::TryLoad<Template>(fmt::format("Scenes/{}", name));
    if (!contents) return false;
    Load(std::string(name), contents->Root());
    return true;
}

void Scene::KeepAcrossScenes(Node& node) {
    // Climbs to the node right below the root: if A is below the root and B below A, B gives A. A
    // detached node, or the root itself, ends without a parent and fails the check.
    Node* top = &node;
    while (top->m_parent && !top->m_parent->m_isSceneRoot) top = top->m_parent;
    Expect(top->m_parent != nullptr, "a node that is kept across scenes is in the scene");
    top->m_keptAcrossScenes = true;
}

Ref<Node> Scene::FindByName(std::string_view name) const {
    Ref<Node> found;
    m_root->VisitTree(
        [&](Node& node) {
            if (!found && !node.m_isSceneRoot && node.Name() == name) found = node;
        },
        Search::ActiveOnly);
    return found;
}

Ref<Node> Scene::FindByTag(std::string_view tag) const {
    Ref<Node> found;
    m_root->VisitTree(
        [&](Node& node) {
            if (!found && !node.m_isSceneRoot && node.Tag() == tag) found = node;
        },
        Search::ActiveOnly);
    return found;
}

void Scene::StartNewComponents() {
    // Components that are added during the pass start in it too.
    for (std::size_t i = 0; i < m_unstarted.size(); ++i) {
        Component* component = m_unstarted[i].Get();
        if (!component) continue;
        component->m_awaitsStart = false;
        // One that has gone inactive is listed again when it comes back.
        if (!component->m_active || component->m_started) continue;
        // Set before the hook runs, so that a component listed again is not started twice.
        component->m_started = true;
        const ComponentType& type = component->Type();
        if (type.hasFixedTick) m_fixedTickers.emplace_back(component);
        if (type.hasTick) m_tickers.emplace_back(component);
        if (type.hasLateTick) m_lateTickers.emplace_back(component);
        Call(*component, "Started", [component] { component->Started(); });
    }
    m_unstarted.clear();
    if (m_loadUnannounced) {
        // Cleared first, so that a load made by a listener is announced after the next pass.
        m_loadUnannounced = false;
        loaded(m_name);
    }
}

void Scene::RunHook(Components& components, Component::Hook hook) {
    const std::string_view name = hook == &Component::FixedTick ? "FixedTick"
                                  : hook == &Component::Tick    ? "Tick"
                                                                : "LateTick";
    // Components started during the walk join it in the next frame.
    const std::size_t count = components.size();
    bool anyGone = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components[i].Get();
        if (!component) {
            anyGone = true;
            continue;
        }
        // An inactive component keeps its place and is called again once it is active.
        if (!component->m_active) continue;
        Call(*component, name, [component, hook] { (component->*hook)(); });
    }
    // Swept after the walk, since erasing earlier would shift the indexes; the order of the rest
    // is kept.
    if (anyGone) std::erase_if(components, [](const Ref<Component>& c) { return !c; });
}

Scene::Components Scene::CreatedComponents() const {
    Components all;
    m_root->VisitTree(
        [&](Node& node) {
            for (const auto& component : node.m_components) {
                // Whether it has started is not asked, so a component still waiting for Started is
                // included.
                if (component->m_created && !component->m_retired)
                    all.emplace_back(component.get());
            }
        },
        Search::ActiveOnly);
    return all;
}

void Scene::AnnouncePaused(bool paused) {
    for (const Ref<Component>& ref : CreatedComponents()) {
        // An earlier hook may have destroyed this one since the list was made.
        if (Component* component = ref.Get()) {
            Call(*component, "Paused", [component, paused] { component->Paused(paused); });
        }
    }
}

void Scene::AnnounceFocused(bool focused) {
    for (const Ref<Component>& ref : CreatedComponents()) {
        if (Component* component = ref.Get()) {
            Call(*component, "Focused", [component, focused] { component->Focused(focused); });
        }
    }
}

void Scene::AnnounceQuitting() {
    for (const Ref<Component>& ref : CreatedComponents()) {
        if (Component* component = ref.Get()) {
            Call(*component, "Quitting", [component] { component->Quitting(); });
        }
    }
}

void Scene::DestroyDoomed() {
    // Hooks of the dying may doom more; those go in the same frame.
    while (!m_doomedComponents.empty() || !m_doomedNodes.empty()) {
        // Taken out first, as Retire may doom more and add to the member list while this batch is
        // walked.
        Components components = std::move(m_doomedComponents);
        m_doomedComponents.clear();
        for (const Ref<Component>& ref : components) {
            Component* component = ref.Get();
            // A doomed node takes its components with it, so they are left to the pass over the
            // nodes below.
            if (!component || component->GetNode().IsDoomed()) continue;
            component->Retire();
            auto& list = component->GetNode().m_components;
            std::erase_if(list, [component](const auto& held) { return held.get() == component; });
        }

        std::vector<Ref<Node>> nodes = std::move(m_doomedNodes);
        m_doomedNodes.clear();
        for (const Ref<Node>& ref : nodes) {
            Node* node = ref.Get();
            if (!node) continue;
            // Parents first, while all of the dying tree is still there.
            std::vector<Ref<Component>> dying;
            node->VisitTree([&](Node& inside) {
                for (const auto& component : inside.m_components)
                    dying.emplace_back(component.get());
            });
            for (const Ref<Component>& component : dying) {
                if (component) component->Retire();
            }
        }
        for (const Ref<Node>& ref : nodes) {
            Node* node = ref.Get();
            // If A and its child B are both doomed, freeing A empties B's handle, and B is skipped
            // here.
            if (!node || !node->m_parent) continue;
            const std::unique_ptr<Node> gone = node->Detach();
        }
    }
}

void Scene::DestroyEverything() {
    // Nodes that are kept across scenes go too.
    for (const Ref<Node>& top : TopNodes()) top->Destroy();
    DestroyDoomed();
    m_unstarted.clear();
    m_fixedTickers.clear();
    m_tickers.clear();
    m_lateTickers.clear();
}

}  // namespace plume
