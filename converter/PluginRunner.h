#pragma once
// Runs one plug-in file (.PLG) for one block: its brush part during the brush pass, its entity
// part during the entity pass. With built-ins, the file's switches decide which of the block's
// own pieces are written as well; without, only what the file itself describes is written.
//
// The file is read once per conversion (PluginCache) and replayed per block. A plug-in file
// that cannot be opened, or a line without the number it should hold, ends the conversion
// with a ConversionFailure; everything the block's run wrote before that read is written.
// Both runs read the conversion's PluginMode, which the caller sets before each call.
#include <string_view>

#include "PluginFile.h"

namespace tavrok {

struct Conversion;  // the run state of one conversion (converter/Conversion.h)

enum class BuiltIns { Without, With };

void RunPluginBrushes(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x, int y);
void RunPluginEntities(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x, int y);

// The writing half of ReadPluginBrush: writes the record for the block at column x, row y when
// its condition holds. A brush whose texture comes out empty is left out.
void WritePluginBrush(Conversion& run, int x, int y, const PluginBrush& brush);

// The built-in pieces the switches select, in the order of each pass.
void WritePluginBuiltInBrushes(Conversion& run, const PluginSwitches& switches, int x, int y);
void WritePluginBuiltInEntities(Conversion& run, const PluginSwitches& switches, int x, int y);

}  // namespace tavrok
