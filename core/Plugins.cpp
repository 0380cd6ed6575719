#include "core/Plugins.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {

namespace fs = std::filesystem;

std::string_view PluginList::Name(int index) const {
    if (index < 1 || index > PluginCount || index > PluginSlots) return {};
    return Entries[static_cast<std::size_t>(index - 1)].view();
}

// PluginDir is a prefix, as on DOS; a directory typed without its closing '/' still works.
std::string PluginPath(const Settings& settings, std::string_view fileName) {
    std::string path = settings.PluginDir.str();
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path.append(fileName);
}

namespace {
bool HasPluginExtension(const std::string& name) {
    return name.size() > 4 && UpperCase(name.substr(name.size() - 4)) == ".PLG";
}

// The .PLG files of the plug-ins directory, by name. DOS's FindFirst gave them in directory
// order; sorting keeps the list, and so the Plugin index of blocks, the same from run to run.
// A name longer than a list entry holds (12 characters) could never be found again by name,
// so such files are left out, as is whatever is not a regular file (a directory, or a FIFO
// whose open would wait for ever).
std::vector<std::string> ListPluginFiles(const Settings& settings) {
    const std::string dir = settings.PluginDir.empty() ? "." : settings.PluginDir.str();
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        std::error_code statError;
        if (name.size() > PluginName::Capacity || !HasPluginExtension(name) ||
            !it->is_regular_file(statError))
            continue;
        names.push_back(std::move(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}
}  // namespace

void ScanPlugins(PluginList& plugins, const Settings& settings) {
    plugins = PluginList{};
    for (const std::string& name : ListPluginFiles(settings)) {
        const int n = plugins.PluginCount;
        if (n == PluginSlots) break;
        auto& entry = plugins.Entries[static_cast<std::size_t>(n)];
        entry = name;
        plugins.PluginCount = static_cast<uint8_t>(n + 1);
        // A file that cannot be read, does not start with a number or is of another format
        // is left out without a message; its entry is taken by the next file.
        if (ReadPluginVersion(plugins, settings, n + 1) != PluginFormatVersion) {
            entry = PluginName{};
            plugins.PluginCount = static_cast<uint8_t>(n);
        }
    }
}

int FindPlugin(const PluginList& plugins, std::string_view name) {
    if (name.empty()) return 0;
    for (int i = 1; i <= std::min<int>(plugins.PluginCount, PluginSlots); ++i)
        if (EqualIgnoringCase(plugins.Name(i), name)) return i;
    return 0;
}

std::optional<long> ReadPluginVersion(const PluginList& plugins, const Settings& settings,
                                      int index) {
    const std::string_view name = plugins.Name(index);
    if (name.empty()) return std::nullopt;
    const std::optional<std::string> text = ReadWholeFile(PluginPath(settings, name));
    if (!text) return std::nullopt;
    return ReadPluginVersionFromText(*text);
}

std::optional<long> ReadPluginVersionFromText(std::string_view text) {
    TextReader reader(text);
    return reader.ReadNumber();
}

std::string FindPluginFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path), ec) || ec) return path;
    const std::filesystem::path wanted(path);
    const std::filesystem::path dir =
        wanted.has_parent_path() ? wanted.parent_path() : std::filesystem::path(".");
    const std::string name = UpperCase(wanted.filename().string());
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (UpperCase(it->path().filename().string()) == name)
            return wanted.has_parent_path() ? it->path().string() : it->path().filename().string();
    return path;
}

std::string ReadPluginDescription(const Settings& settings, std::string_view fileName) {
    const std::optional<std::string> text =
        ReadWholeFile(FindPluginFile(PluginPath(settings, fileName)));
    return text ? ReadPluginDescriptionFromText(*text) : std::string();
}

std::string ReadPluginDescriptionFromText(std::string_view text) {
    TextReader reader(text);
    reader.ReadLine();  // the format number
    return reader.ReadLine();
}

}  // namespace tavrok
