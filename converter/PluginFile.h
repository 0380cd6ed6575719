#pragma once
// A plug-in file (.PLG) read into memory. The converter applies a plug-in to every block of a
// style, so the file is read once per run and each pass replays what it read, block by block.
//
// Each pass reads the file from its first line in its own way (the entity pass skips the
// brush records line by line, the brush pass reads their numbers), so the file is read twice,
// once as each pass reads it, into a list of steps. Reading never depends on the block: the
// block only decides which records are written and what their values become.
//
// A line where a number is expected that holds none stops the conversion. The steps read
// before that line are kept, and the pass ends with the failure: replaying the pass for a
// block writes everything the block would have had written before that read, then fails.
#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "PluginCondition.h"
#include "PluginExpression.h"

namespace tavrok {

// Lines 5..14: which of the block's built-in pieces are written with the plug-in.
struct PluginSwitches {
    bool Ceiling = false;
    bool Walls = false;
    bool Floor = false;
    bool Doors = false;  // doors, teleporters and buttons
    bool Lights = false;
    bool Sounds = false;
    bool Items = false;     // health and items
    bool Monsters = false;  // player starts and monsters
    bool Architecture = false;
    bool Traps = false;

    friend bool operator==(const PluginSwitches&, const PluginSwitches&) = default;
};
std::ostream& operator<<(std::ostream& os, const PluginSwitches& switches);

// "%FLOOR", "%CEILING" and "%WALLS", written exactly so, stand for the block's textures.
enum class PluginTextureKind : uint8_t { Named, Floor, Ceiling, Walls };
struct PluginTexture {
    PluginTextureKind Kind = PluginTextureKind::Named;
    std::string Name;

    friend bool operator==(const PluginTexture&, const PluginTexture&) = default;
};
PluginTexture ParsePluginTexture(std::string_view text);

// Box form: x and y relative to the block's north-west corner, z absolute.
struct PluginBox {
    int32_t X1 = 0;
    int32_t Y1 = 0;
    PluginHeight Z1;
    int32_t X2 = 0;
    int32_t Y2 = 0;
    PluginHeight Z2;
    PluginTexture Texture;

    friend bool operator==(const PluginBox&, const PluginBox&) = default;
};

constexpr std::size_t PluginFaceTextureLength = 15;
constexpr std::size_t PluginFaceAlignmentLength = 15;

// One line of the six-face form: three points (x, y relative to the block, z absolute), the
// texture and the five alignment values joined by single blanks, each text cut to 15.
struct PluginFace {
    std::array<long, 9> Points{};
    PluginTexture Texture;
    std::string Alignment;  // as written after the texture: one blank, then the cut text

    friend bool operator==(const PluginFace&, const PluginFace&) = default;
};
PluginFace ParsePluginFace(std::string_view line);

struct PluginSixFace {
    std::array<PluginFace, 6> Faces;
    friend bool operator==(const PluginSixFace&, const PluginSixFace&) = default;
};

constexpr long PluginSixFaceKind = 2;  // any other kind is a box

struct PluginBrush {
    PluginCondition Condition;
    std::variant<PluginBox, PluginSixFace> Form;

    friend bool operator==(const PluginBrush&, const PluginBrush&) = default;
};
std::ostream& operator<<(std::ostream& os, const PluginBrush& brush);

// Entity records become a "{" with the classname line, key/value lines and brushes, and "}".
struct PluginEntityStart {
    std::string Classname;
    // The entity's "{" line and its classname line ("classname" "light") as the map holds
    // them, built once for the blocks to copy.
    std::string Lines;
    friend bool operator==(const PluginEntityStart&, const PluginEntityStart&) = default;
};

enum class PluginKeyRule : uint8_t {
    Plain,   // the value as written
    Origin,  // three words moved to the block
    Name,    // "target", "targetname", "killtarget": the block's column and row appended
};

struct PluginKeyValue {
    std::string Key;
    std::string Value;
    PluginKeyRule Rule = PluginKeyRule::Plain;
    std::array<PluginHeight, 3> Origin{};  // for PluginKeyRule::Origin
    // The line as the map holds it, "key" "value", built once for the blocks to copy:
    // without its closing quote for PluginKeyRule::Name, empty for PluginKeyRule::Origin.
    std::string Line;

    friend bool operator==(const PluginKeyValue&, const PluginKeyValue&) = default;
};
PluginKeyValue ParsePluginKeyValue(std::string key, std::string value);
PluginEntityStart ParsePluginEntityStart(std::string classname);

struct PluginEntityEnd {
    friend bool operator==(const PluginEntityEnd&, const PluginEntityEnd&) = default;
};

using PluginStep = std::variant<PluginBrush, PluginEntityStart, PluginKeyValue, PluginEntityEnd>;

// Where a pass stopped reading: the 1-based line that holds no number, and what it should
// have held ("the number of brush records").
struct PluginReadFailure {
    int Line = 0;
    std::string Expected;
    friend bool operator==(const PluginReadFailure&, const PluginReadFailure&) = default;
};
std::ostream& operator<<(std::ostream& os, const PluginReadFailure& failure);

struct PluginPass {
    // nullopt when a switch line holds no number: nothing of the pass is written then.
    std::optional<PluginSwitches> Switches;
    std::vector<PluginStep> Steps;
    std::optional<PluginReadFailure> Failure;  // after the steps, when reading stopped
};

struct PluginFile {
    PluginPass Brushes;   // as RunPluginBrushes reads the file
    PluginPass Entities;  // as RunPluginEntities reads it
};

// The brush part: the switches, then each brush record as ReadPluginBrush reads it.
PluginPass ReadPluginBrushPart(std::string_view text);
// The entity part: the switches, the brush records skipped line by line, the entity records.
PluginPass ReadPluginEntityPart(std::string_view text);
PluginFile ReadPluginFile(std::string_view text);

}  // namespace tavrok
