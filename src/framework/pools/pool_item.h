#pragma once

#include <cstdint>
#include <memory>

namespace plume {

class PoolItem;

/// The contract of a pool of records.
class IPool {
public:
    virtual ~IPool() = default;

    virtual std::shared_ptr<PoolItem> PopItem() = 0;
    virtual void PushItem(std::shared_ptr<PoolItem> item) = 0;
};

/// The base of a record that a `ClassPool` hands out again and again. Each time it is taken out
/// it gets a fresh, higher using stamp, and 0 while it waits in a pool, so that a holder can
/// tell, through a `PoolItemHandle`, whether the record is still the one it was given.
class PoolItem : public std::enable_shared_from_this<PoolItem> {
public:
    /// Gives a record back to the pool of its class.
    using Returner = void (*)(std::shared_ptr<PoolItem> item);

    PoolItem() = default;
    PoolItem(const PoolItem&) = delete;
    PoolItem& operator=(const PoolItem&) = delete;
    virtual ~PoolItem() = default;

    /// 0 while the record is not in use.
    std::uint32_t GetUsingSeq() const { return m_UsingSeq; }
    void SetUsingSeq(std::uint32_t seq) { m_UsingSeq = seq; }
    /// Set by the pool that hands the record out, and cleared when it comes back.
    void SetPoolHolder(Returner holder) { m_pool = holder; }
    bool HasPoolHolder() const { return m_pool != nullptr; }

    /// When the record is taken out.
    virtual void OnActive() = 0;
    /// When it comes back: clear it for its next use.
    virtual void OnDeactive() = 0;

    /// Gives the record back to the living pool of its class; a record out of use stays as it
    /// is. The caller must hold the record in a `std::shared_ptr`.
    void PushToPool() {
        if (m_pool) m_pool(shared_from_this());
    }

private:
    std::uint32_t m_UsingSeq = 0;
    Returner m_pool = nullptr;
};

}  // namespace plume
