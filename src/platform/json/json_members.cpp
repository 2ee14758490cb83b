/*
 * Moves single members between a JSON object and C++ fields, by name. The readers look a member up
 * through `Find`, which answers missing and null alike, so the field then keeps its value; a
 * member of the wrong kind ends in `Mismatch`, which throws. The writers add the member or replace
 * the one of that name, and the list and object writers return a reference that the caller fills
 * in place.
 */
#include "platform/json/json_members.h"

#include <charconv>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace plume::JsonMembers {

namespace {

[[noreturn]] void Mismatch(std::string_view name, std::string_view expected, const Json& value) {
    throw std::runtime_error(fmt::format("the member \"{}\" is {}, where {} is expected", name,
                                         value.type_name(), expected));
}

// Accepts a JSON integer or a text that is wholly a decimal integer. For `std::int32_t`, 7 and "7"
// both give 7, while 3000000000, "3000000000", "7a", "", 7.0 and true all throw.
template <class Integer>
Integer ReadInteger(std::string_view name, const Json& value) {
    if (value.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, so each kind is compared in its own
        // 64-bit type before the cast; a value above the signed range is thus refused rather than
        // wrapped to a negative one.
        if (value.is_number_unsigned()) {
            const auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<Integer>::max()))
                return static_cast<Integer>(number);
        } else {
            const auto number = value.get<std::int64_t>();
            if (number >= std::numeric_limits<Integer>::min() &&
                number <= std::numeric_limits<Integer>::max())
                return static_cast<Integer>(number);
        }
        Mismatch(name, "a number in range", value);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        Integer number = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // `from_chars` stops at the first character that does not fit, so "12a" reads as 12 with
        // `stop` short of `end`; that comparison is what refuses it.
        if (error == std::errc() && stop == end && !text.empty()) return number;
    }
    Mismatch(name, "a whole number", value);
}

}  // namespace

// Needed because `find` on a value that is no object simply finds nothing: without this check a
// list would pass as a record whose members are all missing.
void ExpectObject(const Json& json) {
    if (!json.is_object()) Mismatch("(the record)", "an object", json);
}

const Json* Find(const Json& object, std::string_view name) {
    const auto found = object.find(name);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

void Read(const Json& object, std::string_view name, bool& value) {
    const Json* member = Find(object, name);
    if (!member) return;
    if (!member->is_boolean()) Mismatch(name, "true or false", *member);
    value = member->get<bool>();
}

void Read(const Json& object, std::string_view name, std::int32_t& value) {
    if (const Json* member = Find(object, name)) value = ReadInteger<std::int32_t>(name, *member);
}

void Read(const Json& object, std::string_view name, std::int64_t& value) {
    if (const Json* member = Find(object, name)) value = ReadInteger<std::int64_t>(name, *member);
}

void Read(const Json& object, std::string_view name, float& value) {
    const Json* member = Find(object, name);
    if (!member) return;
    if (!member->is_number()) Mismatch(name, "a number", *member);
    value = member->get<float>();
}

void Read(const Json& object, std::string_view name, std::string& value) {
    const Json* member = Find(object, name);
    if (!member) return;
    if (member->is_string()) {
        value = member->get<std::string>();
    } else if (member->is_number() || member->is_boolean()) {
        // For a number or a boolean, `dump` gives its JSON spelling, so 12 becomes "12" and true
        // becomes "true".
        value = member->dump();
    } else {
        Mismatch(name, "a text", *member);
    }
}

void Read(const Json& object, std::string_view name, std::optional<std::string>& value) {
    const Json* member = Find(object, name);
    if (!member) return;
    // Read into a local text first, so a mismatch throws before the optional is touched.
    std::string text;
    Read(object, name, text);
    value = std::move(text);
}

void Read(const Json& object, std::string_view name, std::vector<std::int32_t>& values) {
    // `Elements` gives an empty result both for a missing member and for an empty list, so `Find`
    // tells them apart: missing keeps the old values, [] clears them. A member that is no list
    // throws before the clearing, but a bad element throws after it and leaves the elements read
    // so far.
    const std::vector<const Json*> elements = Elements(object, name);
    if (!Find(object, name)) return;
    values.clear();
    for (const Json* element : elements)
        values.push_back(ReadInteger<std::int32_t>(name, *element));
}

// The pointers lead into `object` itself, so they hold only while it lives and its list is not
// changed.
std::vector<const Json*> Elements(const Json& object, std::string_view name) {
    const Json* member = Find(object, name);
    if (!member) return {};
    if (!member->is_array()) Mismatch(name, "a list", *member);
    std::vector<const Json*> elements;
    elements.reserve(member->size());
    for (const Json& element : *member) elements.push_back(&element);
    return elements;
}

void Write(Json& object, std::string_view name, bool value) {
    object[std::string(name)] = value;
}

void Write(Json& object, std::string_view name, std::int32_t value) {
    object[std::string(name)] = value;
}

void Write(Json& object, std::string_view name, std::int64_t value) {
    object[std::string(name)] = value;
}

void Write(Json& object, std::string_view name, float value) {
    // The float's shortest decimal form, so that 0.1 goes out as 0.1 rather than as the double
    // nearest to the float.
    const std::string shortest = fmt::format("{}", value);
    object[std::string(name)] = std::stod(shortest);
}

void Write(Json& object, std::string_view name, std::string_view value) {
    object[std::string(name)] = std::string(value);
}

// Without this overload a `std::string` would convert equally well to `std::string_view` and to
// `std::optional<std::string>`, and the call would be ambiguous.
void Write(Json& object, std::string_view name, const std::string& value) {
    object[std::string(name)] = value;
}

void Write(Json& object, std::string_view name, const std::optional<std::string>& value) {
    if (value) object[std::string(name)] = *value;
}

void Write(Json& object, std::string_view name, const std::vector<std::int32_t>& values) {
    Json& list = WriteList(object, name);
    for (const std::int32_t value : values) list.push_back(value);
}

Json& WriteObject(Json& object, std::string_view name) {
    Json& member = object[std::string(name)];
    // A member newly made by `[]` is null, so the empty object is assigned at once; it also drops
    // whatever stood under the name before.
    member = Json::object();
    return member;
}

Json& WriteList(Json& object, std::string_view name) {
    Json& member = object[std::string(name)];
    // Makes an empty vector go out as [] rather than null.
    member = Json::array();
    return member;
}

// The returned reference holds only until the list grows again, since that may move its elements;
// fill one object before appending the next.
Json& AppendObject(Json& list) {
    list.push_back(Json::object());
    return list.back();
}

}  // namespace plume::JsonMembers
