#pragma once
// Runs one plug-in file (.PLG) for one block: its brush part during the brush pass, its entity
// part during the entity pass. With built-ins, the file's switches decide which of the block's
// own pieces are written as well; without, only what the file itself describes is written.
#include <string_view>

namespace tavrok {

struct Conversion;  // the run state of one conversion (converter/Conversion.h)

enum class BuiltIns { Without, With };

void RunPluginBrushes(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x, int y);
void RunPluginEntities(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x,
                       int y);

}  // namespace tavrok
