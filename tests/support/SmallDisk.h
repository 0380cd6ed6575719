#pragma once
// A tiny tmpfs mounted on a fresh directory, to fill a disk for real. Mounting needs root (or
// CAP_SYS_ADMIN); where it is not permitted the tests that need it are skipped.
#include <sys/mount.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "TempDir.h"

namespace tavrok::test {

class SmallDisk {
  public:
    explicit SmallDisk(const char* size = "size=64k") {
        mounted_ = ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", 0, size) == 0;
        if (!mounted_) why_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::string& Why() const { return why_; }
    const TempDir& Dir() const { return dir_; }

    // Writes a file until the disk is full.
    void Fill() const {
        std::FILE* file = std::fopen(dir_.File("filler").c_str(), "wb");
        if (!file) return;
        const std::string block(4096, 'f');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size() &&
               std::fflush(file) == 0) {
        }
        std::fclose(file);
    }

  private:
    TempDir dir_;
    bool mounted_ = false;
    std::string why_;
};

}  // namespace tavrok::test

#define TAVROK_NEED_SMALL_DISK(disk) \
    if (!(disk).Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here: " << (disk).Why()
