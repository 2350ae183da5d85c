/*
 * Shares one call's numbered tasks between the caller and threads that sleep between calls.
 * forEach publishes the task, count and a new generation under the mutex, wakes the threads and
 * joins in through runTasks, where each worker takes numbers from the shared counter. A failure is
 * kept without stopping the remaining tasks, and is rethrown on the caller at the end.
 */
#include "platform/thread_pool.h"

#include <algorithm>

namespace dolvane {

namespace {

void runKeepingFailure(const std::function<void(std::size_t)>& task, std::size_t i, std::exception_ptr& failure) {
  try {
    task(i);
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}

}  // namespace

ThreadPool::ThreadPool(int workers) : workers_(std::clamp(workers, 1, kMostWorkers)) {}

ThreadPool::~ThreadPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int ThreadPool::defaultWorkers() {
  const unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency() gives 0 when the count is not known, which becomes one worker.
  return std::clamp(static_cast<int>(cores), 1, kMostWorkers);
}

void ThreadPool::forEach(std::size_t count, const std::function<void(std::size_t)>& task) {
  if (workers_ == 1 || count <= 1) {
    std::exception_ptr failure;
    for (std::size_t i = 0; i < count; ++i) runKeepingFailure(task, i, failure);
    if (failure) std::rethrow_exception(failure);
    return;
  }
  if (threads_.empty()) start();
  {
    const std::lock_guard lock(mutex_);
    task_ = &task;
    count_ = count;
    next_ = 0;
    failure_ = nullptr;
    ++generation_;
  }
  wake_.notify_all();
  runTasks();
  std::unique_lock lock(mutex_);
  // Running out of numbers is not enough: another worker may still be inside the last task, using
  // the caller's function.
  done_.wait(lock, [this] { return next_ >= count_ && running_ == 0; });
  // A thread that wakes only now finds no task and leaves runTasks at once.
  task_ = nullptr;
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ThreadPool::start() {
  threads_.reserve(static_cast<std::size_t>(workers_ - 1));
  // Counts from 1 because the caller is a worker too: four workers make three threads.
  for (int i = 1; i < workers_; ++i) threads_.emplace_back([this] { work(); });
}

void ThreadPool::work() {
  std::size_t seen = 0;
  for (;;) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
      if (stopping_) return;
      seen = generation_;
    }
    runTasks();
  }
}

// Takes the next task number until none is left; the last worker out tells the caller.
void ThreadPool::runTasks() {
  std::unique_lock lock(mutex_);
  ++running_;
  while (task_ && next_ < count_) {
    const std::size_t i = next_++;
    const auto* task = task_;
    lock.unlock();
    try {
      (*task)(i);
    } catch (...) {
      const std::lock_guard again(mutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    lock.lock();
  }
  if (--running_ == 0) done_.notify_all();
}

}  // namespace dolvane
