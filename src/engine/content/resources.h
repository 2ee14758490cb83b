#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/content_source.h"

namespace plume {

/// Something loaded that many may share: a template, a mesh, a texture, a sound, a text.
///
/// A class that `Resources` can load declares its name and how it is read:
///
///     static constexpr std::string_view kTypeName = "Mesh";
///     /// Null if the source has no such file. Throws `DataError` if the file is damaged.
///     static std::shared_ptr<Mesh> Read(const ContentSource& source, const std::string& path);
///
/// A resource path has no extension; `Read` adds the one of its class.
class Resource {
public:
    Resource();
    Resource(const Resource& other);
    Resource& operator=(const Resource&) = delete;
    virtual ~Resource();

    /// The last piece of the path that it was loaded by, unless it has been named otherwise.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    virtual std::string_view TypeName() const = 0;
    /// The memory that it holds, on the graphics card too.
    virtual std::size_t ByteSize() const = 0;

private:
    std::string m_name;
};

/// The game's built-in resources, by path. Letter case does not count. Main thread only.
namespace Resources {

namespace detail {
using Reader = std::function<std::shared_ptr<Resource>(const ContentSource&, const std::string&)>;
std::shared_ptr<Resource> Load(std::string_view typeName, std::string_view path, const Reader& read,
                               bool mustExist);
void Preload(std::string_view typeName, std::string_view path, Reader read);
}  // namespace detail

/// The resource, read on first use and then kept. One that is missing or damaged is logged by its
/// path, and loads as null.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(T::kTypeName, path, T::Read, true));
}

/// The same, for a resource that may well be missing: only damage is logged.
template <class T>
std::shared_ptr<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(detail::Load(T::kTypeName, path, T::Read, false));
}

/// Starts reading the resource on a thread of its own, so that its first `Load` or `TryLoad`
/// finds it read, or waits only for the rest: what the first frame shows can be read while the
/// window opens. `T::Read` must then be safe on another thread: it reads the source and builds
/// the resource, and touches nothing else. A resource with `PrepareUpload() const` is made
/// ready there for its first upload too. A resource that is loaded or being read is left
/// alone. Whatever the reading meets is logged by that `Load`, as if it had read it itself.
template <class T>
void Preload(std::string_view path) {
    detail::Preload(
        T::kTypeName, path,
        [](const ContentSource& source, const std::string& readPath) -> std::shared_ptr<Resource> {
            std::shared_ptr<T> resource = T::Read(source, readPath);
            if constexpr (requires { resource->PrepareUpload(); }) {
                if (resource) resource->PrepareUpload();
            }
            return resource;
        });
}

/// The files of the game's data, together with those that are mounted.
const ContentSource& BuiltIn();
/// Adds files, which hide the built-in ones of the same names. What is being preloaded is read
/// again on its `Load`, from the files as they are now.
void Mount(std::shared_ptr<const ContentSource> source);

/// Forgets one resource: it lives while somebody holds it, and the next `Load` reads it anew.
void Unload(const Resource& resource);
/// Frees the resources that nobody holds.
void ReleaseUnused();

/// Every resource in memory, loaded or made, oldest first. The pointers are for immediate use.
std::vector<const Resource*> All();

}  // namespace Resources

/// A file of text or bytes, with the extension ".txt".
class TextResource final : public Resource {
public:
    static constexpr std::string_view kTypeName = "Text";
    static std::shared_ptr<TextResource> Read(const ContentSource& source, const std::string& path);

    explicit TextResource(std::string text) : m_text(std::move(text)) {}

    const std::string& Text() const { return m_text; }

    std::string_view TypeName() const override { return kTypeName; }
    std::size_t ByteSize() const override { return m_text.size(); }

private:
    std::string m_text;
};

}  // namespace plume
