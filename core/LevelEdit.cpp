/*
 * Puts a call to the observer in front of each write to the level or the WAD2 path, so a snapshot
 * taken there holds the old state. Setters first test whether anything would change and return
 * silently if not, while AddMessage and the grid-wide operations announce on every call.
 */
#include "core/LevelEdit.h"

#include "core/LevelFile.h"
#include "core/WallShapes.h"

namespace tavrok {

void LevelEdit::Announce() const {
    if (observer_) observer_(level_);
}

void LevelEdit::SetBlockField(BlockField field, int value, int x, int y) {
    // Only the low byte counts: 256 becomes 0, and is dropped below when the field already holds
    // 0.
    const uint8_t byte = static_cast<uint8_t>(value & 0xFF);
    if (!OnGrid(x, y) || !IsAssignedField(field)) return;
    if (GetBlockField(level_, field, x, y) == byte) return;
    Announce();
    // The qualifier picks the free function; without it the name would find this method.
    tavrok::SetBlockField(level_, field, byte, x, y);
}

void LevelEdit::AddMessage(int x, int y, uint8_t messageStyle, std::string_view text) {
    Announce();
    tavrok::AddMessage(level_, x, y, messageStyle, text);
}

void LevelEdit::DeleteMessage(int x, int y) {
    if (!HasMessage(level_, x, y)) return;
    Announce();
    tavrok::DeleteMessage(level_, x, y);
}

void LevelEdit::SetLevelName(std::string_view name) {
    // The name is compared in the form LevelName would store it in.
    if (level_.LevelName == decltype(level_.LevelName)(name)) return;
    Announce();
    level_.LevelName = name;
}

void LevelEdit::SetNextMap(std::string_view name) {
    if (level_.NextMap == decltype(level_.NextMap)(name)) return;
    Announce();
    level_.NextMap = name;
}

void LevelEdit::SetStyle(uint8_t style) {
    if (level_.Style == style) return;
    Announce();
    level_.Style = style;
}

void LevelEdit::Replace(const Level& level) {
    if (level_ == level) return;
    Announce();
    level_ = level;
}

void LevelEdit::ClearGrid() {
    Announce();
    tavrok::ClearGrid(level_);
}

void LevelEdit::ResetMessages() {
    Announce();
    tavrok::ResetMessages(level_);
}

void LevelEdit::ClassifyWallShapes() {
    Announce();
    tavrok::ClassifyWallShapes(level_);
}

void LevelEdit::SetWadFile(std::string_view path) {
    if (wadFile_ == nullptr || *wadFile_ == BoundedText<255>(path)) return;
    Announce();
    *wadFile_ = path;
}

LoadResult LevelEdit::OpenLevelFile(const PluginList& plugins, const std::string& path) {
    // Announced before the result is known, so a failed load is announced too, though the level
    // stays unchanged.
    Announce();
    const LoadResult result = LoadLevel(level_, plugins, path);
    if (result == LoadResultLoaded && openObserver_) openObserver_();
    return result;
}

}  // namespace tavrok
