#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace plume {

/// Objects keep their members in order. Only a .cpp file that looks inside a value includes
/// <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::ordered_json;

/// Parses one of our own files, in which comments are allowed. Throws `DataError` with the file's
/// name, the line and the column.
Json ParseJsonFile(std::string_view text, std::string_view fileName);

// Each of these throws `DataError` if the value has another shape.

void ReadJson(const Json& json, bool& value);
void ReadJson(const Json& json, int& value);
void ReadJson(const Json& json, std::uint32_t& value);
void ReadJson(const Json& json, float& value);
void ReadJson(const Json& json, std::string& value);
/// Vectors are lists of numbers, or one number for all the parts.
void ReadJson(const Json& json, Vec2& value);
void ReadJson(const Json& json, Vec3& value);
void ReadJson(const Json& json, Vec4& value);
/// "#RRGGBB" or "#RRGGBBAA".
void ReadJson(const Json& json, Color& value);
/// [x, y, width, height].
void ReadJson(const Json& json, Rect& value);

template <class T>
T JsonAs(const Json& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

/// The elements of a list.
std::vector<const Json*> JsonElements(const Json& json);

}  // namespace plume
