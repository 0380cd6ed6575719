/*
 * Works out how much memory the process can still obtain, as the smallest of what the system has
 * available and what the address space and data limits leave. The query gathers the figures from
 * /proc and getrlimit, and a separate calculation combines them without touching the system. A
 * figure that cannot be read is left out of the minimum instead of counting as zero.
 */
#include "platform/MemoryQuery.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace tavrok {

namespace {

// No limit yields the largest value, which never wins a minimum. Usage above the limit yields 0,
// where the unsigned subtraction would wrap to a huge number.
uint64_t Headroom(std::optional<uint64_t> limit, uint64_t used) {
    if (!limit) {
        return UINT64_MAX;
    }
    return *limit > used ? *limit - used : 0;
}

std::optional<uint64_t> SoftLimit(int resource) {
    struct rlimit limit {};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<uint64_t>(limit.rlim_cur);
}

// A file that cannot be opened gives an empty string, which the callers' parsing treats as no
// data.
std::string ReadWhole(const char* path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::size_t AvailableFrom(const MemoryFacts& facts) {
    uint64_t figure = facts.MemAvailable.value_or(UINT64_MAX);
    figure = std::min(figure, Headroom(facts.AddressLimit, facts.AddressUsed));
    figure = std::min(figure, Headroom(facts.DataLimit, facts.DataUsed));
    // With no figure known and no limit set, the result is the cap itself.
    return static_cast<std::size_t>(std::min<uint64_t>(figure, MemoryReportCap));
}

std::optional<uint64_t> ParseMemAvailable(std::string_view meminfo) {
    constexpr std::string_view key = "MemAvailable:";
    std::size_t at = meminfo.find(key);
    // A match counts only at the start of the text or right after a newline, so a longer name
    // ending in the key is passed over.
    while (at != std::string_view::npos && at != 0 && meminfo[at - 1] != '\n') {
        at = meminfo.find(key, at + 1);
    }
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    std::size_t pos = at + key.size();
    while (pos < meminfo.size() && meminfo[pos] == ' ') {
        ++pos;
    }
    uint64_t kib = 0;
    bool digits = false;
    while (pos < meminfo.size() && meminfo[pos] >= '0' && meminfo[pos] <= '9' &&
           kib < UINT64_MAX / 20) {
        kib = kib * 10 + static_cast<uint64_t>(meminfo[pos] - '0');
        digits = true;
        ++pos;
    }
    if (!digits) {
        return std::nullopt;
    }
    // A line with 2048 kB gives 2097152 bytes.
    return kib * 1024u;  // the kernel reports kB (KiB)
}

MemoryFacts QueryMemoryFacts() {
    MemoryFacts facts;
    facts.MemAvailable = ParseMemAvailable(ReadWhole("/proc/meminfo"));
    facts.AddressLimit = SoftLimit(RLIMIT_AS);
    facts.DataLimit = SoftLimit(RLIMIT_DATA);
    // /proc/self/statm: total size, resident, shared, text, lib, data, dirty; in pages.
    std::istringstream statm(ReadWhole("/proc/self/statm"));
    uint64_t size = 0, resident = 0, shared = 0, text = 0, lib = 0, data = 0;
    // The fields between size and data are read only to reach data; usage is set only when all six
    // parse.
    if (statm >> size >> resident >> shared >> text >> lib >> data) {
        const auto page = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
        facts.AddressUsed = size * page;
        facts.DataUsed = data * page;
    }
    return facts;
}

std::size_t QueryAvailableMemory() { return AvailableFrom(QueryMemoryFacts()); }

}  // namespace tavrok
