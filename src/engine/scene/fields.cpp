/*
 * Reads fields out of a JSON object and, for clones, finds the copy that stands for an original.
 * `Take` notes each name it is asked for; `NameFieldOnError` uses the last of them to say where an
 * error arose, and `RejectUnknownNames` checks the object's names against them all.
 */
#include "engine/scene/fields.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/failure.h"

namespace plume {

// Keeps pointers only, so `json` and `node` must outlive this object.
Fields::Fields(const Json& json, const Node* node)
    : m_purpose(Purpose::Read), m_json(&json), m_node(node) {
    if (!json.is_object()) Reject("expected an object of fields, found", json);
}

const Json* Fields::Take(std::string_view name) {
    // Noted even if the field is absent, so an optional one still counts as known.
    m_known.emplace_back(name);
    const auto found = m_json->find(name);
    return found != m_json->end() ? &*found : nullptr;
}

void Fields::NameFieldOnError(const std::function<void()>& describe) const {
    try {
        describe();
    } catch (const DataError& error) {
        if (m_known.empty()) throw;
        throw DataError(fmt::format("field \"{}\": {}", m_known.back(), error.what()));
    }
}

void Fields::RejectUnknownNames() const {
    // Has to run after the fields are taken, as a name not yet asked for counts as unknown.
    for (const auto& [name, value] : m_json->items()) {
        if (std::find(m_known.begin(), m_known.end(), name) == m_known.end()) {
            throw DataError(fmt::format("there is no field \"{}\"", name));
        }
    }
}

int Fields::IndexOfName(const Json& json, std::span<const std::string_view> names) {
    // Null for a value that is not a string, so a number ends in the same message as an unknown
    // name.
    const std::string* text = json.get_ptr<const std::string*>();
    if (text) {
        const auto found = std::find(names.begin(), names.end(), *text);
        if (found != names.end()) return static_cast<int>(found - names.begin());
    }
    std::string known;
    for (const std::string_view name : names)
        known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", name);
    throw DataError(fmt::format("expected one of {}, found {}", known, json.dump()));
}

Node& Fields::ReadNode(const Json& json) const {
    if (!m_node) Reject("a reference has no node to start from:", json);
    const std::string path = JsonAs<std::string>(json);
    const Ref<Node> found = m_node->Find(path);
    if (!found) Reject("there is no node", json);
    return *found;
}

void Fields::Reject(std::string_view problem, const Json& json) {
    throw DataError(fmt::format("{} {}", problem, json.dump()));
}

Object* Fields::CopyOf(const Object* original) const {
    if (!original) return nullptr;
    const auto found = m_copies->find(original);
    // An original that is not in the table gives null, not itself.
    return found != m_copies->end() ? found->second : nullptr;
}

}  // namespace plume
