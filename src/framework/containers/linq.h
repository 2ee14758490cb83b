#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

/// Copies and filters of lists.
namespace plume::LinqS {

template <class T>
std::vector<T> ToArray(std::span<const T> list) {
    return {list.begin(), list.end()};
}

/// By the elements' own equality.
template <class T>
bool Contains(std::span<const T> array, const T& test) {
    return std::find(array.begin(), array.end(), test) != array.end();
}

inline std::vector<std::string> ToStringList(std::span<const std::string> strings) {
    return {strings.begin(), strings.end()};
}

/// The elements from `count` on. Throws `std::out_of_range` for a count beyond the list.
inline std::vector<std::string> Skip(std::span<const std::string> strings, int count) {
    if (count < 0 || static_cast<std::size_t>(count) > strings.size()) {
        throw std::out_of_range("more elements skipped than there are");
    }
    return {strings.begin() + count, strings.end()};
}

/// Exactly `count` places: the first elements, and none where the list is shorter. Throws
/// `std::out_of_range` for a negative count.
inline std::vector<std::optional<std::string>> Take(std::span<const std::string> strings,
                                                    int count) {
    if (count < 0) throw std::out_of_range("a negative number of elements taken");
    std::vector<std::optional<std::string>> taken(static_cast<std::size_t>(count));
    const std::size_t copied = std::min(taken.size(), strings.size());
    std::copy_n(strings.begin(), copied, taken.begin());
    return taken;
}

inline std::vector<std::string> Where(std::span<const std::string> strings,
                                      const std::function<bool(const std::string&)>& predicate) {
    std::vector<std::string> kept;
    std::copy_if(strings.begin(), strings.end(), std::back_inserter(kept), predicate);
    return kept;
}

}  // namespace plume::LinqS
