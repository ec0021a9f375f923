/*
 * Runs jobs on a fixed set of threads that serve the addresses in rotation. Add and Work share the
 * lines and the turns under the mutex, and an address stands in the turns exactly while its line
 * holds a job.
 */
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

void WorkerPool::Add(const std::string& address, std::function<void()> job) {
    {
        const std::scoped_lock lock(mutex);
        auto& jobs = jobsOf[address];
        if (jobs.empty()) turns.push_back(address);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return isEnding || !turns.empty(); });
        // The turns can be empty here only when the pool is ending, so a thread leaves once no job
        // waits.
        if (turns.empty()) return;
        const std::string address = std::move(turns.front());
        turns.pop_front();
        const auto line = jobsOf.find(address);
        const std::function<void()> job = std::move(line->second.front());
        line->second.pop_front();
        if (line->second.empty())
            jobsOf.erase(line);
        else
            turns.push_back(address);
        // Unlocked first, so that a long job holds up neither Add nor the other threads.
        lock.unlock();
        job();
    }
}

}  // namespace Corvane::Server
