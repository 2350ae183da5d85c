#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace dolvane {

// A fixed set of worker threads that run the numbered tasks of one call at a time.
// The calling thread works too, so a pool of one runs every task in turn on the
// caller and starts no thread. Threads start at the first call that has more than
// one task, so a program that never asks pays nothing for them.
class ThreadPool {
 public:
  static constexpr int kMostWorkers = 16;

  // `workers` counts the caller; it is kept within 1 … kMostWorkers.
  explicit ThreadPool(int workers = defaultWorkers());
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  int workers() const { return workers_; }

  // Runs task(0) … task(count - 1), in no set order and at most `workers()` at
  // once, and returns when all have ended. The first exception a task throws is
  // thrown here once all have ended. Not to be called from inside a task.
  void forEach(std::size_t count, const std::function<void(std::size_t)>& task);

  // One worker a core, within 1 … kMostWorkers.
  static int defaultWorkers();

 private:
  void start();
  void work();
  void runTasks();

  const int workers_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  std::size_t running_ = 0;  // workers inside runTasks for the current call
  std::size_t generation_ = 0;
  std::exception_ptr failure_;
  bool stopping_ = false;
};

}  // namespace dolvane
