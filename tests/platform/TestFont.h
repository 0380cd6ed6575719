#pragma once
// Test helper: the editor's real font, loaded once per test program.
#include <stdexcept>
#include <string>

#include "platform/StrokeFont.h"

namespace tavrok::test {

inline const StrokeFont& EditorFont() {
    static const StrokeFont font = [] {
        std::string error;
        std::optional<StrokeFont> loaded = LoadDefaultFont(&error);
        if (!loaded) {
            throw std::runtime_error("the editor font cannot be loaded: " + error);
        }
        return *loaded;
    }();
    return font;
}

}  // namespace tavrok::test
