#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/json.h"
#include "engine/scene/node.h"

namespace plume {

/// For each node and component of a tree that is being cloned, its copy.
class CloneMap : public std::unordered_map<const Object*, Object*> {};

/// The list of a component's fields, filled by `Component::Describe`:
///
///     void Image::Describe(Fields& fields) {
///         Graphic::Describe(fields);
///         fields.Add("sprite", m_sprite);
///         fields.AddEnum("mode", m_mode, {"Simple", "Sliced", "Filled"});
///     }
///
/// The one list serves to read a template and to copy a clone, so it must name the same fields in
/// the same order every time. A field is one of:
///  - a value that `ReadJson` reads;
///  - a `Ref` of a node or component, written as the node's path from the component's own node;
///  - a `std::shared_ptr` of a resource, written as its resource path, or of a part of one that
///    has a `ReadJson` of its own (a sprite: its atlas's path, "/" and its name);
///  - a struct that has a `Describe(Fields&)` of its own, written as an object;
///  - a `std::vector` of any of these.
class Fields {
public:
    template <class T>
    void Add(std::string_view name, T& field) {
        if (m_purpose == Purpose::Read) {
            if (const Json* json = Take(name)) Read(*json, field);
        } else {
            ListOrCopy(field);
        }
    }

    /// An enumeration, written by name. The names are those of the values from `first` on.
    template <class Enum>
    void AddEnum(std::string_view name, Enum& field, std::initializer_list<std::string_view> names,
                 int first = 0) {
        if (m_purpose == Purpose::Read) {
            if (const Json* json = Take(name)) field = Enum(first + IndexOfName(*json, names));
        } else {
            ListOrCopy(field);
        }
    }

    /// Sets the fields that a JSON object names; paths of nodes start at `node`, if there is one.
    /// Throws `DataError` with the field's name if it is unknown or its value is bad.
    template <class Described>
    static void ReadInto(Described& target, const Json& json, const Node* node = nullptr) {
        Fields fields(json, node);
        fields.NameFieldOnError([&] { target.Describe(fields); });
        fields.RejectUnknownNames();
    }

    /// Copies the fields between two things of the same class.
    template <class Described>
    static void CopyBetween(const Described& source, Described& target, const CloneMap& copies) {
        Fields fields(copies);
        // Listing only takes addresses.
        const_cast<Described&>(source).Describe(fields);
        fields.m_purpose = Purpose::Copy;
        target.Describe(fields);
    }

private:
    enum class Purpose { Read, List, Copy };

    Fields(const Json& json, const Node* node);
    explicit Fields(const CloneMap& copies) : m_purpose(Purpose::List), m_copies(&copies) {}

    /// The value of the field; null if the template leaves it alone.
    const Json* Take(std::string_view name);
    void NameFieldOnError(const std::function<void()>& describe) const;
    void RejectUnknownNames() const;
    static int IndexOfName(const Json& json, std::span<const std::string_view> names);
    Node& ReadNode(const Json& json) const;
    [[noreturn]] static void Reject(std::string_view problem, const Json& json);
    /// The copy of an object inside the cloned tree; null for one outside.
    Object* CopyOf(const Object* original) const;

    template <class T>
    void Read(const Json& json, T& field) const {
        if constexpr (requires(Fields & inner) { field.Describe(inner); }) {
            ReadInto(field, json, m_node);
        } else {
            ReadJson(json, field);
        }
    }

    template <class T>
    void Read(const Json& json, Ref<T>& field) const {
        if constexpr (std::is_same_v<T, Node>) {
            field = ReadNode(json);
        } else {
            field = ReadNode(json).GetComponent<T>();
            if (!field) Reject("no component of the right class is on", json);
        }
    }

    template <class T>
    void Read(const Json& json, std::shared_ptr<T>& field) const {
        if constexpr (std::is_base_of_v<Resource, T>) {
            field = Resources::Load<std::remove_const_t<T>>(JsonAs<std::string>(json));
            if (!field) Reject("there is no resource", json);
        } else {
            // A part of a resource, such as a sprite of an atlas, has a `ReadJson` of its own.
            ReadJson(json, field);
        }
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& field) const {
        field.clear();
        for (const Json* element : JsonElements(json)) Read(*element, field.emplace_back());
    }

    template <class T>
    void ListOrCopy(T& field) {
        if (m_purpose == Purpose::List) {
            m_sources.push_back(&field);
        } else {
            Copy(*static_cast<const T*>(m_sources.at(m_copied++)), field);
        }
    }

    template <class T>
    void Copy(const T& source, T& field) const {
        if constexpr (requires(Fields & inner) { field.Describe(inner); }) {
            CopyBetween(source, field, *m_copies);
        } else {
            field = source;
        }
    }

    template <class T>
    void Copy(const Ref<T>& source, Ref<T>& field) const {
        Object* copy = CopyOf(dynamic_cast<const Object*>(source.Get()));
        field = copy ? Ref<Object>(copy).As<T>() : source;
    }

    template <class T>
    void Copy(const std::vector<T>& source, std::vector<T>& field) const {
        field.clear();
        for (const T& element : source) Copy(element, field.emplace_back());
    }

    Purpose m_purpose;

    const Json* m_json = nullptr;
    const Node* m_node = nullptr;
    std::vector<std::string> m_known;

    const CloneMap* m_copies = nullptr;
    std::vector<const void*> m_sources;
    std::size_t m_copied = 0;
};

}  // namespace plume
