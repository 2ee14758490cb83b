#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace plume {

/// A holder's handle of a pooled record: the record and the using stamp it had when the handle
/// was made. It answers the record only while the record still carries that stamp, so once the
/// record has gone back to its pool, or out to another user, it answers none for good.
template <class T>
class PoolItemHandle {
public:
    PoolItemHandle() = default;
    /// Empty for none and for a record that is not in use.
    explicit PoolItemHandle(std::shared_ptr<T> record) {
        if (record && record->GetUsingSeq() != 0) {
            _handleSeq = record->GetUsingSeq();
            _handleObj = std::move(record);
        }
    }

    /// The record while the handle is valid, otherwise null.
    T* handle() const { return Validate() ? _handleObj.get() : nullptr; }
    bool Validate() const { return _handleObj && _handleObj->GetUsingSeq() == _handleSeq; }
    explicit operator bool() const { return Validate(); }

    /// Empties this copy alone; the record and other copies are not touched.
    void Release() {
        _handleObj.reset();
        _handleSeq = 0;
    }

    /// The same record object with the same stamp.
    friend bool operator==(const PoolItemHandle& a, const PoolItemHandle& b) {
        return a._handleObj == b._handleObj && a._handleSeq == b._handleSeq;
    }

    std::size_t Hash() const {
        return std::hash<const void*>()(_handleObj.get()) ^
               (std::hash<std::uint32_t>()(_handleSeq) << 1U);
    }

private:
    std::uint32_t _handleSeq = 0;
    std::shared_ptr<T> _handleObj;
};

}  // namespace plume

template <class T>
struct std::hash<plume::PoolItemHandle<T>> {
    std::size_t operator()(const plume::PoolItemHandle<T>& handle) const { return handle.Hash(); }
};
