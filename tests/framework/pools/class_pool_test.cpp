/*
 * Checks the pools that hand out owning pointers: ClassPool for PoolItem records, the handles to
 * them, and the object and list pools. A record pool is held by tags through BasePool, and its
 * idle records go when the last tag is released, while the stamp count of the type goes on. A
 * handle remembers the stamp of the use it was made in, so pushing the record back makes it stale
 * for good.
 */
#include "framework/pools/class_pool.h"

#include <memory>
#include <unordered_set>

#include <gtest/gtest.h>

#include "framework/log_capture.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/pool_item_handle.h"

namespace plume {
namespace {

class Task final : public PoolItem {
public:
    void OnActive() override { ++activations; }
    // Runs when the record goes back, so the path is already empty while the record lies in the
    // pool.
    void OnDeactive() override { path.clear(); }
    std::string path;
    int activations = 0;
};

class Other final : public PoolItem {
public:
    void OnActive() override {}
    void OnDeactive() override {}
};

TEST(ClassPool, StampsEachRecordAfreshAndTheCountOutlivesThePool) {
    BasePool<Task>::Retain("loader");
    BasePool<Other>::Retain("loader");
    const std::shared_ptr<Task> first = ClassPool<Task>::Pop();
    // Each record type counts its own stamps from 1. These absolute numbers need a process in
    // which no earlier test has popped a Task or an Other.
    EXPECT_EQ(first->GetUsingSeq(), 1U);
    EXPECT_EQ(ClassPool<Other>::Pop()->GetUsingSeq(), 1U);
    first->path = "UIForm/Canvas_Main";
    first->PushToPool();
    EXPECT_EQ(first->GetUsingSeq(), 0U);
    EXPECT_TRUE(first->path.empty());
    // The record's stamp is already 0, so neither this push nor the next one stores it again, and
    // the count stays at 1.
    first->PushToPool();
    ClassPool<Task>::Push(first);
    EXPECT_EQ(ClassPool<Task>::GetPoolCount(), 1);

    const std::shared_ptr<Task> reused = ClassPool<Task>::Pop();
    EXPECT_EQ(reused, first);
    EXPECT_EQ(reused->GetUsingSeq(), 2U);

    BasePool<Task>::Release("loader");
    // The idle records went with the last tag. The shared pointers held here keep their record
    // alive, which lets it be pushed again further down.
    EXPECT_EQ(ClassPool<Task>::GetPoolCount(), 0);
    BasePool<Task>::Retain("again");
    EXPECT_EQ(ClassPool<Task>::Pop()->GetUsingSeq(), 3U);
    // A record of the old pool goes to the one that lives now.
    reused->PushToPool();
    EXPECT_EQ(ClassPool<Task>::GetPoolCount(), 1);
}

TEST(ClassPool, ReleasingATagThatIsNotHeldIsLogged) {
    const LogCapture log;
    BasePool<Task>::Retain("a");
    BasePool<Task>::Retain("a");
    BasePool<Task>::Release("b");
    // Comparing the whole list also shows that retaining one tag twice logs nothing.
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"未发现引用:b"});
    BasePool<Task>::Release("a");
    EXPECT_EQ(ClassPool<Task>::GetPoolCount(), 0);
}

TEST(PoolItemHandle, AnswersTheRecordOnlyDuringTheUseItWasMadeIn) {
    BasePool<Task>::Retain("forms");
    const PoolItemHandle<Task> none(nullptr);
    EXPECT_FALSE(none);
    EXPECT_EQ(none.handle(), nullptr);

    const std::shared_ptr<Task> task = ClassPool<Task>::Pop();
    PoolItemHandle<Task> handle(task);
    const PoolItemHandle<Task> copy = handle;
    EXPECT_EQ(handle.handle(), task.get());
    EXPECT_EQ(handle, copy);
    // Equal handles must have equal hashes, or the set would hold both.
    EXPECT_EQ(std::unordered_set<PoolItemHandle<Task>>({handle, copy}).size(), 1U);
    handle.Release();
    EXPECT_FALSE(handle.Validate());
    EXPECT_TRUE(copy.Validate());

    task->PushToPool();
    EXPECT_FALSE(copy);
    // An idle record has the stamp 0, so a handle made from it is never valid.
    EXPECT_FALSE(PoolItemHandle<Task>(task));
    const std::shared_ptr<Task> again = ClassPool<Task>::Pop();
    ASSERT_EQ(again, task);
    // It is the same object, but under a new stamp, so the old copy neither revives nor equals a
    // new handle.
    EXPECT_FALSE(copy);
    EXPECT_NE(PoolItemHandle<Task>(again), copy);
}

TEST(CObjectPool, HandsOutTheLastReleasedAndCountsWhatItMade) {
    int got = 0;
    CObjectPool<std::string> pool([&](std::string&) { ++got; }, [](std::string& s) { s.clear(); });
    std::unique_ptr<std::string> a = pool.Get();
    std::unique_ptr<std::string> b = pool.Get();
    EXPECT_EQ(pool.countAll(), 2);
    // Kept only to compare identity, since ownership moves into the pool below.
    const std::string* last = b.get();
    *b = "used";
    pool.Release(std::move(a));
    pool.Release(std::move(b));
    EXPECT_EQ(pool.countActive(), 0);
    const std::unique_ptr<std::string> again = pool.Get();
    EXPECT_EQ(again.get(), last);
    EXPECT_TRUE(again->empty());
    // The callback runs on each Get, new or reused: two new strings and one reused make 3, while
    // countAll counts only the two that were made.
    EXPECT_EQ(got, 3);
    EXPECT_EQ(pool.countActive(), 1);
}

TEST(CListPool, ListsComeEmptyAndAreEmptiedWhenGivenBack) {
    std::unique_ptr<std::vector<int>> list = CListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    list->assign({1, 2, 3});
    const std::vector<int>* given = list.get();
    CListPool<int>::Release(std::move(list));
    const std::unique_ptr<std::vector<int>> again = CListPool<int>::Get();
    EXPECT_EQ(again.get(), given);
    EXPECT_TRUE(again->empty());
}

}  // namespace
}  // namespace plume
