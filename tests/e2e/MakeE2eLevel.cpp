// Writes the small level the window tests open: a room of blocks with a light, a sound, an
// item and a player start, saved by the level core.
#include <iostream>

#include "core/Level.h"
#include "core/LevelFile.h"
#include "core/Plugins.h"
#include "core/WallShapes.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_e2e_level FILE.lev\n";
        return 2;
    }
    tavrok::Level level(tavrok::EditorMessageSlots);
    tavrok::ClearGrid(level);
    tavrok::ResetMessages(level);
    level.LevelName = "Window Test Level";
    level.NextMap = "e1m4";
    level.Style = 2;
    using tavrok::BlockField;
    for (int y = 3; y <= 8; ++y) {
        for (int x = 3; x <= 12; ++x) {
            tavrok::SetBlockField(level, BlockField::Shape, 16, x, y);
        }
    }
    tavrok::SetBlockField(level, BlockField::Light, 2, 5, 5);
    tavrok::SetBlockField(level, BlockField::Sound, 1, 8, 5);
    tavrok::SetBlockField(level, BlockField::Object, 1, 10, 7);
    tavrok::SetBlockField(level, BlockField::Entity, 1, 4, 4);
    tavrok::AddMessage(level, 6, 6, 1, "Welcome");
    tavrok::ClassifyWallShapes(level);
    const int error = tavrok::SaveLevel(level, tavrok::PluginList{}, argv[1]);
    if (error != 0) {
        std::cerr << "make_e2e_level: cannot write " << argv[1] << " (" << error << ")\n";
        return 1;
    }
    return 0;
}
