#pragma once

#include <chrono>
#include <cstdint>

namespace Corvane::Server {

// How much one player or one address may ask of the community, so that nobody can fill the disk or stuff a rating.
// A count holds within a window of that many seconds, counted back from each request.
struct Limits {
    static constexpr std::int64_t hour = 60 * 60;
    static constexpr std::int64_t day = 24 * hour;

    std::int64_t newDevicesPerAddress = 20;  // A device that the server knows always signs in again.
    std::int64_t newDeviceWindow = hour;
    std::int64_t uploadsPerDevice = 20;
    std::int64_t uploadsPerAddress = 50;
    std::int64_t uploadWindow = day;
    std::int64_t votesPerAddress = 200;
    std::int64_t voteWindow = hour;
    std::uintmax_t dataBytes = std::uintmax_t{1} << 30;               // The database with its pictures and its log.
    std::chrono::milliseconds sweepEvery = std::chrono::minutes(10);  // How often sessions past their day go.
};

}  // namespace Corvane::Server
