#include "engine/content/resources.h"

#include <algorithm>
#include <future>
#include <map>
#include <mutex>
#include <system_error>

#include "engine/core/failure.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/engine.h"

namespace plume {

namespace {

/// Every resource that exists, oldest first.
class ResourceList {
public:
    static ResourceList& Instance() {
        // Never freed, as a resource may be held by a static that goes after this one would.
        static ResourceList* const list = std::make_unique<ResourceList>().release();
        return *list;
    }

    void Add(const Resource* resource) {
        const std::lock_guard lock(m_mutex);
        m_resources.push_back(resource);
    }

    void Remove(const Resource* resource) {
        const std::lock_guard lock(m_mutex);
        const auto found = std::find(m_resources.rbegin(), m_resources.rend(), resource);
        if (found != m_resources.rend()) m_resources.erase(std::next(found).base());
    }

    std::vector<const Resource*> All() const {
        const std::lock_guard lock(m_mutex);
        return m_resources;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<const Resource*> m_resources;
};

/// The mounted sources over the game's data: the latest mounted is asked first.
class LayeredSource final : public ContentSource {
public:
    std::optional<std::string> Read(std::string_view name) const override {
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            if (std::optional<std::string> bytes = (*layer)->Read(name)) return bytes;
        }
        return std::nullopt;
    }

    std::vector<std::string> Names() const override {
        std::map<std::string, std::string> byLowerCase;
        for (auto layer = m_layers.rbegin(); layer != m_layers.rend(); ++layer) {
            for (std::string& name : (*layer)->Names()) {
                byLowerCase.emplace(ToLowerAscii(name), std::move(name));
            }
        }
        std::vector<std::string> names;
        names.reserve(byLowerCase.size());
        for (auto& [lower, name] : byLowerCase) names.push_back(std::move(name));
        return names;
    }

    void Add(std::shared_ptr<const ContentSource> layer) { m_layers.push_back(std::move(layer)); }

private:
    std::vector<std::shared_ptr<const ContentSource>> m_layers;
};

/// The resources that have been loaded by path, in the running engine.
class ResourceCache final : public Service<ResourceCache> {
public:
    ResourceCache() {
        m_source.Add(std::make_shared<FolderSource>(Engine::Current().Setup().dataFolder));
    }

    LayeredSource m_source;
    /// From the type and the path in lower case; null for what could not be loaded.
    std::map<std::string, std::shared_ptr<Resource>, std::less<>> m_loaded;
    /// What is being read on other threads, by the same keys. Last, so that the cache waits for
    /// those threads before it lets go of anything.
    std::map<std::string, std::future<std::shared_ptr<Resource>>, std::less<>> m_reading;
};

std::string KeyOf(std::string_view typeName, std::string_view path) {
    std::string key(typeName);
    key += '|';
    key += ToLowerAscii(path);
    return key;
}

std::string LastPiece(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

Resource::Resource() {
    ResourceList::Instance().Add(this);
}

Resource::Resource(const Resource& other) : m_name(other.m_name) {
    ResourceList::Instance().Add(this);
}

Resource::~Resource() {
    ResourceList::Instance().Remove(this);
}

namespace Resources {

namespace detail {

std::shared_ptr<Resource> Load(std::string_view typeName, std::string_view path, const Reader& read,
                               bool mustExist) {
    ResourceCache& cache = ResourceCache::Instance();
    std::string key = KeyOf(typeName, path);
    if (const auto found = cache.m_loaded.find(key); found != cache.m_loaded.end()) {
        return found->second;
    }

    std::shared_ptr<Resource> resource;
    try {
        if (const auto reading = cache.m_reading.find(key); reading != cache.m_reading.end()) {
            std::future<std::shared_ptr<Resource>> pending = std::move(reading->second);
            cache.m_reading.erase(reading);
            resource = pending.get();
        } else {
            resource = read(cache.m_source, std::string(path));
        }
        if (!resource && mustExist) LogError("{} \"{}\" is missing", typeName, path);
    } catch (const std::exception& error) {
        LogError("{} \"{}\" is damaged: {}", typeName, path, error.what());
        resource = nullptr;
    }
    if (resource && resource->Name().empty()) resource->SetName(LastPiece(path));
    cache.m_loaded.emplace(std::move(key), resource);
    return resource;
}

void Preload(std::string_view typeName, std::string_view path, Reader read) {
    ResourceCache& cache = ResourceCache::Instance();
    std::string key = KeyOf(typeName, path);
    if (cache.m_loaded.contains(key) || cache.m_reading.contains(key)) return;
    // The thread reads from the layers as they are now, so that a later mount cannot change
    // them under it.
    auto source = std::make_shared<const LayeredSource>(cache.m_source);
    try {
        cache.m_reading.emplace(
            std::move(key), std::async(std::launch::async,
                                       [source, path = std::string(path), read = std::move(read)] {
                                           return read(*source, path);
                                       }));
    } catch (const std::system_error&) {
        // With no thread to be had, the resource is read when it is loaded.
    }
}

}  // namespace detail

const ContentSource& BuiltIn() {
    return ResourceCache::Instance().m_source;
}

void Mount(std::shared_ptr<const ContentSource> source) {
    ResourceCache& cache = ResourceCache::Instance();
    cache.m_source.Add(std::move(source));
    // What was missing may be there now, and what is being read may be hidden.
    std::erase_if(cache.m_loaded, [](const auto& entry) { return !entry.second; });
    cache.m_reading.clear();
}

void Unload(const Resource& resource) {
    if (ResourceCache* cache = ResourceCache::Existing()) {
        std::erase_if(cache->m_loaded,
                      [&](const auto& entry) { return entry.second.get() == &resource; });
    }
}

void ReleaseUnused() {
    ResourceCache* cache = ResourceCache::Existing();
    if (!cache) return;
    // A resource may hold others, which then become unused in their turn.
    for (bool released = true; released;) {
        released = false;
        for (auto entry = cache->m_loaded.begin(); entry != cache->m_loaded.end();) {
            if (entry->second && entry->second.use_count() == 1) {
                entry = cache->m_loaded.erase(entry);
                released = true;
            } else {
                ++entry;
            }
        }
    }
}

std::vector<const Resource*> All() {
    return ResourceList::Instance().All();
}

}  // namespace Resources

std::shared_ptr<TextResource> TextResource::Read(const ContentSource& source,
                                                 const std::string& path) {
    std::optional<std::string> text = source.Read(path + ".txt");
    if (!text) return nullptr;
    return std::make_shared<TextResource>(std::move(*text));
}

}  // namespace plume
