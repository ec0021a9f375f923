#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Corvane::Server {

// Threads for the slow part of a request, the work on the database and the check of a level, so that the thread
// which moves the bytes of every connection never waits for one of them.
class WorkerPool {
public:
    explicit WorkerPool(unsigned count);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Does what was handed in before, then ends.
    ~WorkerPool();

    void Add(std::function<void()> job);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    bool isEnding = false;
    std::vector<std::jthread> threads;  // Last, so that they end before the rest goes.
};

}  // namespace Corvane::Server
