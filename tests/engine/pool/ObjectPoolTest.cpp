/*
 * Exercises a pool of shared items whose four callbacks write to a trace, so a test can check both
 * which callbacks ran and in what order. MakePool numbers the items as they are created, and the
 * trace entries carry those numbers. Tests often clear the trace after their preparation so that
 * the comparison covers only the call of interest.
 */
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Item {
    int id;
    bool active = false;
};
using ItemPtr = std::shared_ptr<Item>;

class ObjectPoolTest : public ::testing::Test {
protected:
    // The callbacks capture the fixture, so a pool must not outlive it; the tests keep theirs in
    // local variables.
    std::unique_ptr<ObjectPool<ItemPtr>> MakePool(bool collectionCheck, int capacity, int maxSize) {
        return std::make_unique<ObjectPool<ItemPtr>>(
            [this] {
                trace.push_back("create");
                // Numbers start at 1 and run on across all pools of one test.
                return std::make_shared<Item>(Item{++made});
            },
            [this](ItemPtr& item) {
                item->active = true;
                trace.push_back("get" + std::to_string(item->id));
            },
            [this](ItemPtr& item) {
                item->active = false;
                trace.push_back("release" + std::to_string(item->id));
            },
            [this](ItemPtr& item) { trace.push_back("destroy" + std::to_string(item->id)); }, collectionCheck,
            capacity, maxSize);
    }
    std::vector<std::string> trace;
    int made = 0;
};

TEST_F(ObjectPoolTest, GetReusesTheLatestReturnedElement) {
    auto pool = MakePool(true, 10, 20);
    ItemPtr a = pool->Get();
    ItemPtr b = pool->Get();
    EXPECT_EQ(pool->CountAll(), 2);
    EXPECT_EQ(pool->CountActive(), 2);
    pool->Release(a);
    pool->Release(b);
    EXPECT_EQ(pool->CountInactive(), 2);
    // b went back last, so it comes out first, and the trace shows no third create.
    EXPECT_EQ(pool->Get(), b);
    EXPECT_TRUE(b->active);
    EXPECT_EQ(trace, (std::vector<std::string>{"create", "get1", "create", "get2", "release1", "release2", "get2"}));
}

TEST_F(ObjectPoolTest, ReleaseBeyondMaxSizeDestroys) {
    auto pool = MakePool(true, 10, 20);
    std::vector<ItemPtr> taken;
    // Taking 21 makes 21 items; returning 20 fills the pool to its maximum and leaves one outside.
    for (int i = 0; i < 21; ++i) taken.push_back(pool->Get());
    for (int i = 0; i < 20; ++i) pool->Release(taken[static_cast<std::size_t>(i)]);
    trace.clear();
    pool->Release(taken[20]);
    // The release callback runs even for an item that is then destroyed, and it runs first. The
    // total drops from 21 to 20.
    EXPECT_EQ(trace, (std::vector<std::string>{"release21", "destroy21"}));
    EXPECT_EQ(pool->CountInactive(), 20);
    EXPECT_EQ(pool->CountAll(), 20);
}

TEST_F(ObjectPoolTest, CollectionCheckRefusesSecondReturn) {
    auto checked = MakePool(true, 10, 20);
    ItemPtr a = checked->Get();
    EXPECT_TRUE(checked->Release(a));
    trace.clear();
    // A refused return answers false, logs an error and runs no callback, so the item is not
    // stored twice.
    EXPECT_FALSE(checked->Release(a));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(checked->CountInactive(), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error, "already been released to the pool"), 1);

    auto unchecked = MakePool(false, 10, 20);
    ItemPtr b = unchecked->Get();
    unchecked->Release(b);
    EXPECT_TRUE(unchecked->Release(b));
    // Without the check the same element is stored twice and counted as two.
    EXPECT_EQ(unchecked->CountInactive(), 2);
}

TEST_F(ObjectPoolTest, DropInactiveForgetsStaleElementsWithoutDestroying) {
    auto pool = MakePool(true, 10, 20);
    ItemPtr a = pool->Get();
    ItemPtr b = pool->Get();
    pool->Release(a);
    pool->Release(b);
    trace.clear();
    // Only b has id 2. It leaves both the free list and the total without its destroy callback, so
    // the next Get skips to a although b was returned later.
    EXPECT_EQ(pool->DropInactive([](const ItemPtr& item) { return item->id == 2; }), 1);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(pool->CountAll(), 1);
    EXPECT_EQ(pool->Get(), a);
}

TEST_F(ObjectPoolTest, ClearDestroysFreeElementsAndBadMaxSizeFallsBack) {
    auto pool = MakePool(true, 10, 20);
    ItemPtr a = pool->Get();
    pool->Release(a);
    trace.clear();
    pool->Clear();
    EXPECT_EQ(trace, std::vector<std::string>{"destroy1"});
    EXPECT_EQ(pool->CountAll(), 0);

    auto tiny = MakePool(true, 10, 0);
    // A maximum of 0 is reported and replaced by 1.
    EXPECT_EQ(Log::Count(LogLevel::Error, "Max Size must be greater than 0"), 1);
    EXPECT_EQ(tiny->MaxSize(), 1);
}

}  // namespace
}  // namespace engine
