#include "server/WorkerPool.h"

namespace Corvane::Server {

WorkerPool::WorkerPool(unsigned count) {
    for (unsigned number = 0; number < count; ++number) threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(mutex);
        isEnding = true;
    }
    wake.notify_all();
    threads.clear();
}

void WorkerPool::Add(std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return isEnding || !jobs.empty(); });
        if (jobs.empty()) return;
        const std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();
        job();
    }
}

}  // namespace Corvane::Server
