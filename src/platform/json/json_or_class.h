#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_helper.h"

namespace plume {

/// Writes the request records of the ranking protocol as indented JSON, and reads lists of
/// records. It holds nothing; make one where it is needed. Records take part as for
/// `JsonHelper`.
class JsonOrClass {
public:
    /// One member a line, indented by two spaces a level, in the order of the record's fields.
    template <class T>
    std::string ClassToJson(const T& record) const {
        return detail::WriteJsonText([&](Json& json) { WriteJson(json, record); }, true);
    }

    /// Reads "[" + `text` + "]" as a list of records; none, logged, if it does not read.
    template <class T>
    std::optional<std::vector<T>> JsonToClass(std::string_view text) const {
        const std::string list = "[" + std::string(text) + "]";
        try {
            std::vector<T> records;
            detail::ReadJsonText(list, [&](const Json& parsed) {
                for (const Json* element : JsonElements(parsed))
                    ReadJson(*element, records.emplace_back());
            });
            return records;
        } catch (const std::exception& error) {
            detail::LogJsonReadFailure(TypeName<T>(), list, error);
            return std::nullopt;
        }
    }
};

}  // namespace plume
