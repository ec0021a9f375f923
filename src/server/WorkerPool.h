#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Corvane::Server {

// Threads for the slow part of a request, the work on the database and the check of a level, so that the thread
// which moves the bytes of every connection never waits for one of them. The jobs of each address wait in a line of
// their own, and the threads take from the lines by turns, so that a crowd from a few addresses cannot keep the rest
// waiting behind its jobs.
class WorkerPool {
public:
    explicit WorkerPool(unsigned count);
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;
    // Does what was handed in before, then ends.
    ~WorkerPool();

    void Add(const std::string& address, std::function<void()> job);

private:
    void Work();

    std::mutex mutex;
    std::condition_variable wake;
    std::map<std::string, std::deque<std::function<void()>>, std::less<>> jobsOf;
    std::deque<std::string> turns;  // The addresses with jobs waiting, each once, the next first.
    bool isEnding = false;
    std::vector<std::jthread> threads;  // Last, so that they end before the rest goes.
};

}  // namespace Corvane::Server
