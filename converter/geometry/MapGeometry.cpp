/*
 * Scans an entity's key pairs for values, parses its origin text, and numbers texture names
 * through a map kept in step with Textures.
 */
#include "MapGeometry.h"

#include <charconv>

namespace tavrok {

std::string_view MapEntity::Value(std::string_view key) const {
    for (const auto& [k, v] : Keys)
        if (k == key) return v;
    return {};
}

std::optional<GeometryPoint> MapEntity::Origin() const {
    const std::string_view text = Value("origin");
    double values[3] = {};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // from_chars skips no leading spaces, so this loop does; a missing origin fails at the first
    // number.
    for (double& value : values) {
        while (at < end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    return GeometryPoint{values[0], values[1], values[2]};
}

int MapGeometry::TextureIndex(std::string_view name) {
    // A new name takes the size before the append, so the third name gets 2.
    const auto [at, added] = indices_.try_emplace(std::string(name), int(Textures.size()));
    if (added) Textures.emplace_back(name);
    return at->second;
}

}  // namespace tavrok
