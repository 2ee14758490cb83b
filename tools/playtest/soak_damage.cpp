/*
 * Makes broken inputs out of good ones, drawing each choice from the caller's generator, and tells
 * in one line what was done. One way works on a parsed document: it lists the values as JSON
 * pointers, picks one, and removes, extends, grows or replaces it before the text is written. What
 * a JSON value can't hold, such as invalid UTF-8, goes in as a marker string and is swapped for
 * raw text after the writing. The other way ignores structure and spoils the bytes themselves.
 */
#include "playtest/soak_damage.h"

#include <climits>
#include <cstdint>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace plume {

namespace {

using Json = nlohmann::json;

/// Stands in the written document where raw text goes that no value can hold.
constexpr std::string_view kRawMark = "@@soak-raw@@";

// Picks one entry and returns a copy. The upper bound of `Range` is taken as exclusive, so a table
// of 7 gives indices 0 to 6. The table must not be empty.
template <class Table>
auto Any(RandomGenerator& chance, const Table& table) {
    return table[static_cast<std::size_t>(chance.Range(0, static_cast<int>(std::size(table))))];
}

/// Every value under the pointer, the pointer's own included, as pointers.
void CollectPointers(const Json& value, const std::string& at, std::vector<std::string>& out) {
    // A value goes in before what it holds: `{"a":[1,2]}` from the root gives "", "/a", "/a/0" and
    // "/a/1".
    out.push_back(at);
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // "~" and "/" in keys would need escaping; the protocols' keys have neither.
            CollectPointers(member, std::string(at).append("/").append(key), out);
        }
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            CollectPointers(value[i], fmt::format("{}/{}", at, i), out);
        }
    }
}

/// The pointer, or the nearest above it, to a list that is not empty.
std::optional<Json::json_pointer> NearestList(const Json& document, Json::json_pointer at) {
    for (;;) {
        // Starts at the value itself and climbs: from "/a/0/b" in `{"a":[{"b":1}]}` it passes
        // "/a/0" and stops at "/a". Empty lists are passed over, since growing one needs a first
        // element to copy.
        if (document[at].is_array() && !document[at].empty()) return at;
        if (at.empty()) return std::nullopt;
        at = at.parent_pointer();
    }
}

std::string Nesting(RandomGenerator& chance) {
    if (chance.Range(0, 2) == 0) {
        return std::string(kDeepNesting, '[') + std::string(kDeepNesting, ']');
    }
    std::string text;
    // Six bytes a level: five for the opening `{"a":` and one for the closing brace.
    text.reserve(kDeepNesting * 6);
    for (int level = 0; level < kDeepNesting; ++level) text += R"({"a":)";
    text += "1";
    text += std::string(kDeepNesting, '}');
    return text;
}

/// What the chosen value becomes: a value, or raw text where `raw` is set.
struct Replacement {
    Json value;
    std::string raw;
    std::string what;
};

// The draw does not look at the value being replaced, so it may land on the same type, such as 7
// for another number.
Replacement WrongType(RandomGenerator& chance) {
    const Json values[] = {"seven", Json::array(), Json::object(), nullptr, true, 0.5, 7};
    Json value = Any(chance, values);
    return {value, {}, fmt::format("{}", value.dump())};
}

Replacement Huge(RandomGenerator& chance) {
    switch (chance.Range(0, 8)) {
        case 0:
            return {static_cast<std::int64_t>(INT_MAX) + 1, {}, "2147483648"};
        // This one still fits an int, unlike the case above, and overflows only once something is
        // added to it.
        case 7:
            return {INT_MAX, {}, "2147483647"};
        case 1:
            return {INT64_MAX, {}, "the largest 64-bit number"};
        case 2:
            return {UINT64_MAX, {}, "the largest unsigned 64-bit number"};
        case 3:
            return {1e308, {}, "1e308"};
        case 4:
            // Written raw, like the next case: 30 digits would be rounded in a double, and 1e400
            // is beyond a double's range.
            return {nullptr, "123456789012345678901234567890", "a number of 30 digits"};
        case 5:
            return {nullptr, "1e400", "1e400"};
        default:
            return {"99999999999999999999", {}, "\"99999999999999999999\""};
    }
}

Replacement Negative(RandomGenerator& chance) {
    switch (chance.Range(0, 5)) {
        case 0:
            return {-1, {}, "-1"};
        case 1:
            return {INT_MIN, {}, "-2147483648"};
        case 2:
            return {INT64_MIN, {}, "the lowest 64-bit number"};
        case 3:
            return {-1e308, {}, "-1e308"};
        default:
            return {"-5", {}, "\"-5\""};
    }
}

Replacement LongText(RandomGenerator& chance) {
    std::string text;
    const std::string_view pieces[] = {"W", "\u00e9", "\u0645", "\u6f22", "\U0001f600", "\u202e"};
    // Whole pieces are added until the length is reached, so no character is cut: a three-byte
    // piece ends at 1,048,578 bytes, two past `kLongText`.
    const std::string_view piece = Any(chance, pieces);
    while (text.size() < kLongText) text += piece;
    return {text, {}, fmt::format("a text of {} bytes of \"{}\"", text.size(), piece)};
}

Replacement BadUtf8(RandomGenerator& chance) {
    const std::string_view spoils[] = {
        "\xff\xfe", "\xc3\x28", "\xe2\x82", "\xed\xa0\x80", "\xf8\x88\x80\x80\x80", "\xc0\xaf"};
    const std::string_view spoil = Any(chance, spoils);
    // Has to be raw, quotes included, because `dump` throws on a string of invalid UTF-8.
    return {nullptr, fmt::format("\"Soak {} name\"", spoil), "a text of invalid UTF-8"};
}

}  // namespace

DamagedText DamageValue(RandomGenerator& chance, const Json& document,
                        const std::vector<std::string>& within) {
    Json damaged = document;
    std::vector<std::string> pointers;
    if (within.empty()) {
        CollectPointers(damaged, "", pointers);
    } else {
        for (const std::string& root : within) {
            const Json::json_pointer at(root);
            // Roots that this document lacks are skipped; indexing a missing one could create it
            // in the copy.
            if (damaged.contains(at)) CollectPointers(damaged[at], root, pointers);
        }
    }
    // With no root found the whole document is used, since `Any` needs at least one pointer.
    if (pointers.empty()) CollectPointers(damaged, "", pointers);
    const std::string chosen = Any(chance, pointers);
    const Json::json_pointer at(chosen);
    const std::string where = chosen.empty() ? "the whole document" : chosen;
    DamagedText result;
    std::string raw;

    // Gives 0 to 9: 0 to 2 reshape the document, 3 to 7 choose a special replacement, 8 and 9 a
    // wrong type. A 0 on the root, which has no parent to be removed from, and a 2 with no list to
    // grow end as a wrong type too.
    const int kind = chance.Range(0, 10);
    if (kind == 0 && !chosen.empty()) {
        const Json::json_pointer parent = at.parent_pointer();
        if (damaged[parent].is_object()) {
            damaged[parent].erase(at.back());
        } else {
            // The last part of a pointer into a list is an index that `CollectPointers` wrote, so
            // it parses as a number.
            damaged[parent].erase(static_cast<std::size_t>(*ParseInt(at.back())));
        }
        result.what = fmt::format("{} removed", where);
    } else if (kind == 1) {
        Json& target = damaged[at];
        const Json extra = {{"extra", {{"deeper", {1, "two", nullptr}}}}};
        if (target.is_object()) {
            target["soakExtra"] = extra;
            result.what = fmt::format("{} with an extra member", where);
        } else if (target.is_array()) {
            target.push_back("an extra element");
            target.push_back(extra);
            result.what = fmt::format("{} with extra elements", where);
        } else {
            target = extra;
            result.what = fmt::format("{} an object", where);
        }
    } else if (kind == 2 && NearestList(damaged, at)) {
        // The list may lie above the chosen value, and so above the `within` pointers too.
        const Json::json_pointer list = *NearestList(damaged, at);
        Json& target = damaged[list];
        // A copy, because `push_back` may move the elements and leave a reference to the first one
        // dangling.
        const Json first = target.front();
        while (target.size() < kManyElements) target.push_back(first);
        result.what = fmt::format("{} grown to {} elements", list.to_string(), target.size());
    } else {
        Replacement replacement;
        switch (kind) {
            case 3:
                replacement = Huge(chance);
                break;
            case 4:
                replacement = Negative(chance);
                break;
            case 5:
                replacement = LongText(chance);
                break;
            case 6:
                replacement = BadUtf8(chance);
                break;
            case 7:
                replacement = {nullptr, Nesting(chance),
                               fmt::format("a nesting {} deep", kDeepNesting)};
                break;
            default:
                replacement = WrongType(chance);
                break;
        }
        raw = std::move(replacement.raw);
        damaged[at] = raw.empty() ? std::move(replacement.value) : Json(kRawMark);
        result.what = fmt::format("{} = {}", where, replacement.what);
    }
    result.text = damaged.dump();
    if (!raw.empty()) {
        // The marker's quotes are replaced with it, so that raw text can be a bare number:
        // `"n":"@@soak-raw@@"` becomes `"n":1e400`.
        result.text = ReplaceAll(result.text, fmt::format("\"{}\"", kRawMark), raw);
    }
    return result;
}

DamagedText DamageBytes(RandomGenerator& chance, std::string text) {
    DamagedText result;
    const int length = static_cast<int>(text.size());
    switch (chance.Range(0, 4)) {
        case 0: {
            text.resize(static_cast<std::size_t>(chance.Range(0, length)));
            // `text.size()` is already the new size here; `length` still holds the old one.
            result.what = fmt::format("cut after {} of {} bytes", text.size(), length);
            break;
        }
        case 1: {
            const int flips = chance.Range(1, 9);
            for (int flip = 0; flip < flips && length > 0; ++flip) {
                const auto at = static_cast<std::size_t>(chance.Range(0, length));
                // XOR with 1 to 255 changes the byte for certain; 0 is left out because it would
                // change nothing.
                text[at] = static_cast<char>(text[at] ^ chance.Range(1, 256));
            }
            result.what = fmt::format("{} bytes flipped", flips);
            break;
        }
        case 2: {
            // The `+ 1` lets the bytes also go after the last one, and gives an empty text a valid
            // position, 0.
            const auto at = static_cast<std::size_t>(chance.Range(0, length + 1));
            text.insert(at, "\xff\xc3\x28\xed\xa0\x80");
            result.what = fmt::format("invalid UTF-8 at byte {}", at);
            break;
        }
        default:
            text.clear();
            result.what = "emptied";
            break;
    }
    result.text = std::move(text);
    return result;
}

}  // namespace plume
