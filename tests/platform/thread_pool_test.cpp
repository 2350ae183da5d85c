// The pool runs each task of a call once, whatever its size, call after call, and
// hands a task's exception to the caller once every task has ended.
#include "platform/thread_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace dolvane {
namespace {

TEST(ThreadPool, EveryTaskRunsOnceOnAnyPoolCallAfterCall) {
  const struct {
    int workers;
    std::size_t tasks;
  } cases[] = {{1, 5}, {2, 1}, {3, 0}, {4, 1000}, {16, 7}, {0, 3}, {99, 40}};
  for (const auto& c : cases) {
    ThreadPool pool(c.workers);
    EXPECT_GE(pool.workers(), 1);
    EXPECT_LE(pool.workers(), ThreadPool::kMostWorkers);
    for (int call = 0; call < 20; ++call) {
      std::vector<std::atomic<int>> runs(c.tasks);
      pool.forEach(c.tasks, [&](std::size_t i) { runs[i]++; });
      for (std::size_t i = 0; i < c.tasks; ++i)
        ASSERT_EQ(runs[i], 1) << c.workers << " workers, task " << i << " of " << c.tasks << ", call " << call;
    }
  }
}

TEST(ThreadPool, AFailedTaskIsThrownAfterTheOthersEndedAndThePoolGoesOn) {
  for (int workers : {1, 4}) {
    ThreadPool pool(workers);
    std::atomic<int> ended{0};
    EXPECT_THROW(pool.forEach(50,
                              [&](std::size_t i) {
                                if (i == 3) throw std::runtime_error("task 3");
                                ++ended;
                              }),
                 std::runtime_error);
    EXPECT_EQ(ended, 49) << workers;
    std::atomic<int> again{0};
    pool.forEach(10, [&](std::size_t) { ++again; });
    EXPECT_EQ(again, 10) << workers;
  }
}

}  // namespace
}  // namespace dolvane
