#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/content/resources.h"
#include "engine/render/sprite_atlas.h"
#include "resources/assets/resource_kind.h"

namespace plume::AB {

class CAsset;

/// What a load of a kind asks the built-in store for: null if it holds no such thing at the
/// path. The kinds that stand for any engine object take the first thing found at the path.
std::shared_ptr<Resource> LoadBuiltIn(enResType kind, std::string_view path);

/// A whole picture taken as one sprite: what a load of the kind `eSprite` gives.
class SpriteResource final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Sprite";
    /// Reads the texture `path` + ".png".
    static std::shared_ptr<SpriteResource> Read(const ContentSource& source,
                                                const std::string& path);

    explicit SpriteResource(Sprite sprite) : m_sprite(std::move(sprite)) {}

    const Sprite& Get() const { return m_sprite; }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return sizeof(Sprite); }

private:
    Sprite m_sprite;
};

/// How one asset task gets its object. A loader serves one load and is dropped once it has
/// delivered.
class AssetLoader {
public:
    explicit AssetLoader(CAsset& owner) : asset(&owner) {}
    virtual ~AssetLoader() = default;

    /// From 0 to 1.
    virtual float GetProgress() const = 0;
    /// True once the loader has finished, with or without an object in `obj`.
    virtual bool Load(enResType resType, const std::string& assetName, bool isAsync,
                      std::shared_ptr<Resource>& obj) = 0;

protected:
    CAsset* asset;
};

/// Loads from the game's built-in resources. Asynchronous loads are requests, at most
/// `AbTask::MAX_ASSET_ASYNC_NUM` in flight; a request started in one pumped frame is done in
/// the next, which keeps loads in order and within that limit.
class AssetLoader_Resources final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;
    ~AssetLoader_Resources() override;

    float GetProgress() const override { return 0; }
    bool Load(enResType resType, const std::string& assetName, bool isAsync,
              std::shared_ptr<Resource>& obj) override;

private:
    /// Whether a request is in flight.
    bool loadRequest = false;
};

/// Takes an asset from the file of its task's bundle once that task is done (with its
/// dependencies). Immediate loads need the bundle loaded already.
class AssetLoader_AB final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

    float GetProgress() const override { return 0; }
    bool Load(enResType resType, const std::string& assetName, bool isAsync,
              std::shared_ptr<Resource>& obj) override;
};

/// Stands for a bundle asset while bundles are read from the project's own folders, which has
/// no such source: it delivers nothing.
class AssetLoader_Editor final : public AssetLoader {
public:
    using AssetLoader::AssetLoader;

    float GetProgress() const override { return 0; }
    bool Load(enResType resType, const std::string& assetName, bool isAsync,
              std::shared_ptr<Resource>& obj) override;
};

}  // namespace plume::AB
