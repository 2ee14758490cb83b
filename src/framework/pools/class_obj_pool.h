#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plume::GameLogic::Pool {

class PooledClassObject;

/// What a pool offers the records it issued: taking one back.
class IObjPoolCtrl {
public:
    virtual ~IObjPoolCtrl() = default;
    virtual void Release(PooledClassObject& obj) = 0;
};

/// The base of a record that a `ClassObjPool` hands out and that returns itself to it. Its
/// `usingSeq` tells one use from the next, so that a `PoolObjHandle` kept from an earlier use
/// reads as stale.
class PooledClassObject {
public:
    virtual ~PooledClassObject() = default;

    /// Taken out of the pool; resets the record.
    virtual void OnUse() { Reset(); }
    /// About to go back; resets the record.
    virtual void OnRelease() { Reset(); }
    /// Clears what a use left behind; nothing in the base.
    virtual void Reset() {}

    /// Goes back to the pool that issued the record; a record without one, such as one that has
    /// gone back already, is left alone.
    void Release() {
        if (!holder) return;
        OnRelease();
        holder->Release(*this);
    }

    /// 0 while idle, else the stamp of the current use.
    std::uint32_t usingSeq = 0;
    IObjPoolCtrl* holder = nullptr;
    /// Nothing reads it.
    bool bChkReset = true;
};

/// The shared part of the pools: every record made, the idle ones, reused last in first out,
/// and the stamps.
class ClassObjPoolBase : public IObjPoolCtrl {
public:
    std::size_t capacity() const { return pool.capacity(); }
    void capacity(std::size_t value) { pool.reserve(value); }

protected:
    static constexpr std::size_t kInitialCapacity = 128;

    ClassObjPoolBase() { pool.reserve(kInitialCapacity); }

    /// Owns every record, idle or in use, for the life of the pool.
    std::vector<std::unique_ptr<PooledClassObject>> made;
    std::vector<PooledClassObject*> pool;
    /// The last stamp handed out; wraps after 2^32 uses.
    std::uint32_t reqSeq = 0;
};

/// The one pool of records of type `T`, made on first use and kept for the whole run, which
/// owns the records; a user borrows one and gives it back through the record's `Release`:
///
///     Path* path = ClassObjPool<Path>::Get();
///     ...
///     path->Release();
///
/// Main thread only.
template <class T>
class ClassObjPool final : public ClassObjPoolBase {
public:
    /// Consumes a stamp without handing out a record.
    static std::uint32_t NewSeq() { return ++Instance().reqSeq; }

    /// The last record given back, or a new one, stamped and told `OnUse`.
    static T* Get() {
        ClassObjPool& self = Instance();
        T* record = nullptr;
        if (self.pool.empty()) {
            auto fresh = std::make_unique<T>();
            record = fresh.get();
            self.made.push_back(std::move(fresh));
        } else {
            record = static_cast<T*>(self.pool.back());
            self.pool.pop_back();
        }
        record->usingSeq = ++self.reqSeq;
        record->holder = &self;
        record->OnUse();
        return record;
    }

    /// Takes the record back; `Release` of the record calls it.
    void Release(PooledClassObject& obj) override {
        obj.usingSeq = 0;
        obj.holder = nullptr;
        pool.push_back(&obj);
    }

    /// Idle records.
    static std::size_t IdleCount() { return Instance().pool.size(); }

private:
    static ClassObjPool& Instance() {
        static ClassObjPool instance;
        return instance;
    }
};

/// A record of a pool together with the stamp of the use it was taken in. It tests true only
/// while the record is still in that use; `Validate` binds it to the record's current use.
template <class T>
class PoolObjHandle {
public:
    PoolObjHandle() = default;
    /// Empty for a null or idle record.
    explicit PoolObjHandle(T* obj) {
        if (obj && obj->usingSeq != 0) {
            _handleObj = obj;
            _handleSeq = obj->usingSeq;
        }
    }

    /// The record, stale or not.
    T* handle() const { return _handleObj; }
    T* operator->() const { return _handleObj; }
    explicit operator T*() const { return _handleObj; }

    explicit operator bool() const { return _handleObj && _handleObj->usingSeq == _handleSeq; }

    /// Binds the handle to whatever use the record is in now.
    void Validate() { _handleSeq = _handleObj ? _handleObj->usingSeq : 0; }
    void Release() { *this = PoolObjHandle(); }

    bool operator==(const PoolObjHandle& other) const {
        return _handleObj == other._handleObj && _handleSeq == other._handleSeq;
    }

    std::size_t GetHashCode() const {
        return std::hash<const void*>{}(_handleObj) ^ (std::size_t{_handleSeq} * 0x9E3779B9U);
    }

    /// The record's own text while the handle is live, else "null".
    std::string ToString() const { return *this ? _handleObj->ToString() : "null"; }

private:
    std::uint32_t _handleSeq = 0;
    T* _handleObj = nullptr;
};

}  // namespace plume::GameLogic::Pool
