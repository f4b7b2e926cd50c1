#pragma once

#include <cstdint>

/// Counts what the thread that asks allocates with `new`, for as long as it asks.
namespace allocations {

/// Starts counting on this thread from zero.
void count();
/// Stops counting, and gives how many allocations there were since `count`.
std::int64_t stop();
/// How many blocks, of every thread, are allocated and not yet given back.
std::int64_t live();

}  // namespace allocations
