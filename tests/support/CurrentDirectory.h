#pragma once
// Runs in another current directory for the life of the helper, then goes back (each test is
// its own process under ctest, so no other test sees the change).
#include <filesystem>
#include <system_error>

namespace tavrok::test {

class CurrentDirectory {
  public:
    explicit CurrentDirectory(const std::filesystem::path& dir)
        : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirectory() {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace tavrok::test
