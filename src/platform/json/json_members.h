#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// What the records' own `ReadJson` and `WriteJson` are made of. A member is read by name; one
// that is missing or null leaves the field as it is, and one of another kind throws. Numbers
// and texts are read as the service may send them: a whole number also from its decimal text,
// a text also from a number or true or false.

namespace plume::JsonMembers {

/// Throws unless the value is an object.
void ExpectObject(const Json& json);

void Read(const Json& object, std::string_view name, bool& value);
void Read(const Json& object, std::string_view name, std::int32_t& value);
void Read(const Json& object, std::string_view name, std::int64_t& value);
void Read(const Json& object, std::string_view name, float& value);
void Read(const Json& object, std::string_view name, std::string& value);
void Read(const Json& object, std::string_view name, std::optional<std::string>& value);
void Read(const Json& object, std::string_view name, std::vector<std::int32_t>& values);
/// The member's value, or null if it is missing or null.
const Json* Find(const Json& object, std::string_view name);
/// The elements of a list member; none if it is missing or null; throws if it is no list.
std::vector<const Json*> Elements(const Json& object, std::string_view name);

void Write(Json& object, std::string_view name, bool value);
void Write(Json& object, std::string_view name, std::int32_t value);
void Write(Json& object, std::string_view name, std::int64_t value);
/// With a fraction always, as its shortest decimal form: 0 is written 0.0.
void Write(Json& object, std::string_view name, float value);
void Write(Json& object, std::string_view name, std::string_view value);
void Write(Json& object, std::string_view name, const std::string& value);
/// Left out when none.
void Write(Json& object, std::string_view name, const std::optional<std::string>& value);
void Write(Json& object, std::string_view name, const std::vector<std::int32_t>& values);
/// A new empty object, or list, under the name, for the caller to fill.
Json& WriteObject(Json& object, std::string_view name);
Json& WriteList(Json& object, std::string_view name);
/// A new empty object at the end of a list.
Json& AppendObject(Json& list);

/// A list of records, each read by its own `ReadJson`: one that is missing or null leaves the
/// list as it is, one that is there replaces it.
template <class Record>
void Read(const Json& object, std::string_view name, std::vector<Record>& records) {
    if (Find(object, name) == nullptr) return;
    records.clear();
    for (const Json* element : Elements(object, name)) ReadJson(*element, records.emplace_back());
}

/// A list of records, each written by its own `WriteJson`.
template <class Record>
void Write(Json& object, std::string_view name, const std::vector<Record>& records) {
    Json& list = WriteList(object, name);
    for (const Record& record : records) WriteJson(AppendObject(list), record);
}

/// Reads each member it is handed from one object, and `Writer` writes each into one: a record
/// that lists its members once, for either, reads and writes them alike.
struct Reader {
    const Json& object;
    template <class T>
    void operator()(std::string_view name, T& value) const {
        Read(object, name, value);
    }
};

struct Writer {
    Json& object;
    template <class T>
    void operator()(std::string_view name, const T& value) const {
        Write(object, name, value);
    }
};

}  // namespace plume::JsonMembers
