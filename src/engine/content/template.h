#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/scene/node.h"

namespace plume {

/// A tree of nodes to make copies of: a form, an effect, a model, a scene. It lies outside the
/// scene, so its components' hooks never run. docs/templates.md describes its JSON.
class Template final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Template";
    static constexpr std::string_view kExtension = ".json";
    static std::shared_ptr<Template> Read(const ContentSource& source, const std::string& path);

    /// Builds a template from its text; the pieces that it uses come from `source` or else from
    /// the built-in ones. Throws `DataError` with the file and the node.
    static std::shared_ptr<Template> Parse(std::string_view text, std::string_view fileName,
                                           const ContentSource& source = Resources::BuiltIn());

    explicit Template(std::unique_ptr<Node> root) : m_root(std::move(root)) {}

    const Node& Root() const { return *m_root; }
    Ref<Node> Instantiate(Ref<Node> parent = nullptr) const { return m_root->Clone(parent); }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override;

private:
    std::unique_ptr<Node> m_root;
};

/// A copy of the built-in template, which must exist: throws `DataError` if it does not.
Ref<Node> Instantiate(std::string_view path, Ref<Node> parent = nullptr);

}  // namespace plume
