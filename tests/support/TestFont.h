#pragma once
// The editor's real font, loaded once per test program. A missing font throws, so every test
// that draws text fails with the reason instead of drawing nothing.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/StrokeFont.h"

namespace tavrok::test {

inline const StrokeFont& EditorFont() {
    static const StrokeFont font = [] {
        std::string error;
        std::optional<StrokeFont> loaded = LoadDefaultFont(&error);
        if (!loaded) {
            throw std::runtime_error("the editor's font cannot be loaded: " + error);
        }
        return *std::move(loaded);
    }();
    return font;
}

}  // namespace tavrok::test
