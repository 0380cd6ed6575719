#pragma once
// A fresh directory of its own for one test under the system's temporary directory, removed
// with everything in it when the helper goes. The name is random and made with
// create_directory, which fails on an existing name, so tests running at once under
// `ctest -j` never share one.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tavrok::test {

class TempDir {
  public:
    TempDir() {
        std::random_device entropy;
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::filesystem::path candidate = base / ("tavrok-test-" + std::to_string(entropy()) +
                                                      "-" + std::to_string(entropy()));
            if (std::filesystem::create_directory(candidate)) {
                path_ = std::move(candidate);
                return;
            }
        }
        throw std::runtime_error("no fresh temporary directory could be made in " + base.string());
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path Path(std::string_view name) const { return path_ / name; }
    std::string File(std::string_view name) const { return Path(name).string(); }
    // The directory with its closing '/', as SETTINGS.INF holds directories.
    std::string Dir() const { return path_.string() + "/"; }

    // Writes the bytes to the named file (replacing it) and gives back its path.
    std::string Write(std::string_view name, std::string_view bytes) const {
        std::ofstream(Path(name), std::ios::binary | std::ios::trunc) << bytes;
        return File(name);
    }
    // The names of what the directory holds, sorted, so a test can see that nothing was left
    // beside a file (a temporary copy, say).
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    // The whole named file; empty when it cannot be read.
    std::string Read(std::string_view name) const {
        std::ifstream in(Path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace tavrok::test
