/*
 * Replays the steps of a loaded plug-in file for one block, turning block-relative records into
 * map brushes and entities. A run loads the plug-in, writes the built-in pieces its switches
 * select, replays the steps in file order and last of all throws the read failure, if there is
 * one. Both runs send brush records through WritePluginBrush, which tests the condition and then
 * writes a box or six faces. Positions, textures and ceiling height are worked out from the run
 * and the block at write time, so the loaded steps stay unchanged for the next block.
 */
#include "PluginRunner.h"

#include <algorithm>
#include <limits>
#include <string>
#include <type_traits>

#include "BlockTextures.h"
#include "Conversion.h"
#include "ConversionFailure.h"
#include "core/Text.h"

namespace tavrok {

namespace {
// Brush corners are 32-bit; a corner beyond that range is held at its end.
int32_t BlockSpace(int block, int32_t offset) {
    // The sum is made in 64 bits because an offset may already sit at the 32-bit limit: 2147483647
    // on column 1 would overflow before the clamp could hold it.
    const int64_t corner = int64_t{BlockUnits} * block + offset;
    return static_cast<int32_t>(std::clamp<int64_t>(corner, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Six-face points and origins are written as the DOS program's 16-bit integers: a value
// beyond -32768..32767 wraps around.
int16_t Shifted(int block, int64_t offset) {
    // The cast keeps the low 16 bits, so a sum of 40000 is written as -25536. GridOffset is taken
    // off here but not in BlockSpace, so the two results cannot stand in for each other.
    return static_cast<int16_t>(offset + int64_t{BlockUnits} * block - GridOffset);
}

std::string_view TextureFor(const Conversion& run, int x, int y, const PluginTexture& texture) {
    switch (texture.Kind) {
        case PluginTextureKind::Floor:
            return FloorTexture(run, x, y).view();
        case PluginTextureKind::Ceiling:
            return CeilingTexture(run, x, y).view();
        case PluginTextureKind::Walls:
            return WallTexture(run, x, y).view();
        case PluginTextureKind::Named:
            break;
    }
    // The view points into the step's own Name, so it lasts as long as the loaded plug-in. It may
    // be empty, which both brush writers test for.
    return texture.Name;
}

void WriteBox(Conversion& run, int x, int y, const PluginBox& box) {
    const std::string_view texture = TextureFor(run, x, y, box.Texture);
    if (texture.empty()) return;
    const uint16_t h = run.style.CeilingHeight;
    run.map.WriteBoxBrush(BlockSpace(x, box.X1), BlockSpace(y, box.Y1), box.Z1.Value(h),
                          BlockSpace(x, box.X2), BlockSpace(y, box.Y2), box.Z2.Value(h), texture);
}

MapPoint FacePoint(const PluginFace& face, std::size_t point, int x, int y) {
    // Points holds three x, y, z triples in a row: point 2 starts at index 6. The z value is
    // narrowed like the others but not moved, as heights do not depend on the block.
    const std::size_t at = point * 3;
    return {Shifted(x, face.Points[at]), Shifted(y, face.Points[at + 1]),
            static_cast<int16_t>(face.Points[at + 2])};
}

void WriteSixFace(Conversion& run, int x, int y, const PluginSixFace& brush) {
    // All six textures are tested before the brush is opened, because a brush cannot be dropped
    // halfway: one empty texture leaves out the whole brush.
    for (const PluginFace& face : brush.Faces)
        if (TextureFor(run, x, y, face.Texture).empty()) return;
    run.map.BeginBrush();
    // The points keep their order from the file. Swapping the first and third would turn the
    // plane's normal round and the brush inside out.
    for (const PluginFace& face : brush.Faces)
        run.map.WriteFaceLine(FacePoint(face, 0, x, y), FacePoint(face, 1, x, y),
                              FacePoint(face, 2, x, y), TextureFor(run, x, y, face.Texture),
                              face.Alignment);
    run.map.EndBrush();
}

void WriteKey(Conversion& run, const PluginKeyValue& pair, int x, int y) {
    switch (pair.Rule) {
        case PluginKeyRule::Plain:
            run.map.WriteKeyLine(pair.Line, pair.Key, pair.Value);
            return;
        case PluginKeyRule::Origin: {
            // The key is "origin" itself; the words are moved to the block.
            const uint16_t h = run.style.CeilingHeight;
            run.map.WriteOrigin(Shifted(x, pair.Origin[0].Value(h)),
                                Shifted(y, pair.Origin[1].Value(h)),
                                static_cast<int16_t>(pair.Origin[2].Value(h)), OriginEnd::AtQuote);
            return;
        }
        case PluginKeyRule::Name:
            // door on column 12, row 7 becomes door-12-7: each block's names are its own.
            run.map.WriteBlockName(pair.Line, x, y);
            return;
    }
}

[[noreturn]] void Fail(const std::string& path, const PluginReadFailure& failure) {
    throw ConversionFailure(FailureNoNumber, "plug-in file " + path + ", line " +
                                                 NumberToText(failure.Line) + ": no number where " +
                                                 failure.Expected + " is expected");
}
}  // namespace

void WritePluginBrush(Conversion& run, int x, int y, const PluginBrush& brush) {
    // The condition covers this brush alone. Inside an entity, the braces and key lines are still
    // written when it fails.
    if (!EvalPluginCondition(run.level, run.PluginMode, x, y, brush.Condition)) return;
    if (const auto* box = std::get_if<PluginBox>(&brush.Form))
        WriteBox(run, x, y, *box);
    else
        WriteSixFace(run, x, y, std::get<PluginSixFace>(brush.Form));
}

void RunPluginBrushes(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x, int y) {
    const LoadedPlugin& plugin = run.pluginFiles.Load(run.settings, fileName);
    const PluginPass& pass = plugin.File.Brushes;
    // Without switches reading stopped before any record, so the run goes straight on to the
    // failure.
    if (pass.Switches && builtIns == BuiltIns::With)
        WritePluginBuiltInBrushes(run, *pass.Switches, x, y);
    for (const PluginStep& step : pass.Steps)
        if (const auto* brush = std::get_if<PluginBrush>(&step))
            WritePluginBrush(run, x, y, *brush);
    // Thrown after the loop so that the steps read before the bad line reach the map first.
    if (pass.Failure) Fail(plugin.Path, *pass.Failure);
}

void RunPluginEntities(Conversion& run, std::string_view fileName, BuiltIns builtIns, int x,
                       int y) {
    const LoadedPlugin& plugin = run.pluginFiles.Load(run.settings, fileName);
    const PluginPass& pass = plugin.File.Entities;
    if (pass.Switches && builtIns == BuiltIns::With)
        WritePluginBuiltInEntities(run, *pass.Switches, x, y);
    // The steps are a flat list, and their order alone nests key lines and brushes between an
    // entity's start and end.
    for (const PluginStep& step : pass.Steps) {
        std::visit(
            [&](const auto& item) {
                using Item = std::decay_t<decltype(item)>;
                if constexpr (std::is_same_v<Item, PluginBrush>) {
                    WritePluginBrush(run, x, y, item);
                } else if constexpr (std::is_same_v<Item, PluginEntityStart>) {
                    run.map.BeginEntity(item.Lines, item.Classname);
                } else if constexpr (std::is_same_v<Item, PluginKeyValue>) {
                    WriteKey(run, item, x, y);
                } else {
                    // This branch stands for PluginEntityEnd, the one type left. A new step type
                    // would land here too and close an entity, so give it a branch of its own.
                    run.map.EndEntity();
                }
            },
            step);
    }
    if (pass.Failure) Fail(plugin.Path, *pass.Failure);
}

}  // namespace tavrok
