#pragma once
// How much the process can still allocate: the stand-in for DOS's "largest free block".
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrok {

// The figure is capped here: more than the editor could ever ask for, and small enough to
// print and compare without surprises.
inline constexpr std::size_t MemoryReportCap = std::size_t{1} << 30;  // 1 GiB

struct MemoryFacts {
    std::optional<uint64_t> MemAvailable;  // bytes, from /proc/meminfo
    std::optional<uint64_t> AddressLimit;  // RLIMIT_AS soft limit, bytes; nullopt: unlimited
    uint64_t AddressUsed = 0;              // the process's virtual size, bytes
    std::optional<uint64_t> DataLimit;     // RLIMIT_DATA soft limit; nullopt: unlimited
    uint64_t DataUsed = 0;                 // the process's data segment, bytes
};

// The smallest of the free memory and the headroom under each limit, capped.
std::size_t AvailableFrom(const MemoryFacts& facts);

// The "MemAvailable:" figure of a /proc/meminfo text, in bytes.
std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo);

// The facts of this process now, and the figure made of them.
MemoryFacts QueryMemoryFacts();
std::size_t QueryAvailableMemory();

}  // namespace tavrok
