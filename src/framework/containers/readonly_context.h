#pragma once

#include <vector>

#include "engine/core/failure.h"

namespace plume {

/// A read-only view of somebody else's list, or of none.
template <class T>
class ReadonlyContext {
public:
    ReadonlyContext() = default;
    explicit ReadonlyContext(const std::vector<T>* list) : Reference(list) {}
    explicit ReadonlyContext(const std::vector<T>& list) : Reference(&list) {}

    bool isValidReference() const { return Reference != nullptr; }
    /// Throws `std::out_of_range` for an index outside the list.
    const T& operator[](int index) const { return List().at(static_cast<std::size_t>(index)); }
    int Count() const { return static_cast<int>(List().size()); }

    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }

    const std::vector<T>* Source() const { return Reference; }

private:
    const std::vector<T>& List() const {
        Expect(Reference != nullptr, "a view of no list is not read");
        return *Reference;
    }

    const std::vector<T>* Reference = nullptr;
};

/// Appends the view's elements, in order, to another list.
template <class T>
void AddRange(std::vector<T>& list, const ReadonlyContext<T>& view) {
    Expect(view.Source() != &list, "a list is not appended to itself through its own view");
    list.insert(list.end(), view.begin(), view.end());
}

}  // namespace plume
