/*
 * Builds a Level from level text, one line at a time. LevelFromText feeds the lines to a Parser,
 * which holds the level, the legend and the line number for error messages. Commands act in the
 * order they are written, so a legend line affects only the pictures after it. A picture command
 * reads its grid lines from the same stream, and PlacePicture then looks up each character and
 * writes its block. PlacePicture knows no line numbers and throws std::invalid_argument, which the
 * Parser turns into a LevelTextError.
 */
#include "LevelPicture.h"

#include <sstream>

#include "core/Text.h"
#include "core/WallShapes.h"

namespace tavrok {
namespace {

Block MakeBlock(uint8_t shape, uint8_t object = 0) {
    Block block;
    block.Shape = shape;
    block.Object = object;
    return block;
}

// Works on its own copy of the block, so DefaultLegend can derive many entries from one base
// block.
Block With(Block block, uint8_t Block::*field, uint8_t value) {
    block.*field = value;
    return block;
}

// Returns a pointer to the member, so that one assignment in Legend serves all the fields; an
// unknown name gives null. Names are case-sensitive.
uint8_t Block::*FieldNamed(const std::string& name) {
    static const std::map<std::string, uint8_t Block::*> fields = {
        {"shape", &Block::Shape},     {"light", &Block::Light},
        {"sound", &Block::Sound},     {"object", &Block::Object},
        {"entity", &Block::Entity},   {"architecture", &Block::Architecture},
        {"baddie", &Block::Baddie},   {"angle", &Block::Angle},
        {"variant", &Block::Variant}, {"plugin", &Block::Plugin},
    };
    const auto found = fields.find(name);
    return found == fields.end() ? nullptr : found->second;
}

struct Parser {
    Level level;
    PictureLegend legend = DefaultLegend();
    int lineNumber = 0;

    // The level is cleared here, before the first line is read, because each command writes
    // straight into it.
    explicit Parser(int capacity) : level(capacity) {
        ClearGrid(level);
        ResetMessages(level);
    }

    [[noreturn]] void Fail(const std::string& message) const {
        throw LevelTextError(lineNumber, message);
    }

    // A word that does not start with a number, or one too large for a long, fails with the same
    // message as a missing one.
    int Number(std::istringstream& words) const {
        long value = 0;
        if (!(words >> value)) Fail("a number is missing");
        return static_cast<int>(value);
    }

    // Skips the blanks in front and keeps those inside the text. With nothing left on the line the
    // result is empty, which is not an error.
    std::string Rest(std::istringstream& words) const {
        std::string rest;
        std::getline(words >> std::ws, rest);
        return rest;
    }

    // Items apply from left to right, starting from a plain block. "like" replaces the whole
    // block, so it has to come first: "legend Q like=P light=2" gives P's block with light 2,
    // while "light=2 like=P" loses the light. An existing entry for the character is overwritten.
    void Legend(std::istringstream& words) {
        std::string symbol;
        if (!(words >> symbol) || symbol.size() != 1) Fail("legend needs one character");
        Block block = MakeBlock(1);
        std::string item;
        while (words >> item) {
            const auto equals = item.find('=');
            if (equals == std::string::npos) Fail("legend item without '=': " + item);
            const std::string key = item.substr(0, equals), value = item.substr(equals + 1);
            if (key == "like") {
                // Only the first character of the value counts. An empty value looks up the null
                // character, which the default legend does not have.
                const auto base = legend.find(value.empty() ? '\0' : value[0]);
                if (base == legend.end()) Fail("unknown legend character " + value);
                block = base->second;
            } else if (auto field = FieldNamed(key)) {
                block.*field = static_cast<uint8_t>(TextToNumber(value));
            } else {
                Fail("unknown legend field " + key);
            }
        }
        legend[symbol[0]] = block;
    }

    void Line(const std::string& line, std::istringstream& input) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        // Reading a word skips leading blanks, so a line of blanks counts as empty and an indented
        // '#' still starts a comment.
        if (command.empty() || command[0] == '#') return;
        if (command == "name") {
            level.LevelName = Rest(words);
        } else if (command == "nextmap") {
            level.NextMap = Rest(words);
        } else if (command == "style") {
            level.Style = static_cast<uint8_t>(Number(words));
        } else if (command == "legend") {
            Legend(words);
        } else if (command == "message") {
            // The numbers are read in separate initialisers because these run in order; as
            // arguments of one call they could be read in any order. Rest then takes what follows
            // the third number.
            const int x = Number(words), y = Number(words), style = Number(words);
            AddMessage(level, x, y, static_cast<uint8_t>(style), Rest(words));
        } else if (command == "target") {
            // The link is stored on the first block and the mark on the second: "target 3 4 10 12"
            // puts 10 and 12 on block (3, 4) and sets IsTarget on block (10, 12).
            const int x = Number(words), y = Number(words);
            const int tx = Number(words), ty = Number(words);
            SetBlockField(level, BlockField::TargetX, tx, x, y);
            SetBlockField(level, BlockField::TargetY, ty, x, y);
            SetBlockField(level, BlockField::IsTarget, 1, tx, ty);
        } else if (command == "picture") {
            const int x = Number(words), y = Number(words);
            Picture(input, x, y);
        } else {
            Fail("unknown command " + command);
        }
    }

    // Takes lines from the level text's own stream, so Line carries on after "end", and counts
    // them to keep later error messages right. "end" must stand alone without blanks around it, or
    // it is taken as a grid row. An empty line is a row too and moves the following ones down.
    // Placement waits for "end", so its errors carry that line's number.
    void Picture(std::istringstream& input, int x, int y) {
        std::vector<std::string> rows;
        std::string row;
        while (std::getline(input, row)) {
            ++lineNumber;
            // Without this, "end" would not match in a text with CR LF line ends, and the carriage
            // return would be looked up in the legend.
            if (!row.empty() && row.back() == '\r') row.pop_back();
            if (row == "end") {
                try {
                    PlacePicture(level, rows, x, y, legend);
                } catch (const std::invalid_argument& error) {
                    Fail(error.what());
                }
                return;
            }
            rows.push_back(row);
        }
        Fail("picture without \"end\"");
    }
};

}  // namespace

// Doors need both their shape and their object: Shape 3 goes with objects 25, 27 and 29, Shape 2
// with 26, 28 and 30. The entries made by With differ from the plain block in a single field.
PictureLegend DefaultLegend() {
    const Block block = MakeBlock(1);
    return {
        {'#', block},
        {'-', MakeBlock(3, 25)},
        {'|', MakeBlock(2, 26)},
        {'g', MakeBlock(3, 27)},
        {'G', MakeBlock(2, 28)},
        {'s', MakeBlock(3, 29)},
        {'S', MakeBlock(2, 30)},
        {'t', MakeBlock(1, 31)},
        {'T', MakeBlock(1, 32)},
        {'B', MakeBlock(1, 33)},
        {'P', With(block, &Block::Entity, 1)},
        {'M', With(block, &Block::Entity, 3)},
        {'X', With(block, &Block::Entity, 16)},
        {'L', With(block, &Block::Light, 2)},
        {'A', With(block, &Block::Sound, 1)},
        {'I', With(block, &Block::Object, 8)},
        {'H', With(block, &Block::Object, 4)},
        {'w', With(block, &Block::Architecture, 7)},
        {'l', With(block, &Block::Architecture, 8)},
        {'m', With(block, &Block::Architecture, 9)},
        {'b', With(block, &Block::Architecture, 10)},
        {'c', With(block, &Block::Architecture, 4)},
        {'x', With(block, &Block::Architecture, 5)},
        {'y', With(block, &Block::Architecture, 6)},
        {'v', With(block, &Block::Architecture, 1)},
        {'e', With(block, &Block::Architecture, 2)},
        {'h', With(block, &Block::Baddie, 1)},
        {'k', With(block, &Block::Baddie, 2)},
    };
}

// Rows may differ in length. Skipped cells keep what the level already holds, so one picture can
// be laid over another. Blocks placed before an error stay in the level.
void PlacePicture(Level& level, const std::vector<std::string>& rows, int column, int row,
                  const PictureLegend& legend) {
    for (std::size_t dy = 0; dy < rows.size(); ++dy) {
        for (std::size_t dx = 0; dx < rows[dy].size(); ++dx) {
            const char symbol = rows[dy][dx];
            if (symbol == ' ' || symbol == '.') continue;
            const auto entry = legend.find(symbol);
            if (entry == legend.end()) {
                throw std::invalid_argument(std::string("no legend for '") + symbol + "'");
            }
            // With the picture at (5, 7), the character at dx 2, dy 1 lands on (7, 8).
            Block* block =
                MutableBlockAt(level, column + static_cast<int>(dx), row + static_cast<int>(dy));
            if (block == nullptr) throw std::invalid_argument("the picture leaves the grid");
            *block = entry->second;
        }
    }
    // Runs once all the blocks are in place, since a shape depends on the neighbours.
    ClassifyWallShapes(level);
}

Level LevelFromText(std::string_view text, int messageCapacity) {
    Parser parser(messageCapacity);
    std::istringstream input{std::string(text)};
    std::string line;
    while (std::getline(input, line)) {
        ++parser.lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        parser.Line(line, input);
    }
    // A member of a local object is not moved implicitly; without std::move the whole level would
    // be copied.
    return std::move(parser.level);
}

}  // namespace tavrok
