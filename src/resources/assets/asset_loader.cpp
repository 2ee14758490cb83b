/*
 * Loads one asset by kind and name from the built-in resources, from a bundle, or through the
 * manager's editor path. Each Load returns true once the request is over, found or not, and false
 * when the caller has to call again; a result arrives in obj. The built-in loader limits pending
 * asynchronous requests through a counter shared in AbTask, while the bundle loader depends on its
 * bundle having finished first.
 */
#include "resources/assets/asset_loader.h"

#include <array>

#include "engine/content/bundle_file.h"
#include "engine/content/template.h"
#include "engine/core/failure.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "resources/assets/asset_system.h"
#include "resources/assets/asset_task.h"
#include "resources/assets/bundle_task.h"
#include "resources/assets/load_task.h"

namespace plume::AB {

namespace {

// Gives the typed loads one signature, returning the base Resource, so that their addresses fit in
// one array.
template <class T>
std::shared_ptr<Resource> TryLoad(std::string_view path) {
    return Resources::TryLoad<T>(path);
}

using Loader = std::shared_ptr<Resource> (*)(std::string_view);

/// What a load that asks for any engine object tries, in order.
constexpr std::array<Loader, 5> kAnyObject{&TryLoad<Template>, &TryLoad<SpriteAtlas>,
                                           &TryLoad<Texture>, &TryLoad<Material>,
                                           &TryLoad<TextResource>};

}  // namespace

std::shared_ptr<Resource> LoadBuiltIn(enResType kind, std::string_view path) {
    switch (kind) {
        case enResType::eObject:
        case enResType::eAtlas:
        case enResType::eScene:
        case enResType::eScriptableObject:
            // The first type that loads wins. SpriteResource is not in the list, so this path does
            // not yield one even for an image.
            for (const Loader load : kAnyObject) {
                if (std::shared_ptr<Resource> found = load(path)) return found;
            }
            return nullptr;
        case enResType::ePrefab:
            return TryLoad<Template>(path);
        case enResType::eText:
            return TryLoad<TextResource>(path);
        case enResType::eTexture2D:
            return TryLoad<Texture>(path);
        case enResType::eSprite:
            return TryLoad<SpriteResource>(path);
        case enResType::eMaterial:
            return TryLoad<Material>(path);
        default:
            // Sounds come through the audio service's own loads; fonts and shaders are the
            // engine's and not resources by path.
            return nullptr;
    }
}

std::shared_ptr<SpriteResource> SpriteResource::Read(const ContentSource& source,
                                                     const std::string& path) {
    std::shared_ptr<Texture> texture = Texture::Read(source, path);
    if (!texture) return nullptr;
    Sprite sprite;
    // "ui/icons/star" gives the name "star"; a path without a slash is the name as it stands.
    const std::size_t slash = path.rfind('/');
    sprite.name = slash == std::string::npos ? path : path.substr(slash + 1);
    sprite.rect = {0, 0, texture->Size().x, texture->Size().y};
    sprite.uv = {0, 1, 1, 0};
    // Moved last, since the rectangle above still reads the size through this pointer.
    sprite.page = std::move(texture);
    return std::make_shared<SpriteResource>(std::move(sprite));
}

// A loader destroyed between taking its slot and loading gives the slot back; otherwise the shared
// count would stay too high and hold up later asynchronous loads.
AssetLoader_Resources::~AssetLoader_Resources() {
    if (loadRequest) --AbTask::cur_asset_async_num;
}

bool AssetLoader_Resources::Load(enResType resType, const std::string& assetName, bool isAsync,
                                 std::shared_ptr<Resource>& obj) {
    if (!isAsync) {
        obj = LoadBuiltIn(resType, assetName);
        return true;
    }
    // An asynchronous load needs at least two calls: one takes a slot and returns false, the next
    // loads in place and returns true. At the limit no slot is taken and the caller has to try
    // again.
    if (!loadRequest) {
        if (AbTask::cur_asset_async_num >= AbTask::MAX_ASSET_ASYNC_NUM) return false;
        ++AbTask::cur_asset_async_num;
        loadRequest = true;
        return false;
    }
    // Cleared together with the count, so that the destructor does not give the slot back twice.
    loadRequest = false;
    --AbTask::cur_asset_async_num;
    obj = LoadBuiltIn(resType, assetName);
    return true;
}

namespace {

/// What a load of a kind finds in a bundle: templates (forms, effects, atlas sheets) and texts.
std::shared_ptr<Resource> LoadFromBundle(const BundleFile& bundle, enResType kind,
                                         const std::string& name) {
    const std::optional<std::string> bytes = bundle.Read(name);
    if (!bytes) return nullptr;
    switch (kind) {
        case enResType::eText:
            return std::make_shared<TextResource>(*bytes);
        case enResType::eObject:
        case enResType::ePrefab:
        case enResType::eAtlas:
        case enResType::eScene:
        case enResType::eScriptableObject:
            return Template::Parse(*bytes, name, bundle);
        default:
            return nullptr;
    }
}

}  // namespace

bool AssetLoader_AB::Load(enResType resType, const std::string& assetName, bool isAsync,
                          std::shared_ptr<Resource>& obj) {
    const std::shared_ptr<CBundle>& bundle = asset->bundle;
    if (!bundle) {
        asset->strError = "加载bundle失败";
        return true;
    }
    // An asynchronous caller asks again until the bundle is done; an immediate one does not wait
    // and ends with an error.
    if (!bundle->IsDone(true)) {
        if (isAsync) return false;
        asset->strError = "ab异步加载中，不支持即时加载asset";
        return true;
    }
    if (!bundle->assetbundle) {
        asset->strError = "加载bundle失败";
        return true;
    }
    try {
        // A name the bundle lacks, or a kind it does not serve, leaves obj null with no error text
        // set here. On a DataError the assignment does not happen and obj keeps its earlier value.
        obj = LoadFromBundle(*bundle->assetbundle, resType, assetName);
    } catch (const DataError& damage) {
        asset->strError = damage.what();
    }
    return true;
}

bool AssetLoader_Editor::Load(enResType resType, const std::string& assetName, bool,
                              std::shared_ptr<Resource>& obj) {
    // Finishes in one call whatever the asynchronous flag; without a manager the result is null.
    ABMgr* manager = ABMgr::Instance();
    obj = manager ? manager->LoadAssetInEditor(assetName, resType) : nullptr;
    return true;
}

}  // namespace plume::AB
