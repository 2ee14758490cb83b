/*
 * Checks the pool of raw records and the handles that watch them. Each Get stamps a record with a
 * fresh usingSeq and Release sets it to 0, so a handle that keeps the stamp can tell its own use
 * from a later use of the same object. The pool is shared by the tests of this process, so stamps
 * and resets are compared with values read earlier, and each test gives its records back.
 */
#include "framework/pools/class_obj_pool.h"

#include <unordered_set>

#include <gtest/gtest.h>

namespace plume::GameLogic::Pool {
namespace {

struct Path final : PooledClassObject {
    void Reset() override {
        // Not cleared with steps, so it counts resets across uses.
        ++resets;
        steps = 0;
    }
    std::string ToString() const { return "path"; }

    int steps = 0;
    int resets = 0;
};

TEST(ClassObjPool, ReusesLastReleasedFirstAndResetsOnBothWays) {
    Path* a = ClassObjPool<Path>::Get();
    Path* b = ClassObjPool<Path>::Get();
    a->steps = 3;
    const int resetsBefore = a->resets;
    a->Release();
    EXPECT_EQ(a->steps, 0);
    EXPECT_EQ(a->resets, resetsBefore + 1);
    EXPECT_EQ(a->usingSeq, 0U);
    EXPECT_EQ(a->holder, nullptr);
    b->Release();
    b->Release();  // a second release is ignored
    // Had the second release stored b twice, the next Get would answer b again instead of a.
    EXPECT_EQ(ClassObjPool<Path>::Get(), b);
    EXPECT_EQ(ClassObjPool<Path>::Get(), a);
    a->Release();
    b->Release();
}

TEST(ClassObjPool, NewSeqConsumesAStamp) {
    Path* first = ClassObjPool<Path>::Get();
    const std::uint32_t seq = first->usingSeq;
    EXPECT_EQ(ClassObjPool<Path>::NewSeq(), seq + 1);
    Path* second = ClassObjPool<Path>::Get();
    EXPECT_EQ(second->usingSeq, seq + 2);
    first->Release();
    second->Release();
}

TEST(PoolObjHandle, GoesStaleWithItsUseAndValidateRebinds) {
    Path* record = ClassObjPool<Path>::Get();
    PoolObjHandle<Path> handle(record);
    const PoolObjHandle<Path> copy = handle;
    EXPECT_TRUE(handle);
    EXPECT_EQ(handle.ToString(), "path");
    EXPECT_TRUE(handle == copy);

    record->Release();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.ToString(), "null");
    EXPECT_EQ(ClassObjPool<Path>::Get(), record);
    EXPECT_FALSE(handle);
    // handle() answers the raw pointer without checking the stamp, so it is non-null even while
    // the handle tests false.
    EXPECT_EQ(handle.handle(), record);

    // Validate takes over the record's present stamp. The copy keeps the old one, so the two now
    // differ in equality and hash although they point to one object.
    handle.Validate();
    EXPECT_TRUE(handle);
    EXPECT_FALSE(handle == copy);
    EXPECT_NE(handle.GetHashCode(), copy.GetHashCode());

    // This empties the handle only. The record stays in use until its own Release below.
    handle.Release();
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.handle(), nullptr);
    EXPECT_FALSE(PoolObjHandle<Path>(nullptr));
    record->Release();
    EXPECT_FALSE(PoolObjHandle<Path>(record));
}

}  // namespace
}  // namespace plume::GameLogic::Pool
