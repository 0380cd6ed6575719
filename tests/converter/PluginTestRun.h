#pragma once
// A conversion for plug-in tests: a level, the default style, plug-in files in a directory of
// the test's own, and the map and console text in memory.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Conversion.h"
#include "TempDir.h"

namespace tavrok::test {

// Lines joined with the CR LF line ends of a DOS text file.
inline std::string PluginLines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text.append(line).append("\r\n");
    return text;
}

// The four lines before the switches.
inline std::string PluginHeader(std::string_view description = "test plug-in") {
    return PluginLines({"2", description, "free text", "free text"});
}

// The ten switch lines, each "0" or "1", from a text such as "1110000011".
inline std::string PluginSwitchLines(std::string_view flags) {
    std::string text;
    for (char flag : flags) text.append(1, flag).append("\r\n");
    return text;
}

struct PluginTestRun {
    explicit PluginTestRun(uint32_t seed = 7) : random(seed) {
        settings.PluginDir = files.Dir();
        run = std::make_unique<Conversion>(level, styles, settings, plugins, map, random, console);
    }
    // A block with Shape 1 and the given fields.
    Block& Put(int x, int y) {
        Block& block = *MutableBlockAt(level, x, y);
        block.Shape = 1;
        return block;
    }
    // What the map holds so far, and a fresh start for the next comparison.
    std::string TakeMap() {
        std::string text = mapText.str();
        mapText.str({});
        return text;
    }

    TempDir files;
    Level level{ConverterMessageSlots};
    StyleTable styles;
    Settings settings;
    PluginList plugins;
    std::ostringstream mapText;
    std::ostringstream console;
    MapWriter map{mapText};
    Random random;
    std::unique_ptr<Conversion> run;
};

// The text a writer produces for the same block in a conversion of its own, to compare with.
template <typename Write>
std::string Written(PluginTestRun& t, Write write) {
    std::ostringstream text;
    MapWriter map(text);
    std::ostringstream console;
    Random random(7);
    Conversion other(t.level, t.styles, t.settings, t.plugins, map, random, console);
    write(other);
    return text.str();
}

}  // namespace tavrok::test
