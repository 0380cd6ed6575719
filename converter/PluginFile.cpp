#include "PluginFile.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "MapWriter.h"
#include "core/Text.h"
#include "core/TextReader.h"

namespace tavrok {

namespace {
// Thrown inside the readers below when a number is missing; ends the reading of one pass.
struct StopReading {
    PluginReadFailure Failure;
};

constexpr std::string_view LineEndsAndBlanks = " \t\r\n";

// The plug-in file's reading rules on top of the text reader: a number skips blanks and
// empty lines and ignores the rest of its line, every other item is a whole line, and at the
// end of the file every number reads 0 and every line the empty line.
class PluginReader {
  public:
    explicit PluginReader(std::string_view text) : text_(text), reader_(text) {}

    bool AtEnd() const { return reader_.AtEnd(); }
    std::string Line() { return reader_.ReadLine(); }
    void SkipLines(int count) {
        for (int i = 0; i < count && !AtEnd(); ++i) reader_.ReadLine();
    }

    long Number(std::string_view expected) {
        const std::string_view rest = reader_.Rest();
        const std::size_t first = rest.find_first_not_of(LineEndsAndBlanks);
        const std::size_t at = reader_.Position();
        const std::optional<long> number = reader_.ReadNumber();
        if (first == std::string_view::npos) return 0;  // only the end of the file is left
        if (!number) throw StopReading{{LineAt(at + first), std::string(expected)}};
        return *number;
    }

  private:
    int LineAt(std::size_t offset) const {
        const std::string_view before = text_.substr(0, std::min(offset, text_.size()));
        return static_cast<int>(std::count(before.begin(), before.end(), '\n')) + 1;
    }

    std::string_view text_;
    TextReader reader_;
};

int32_t Corner(long number) {
    return static_cast<int32_t>(std::clamp<long>(number, std::numeric_limits<int32_t>::min(),
                                                 std::numeric_limits<int32_t>::max()));
}

PluginSwitches ReadSwitches(PluginReader& in) {
    for (int line = 1; line <= 4; ++line) in.Line();
    PluginSwitches s;
    const std::pair<bool*, std::string_view> lines[] = {
        {&s.Ceiling, "the ceiling switch"},
        {&s.Walls, "the walls switch"},
        {&s.Floor, "the floor switch"},
        {&s.Doors, "the doors switch"},
        {&s.Lights, "the lights switch"},
        {&s.Sounds, "the sounds switch"},
        {&s.Items, "the items switch"},
        {&s.Monsters, "the monsters switch"},
        {&s.Architecture, "the architecture switch"},
        {&s.Traps, "the traps switch"},
    };
    for (const auto& [field, name] : lines) *field = in.Number(name) != 0;
    return s;
}

PluginBox ReadBox(PluginReader& in) {
    PluginBox box;
    box.X1 = Corner(in.Number("the box corner x1"));
    box.Y1 = Corner(in.Number("the box corner y1"));
    box.Z1 = ParsePluginHeight(in.Line());
    box.X2 = Corner(in.Number("the box corner x2"));
    box.Y2 = Corner(in.Number("the box corner y2"));
    box.Z2 = ParsePluginHeight(in.Line());
    box.Texture = ParsePluginTexture(in.Line());
    return box;
}

// ReadPluginBrush: the kind line, the condition line, then the box or the six faces.
PluginBrush ReadPluginBrush(PluginReader& in) {
    const long kind = in.Number("the kind of a brush record");
    PluginBrush brush;
    brush.Condition = ParsePluginCondition(in.Line());
    if (kind == PluginSixFaceKind) {
        PluginSixFace sixFace;
        for (PluginFace& face : sixFace.Faces) face = ParsePluginFace(in.Line());
        brush.Form = std::move(sixFace);
    } else {
        brush.Form = ReadBox(in);
    }
    return brush;
}

// Records that would begin after the end of the file are not read: they hold nothing, and a
// count far beyond the records present must not make the converter write (or loop) on.
void ReadBrushRecords(PluginReader& in, PluginPass& pass) {
    in.Line();  // the section line
    const long count = in.Number("the number of brush records");
    for (long i = 0; i < count && !in.AtEnd(); ++i) {
        in.Line();  // the record's free line
        pass.Steps.emplace_back(ReadPluginBrush(in));
    }
}

// The entity pass passes over the brush records by counting lines: eight after a box's kind
// line, seven after a six-face one.
void SkipBrushRecords(PluginReader& in) {
    in.Line();
    const long count = in.Number("the number of brush records");
    for (long i = 0; i < count && !in.AtEnd(); ++i) {
        in.Line();
        const long kind = in.Number("the kind of a brush record");
        in.SkipLines(kind == PluginSixFaceKind ? 7 : 8);
    }
}

void ReadEntityRecord(PluginReader& in, PluginPass& pass) {
    in.Number("the first line of an entity record");
    pass.Steps.emplace_back(ParsePluginEntityStart(in.Line()));
    // The keys run to "%ENDKEY"; a record cut short by the end of the file ends there.
    while (!in.AtEnd()) {
        std::string key = in.Line();
        if (key == "%ENDKEY") break;
        if (key == "%BRUSH") {
            pass.Steps.emplace_back(ReadPluginBrush(in));
            continue;
        }
        std::string value = in.Line();
        pass.Steps.emplace_back(ParsePluginKeyValue(std::move(key), std::move(value)));
    }
    pass.Steps.emplace_back(PluginEntityEnd{});
    in.Line();  // the free line after "%ENDKEY"
}

void ReadEntityRecords(PluginReader& in, PluginPass& pass) {
    in.Line();
    const long count = in.Number("the number of entity records");
    in.Line();
    for (long i = 0; i < count && !in.AtEnd(); ++i) ReadEntityRecord(in, pass);
}

template <typename ReadRecords>
PluginPass ReadPass(std::string_view text, ReadRecords readRecords) {
    PluginReader in(text);
    PluginPass pass;
    try {
        pass.Switches = ReadSwitches(in);
        readRecords(in, pass);
    } catch (const StopReading& stop) {
        pass.Failure = stop.Failure;
    }
    return pass;
}
}  // namespace

std::ostream& operator<<(std::ostream& os, const PluginSwitches& s) {
    return os << "PluginSwitches{" << s.Ceiling << s.Walls << s.Floor << s.Doors << s.Lights
              << s.Sounds << s.Items << s.Monsters << s.Architecture << s.Traps << "}";
}

std::ostream& operator<<(std::ostream& os, const PluginBrush& brush) {
    os << "PluginBrush{" << brush.Condition << " ";
    if (const auto* box = std::get_if<PluginBox>(&brush.Form)) {
        os << box->X1 << " " << box->Y1 << " " << box->Z1 << " " << box->X2 << " " << box->Y2 << " "
           << box->Z2 << " " << box->Texture.Name;
    } else {
        os << "six faces";
    }
    return os << "}";
}

std::ostream& operator<<(std::ostream& os, const PluginReadFailure& failure) {
    return os << "line " << failure.Line << ": no number where " << failure.Expected
              << " is expected";
}

PluginTexture ParsePluginTexture(std::string_view text) {
    if (text == "%FLOOR") return {PluginTextureKind::Floor, {}};
    if (text == "%CEILING") return {PluginTextureKind::Ceiling, {}};
    if (text == "%WALLS") return {PluginTextureKind::Walls, {}};
    return {PluginTextureKind::Named, std::string(text)};
}

// "( x y z ) ( x y z ) ( x y z ) texture a b c d e", split at single blanks.
PluginFace ParsePluginFace(std::string_view line) {
    constexpr std::array<int, 9> pointWords{2, 3, 4, 7, 8, 9, 12, 13, 14};
    PluginFace face;
    for (std::size_t i = 0; i < pointWords.size(); ++i)
        face.Points[i] = TextToNumber(GetWord(line, pointWords[i]));
    face.Texture = ParsePluginTexture(GetWord(line, 16).substr(0, PluginFaceTextureLength));
    std::string alignment = GetWord(line, 17);
    for (int word = 18; word <= 21; ++word) {
        alignment += ' ';
        alignment += GetWord(line, word);
    }
    alignment.resize(std::min(alignment.size(), PluginFaceAlignmentLength));
    face.Alignment = ' ';
    face.Alignment += alignment;
    return face;
}

PluginKeyValue ParsePluginKeyValue(std::string key, std::string value) {
    PluginKeyValue pair;
    pair.Key = std::move(key);
    pair.Value = std::move(value);
    if (pair.Key == "origin") {
        pair.Rule = PluginKeyRule::Origin;
        for (int word = 1; word <= 3; ++word)
            pair.Origin[static_cast<std::size_t>(word - 1)] =
                ParsePluginWord(GetWord(pair.Value, word));
        return pair;
    }
    pair.Line = KeyValueLine(pair.Key, pair.Value);
    if (pair.Key == "target" || pair.Key == "targetname" || pair.Key == "killtarget") {
        pair.Rule = PluginKeyRule::Name;
        pair.Line.pop_back();  // the block's column and row go inside the quotes
    }
    return pair;
}

PluginEntityStart ParsePluginEntityStart(std::string classname) {
    std::string lines = "{\r\n" + KeyValueLine("classname", classname);
    return PluginEntityStart{std::move(classname), std::move(lines)};
}

PluginPass ReadPluginBrushPart(std::string_view text) { return ReadPass(text, ReadBrushRecords); }

PluginPass ReadPluginEntityPart(std::string_view text) {
    return ReadPass(text, [](PluginReader& in, PluginPass& pass) {
        SkipBrushRecords(in);
        ReadEntityRecords(in, pass);
    });
}

PluginFile ReadPluginFile(std::string_view text) {
    return PluginFile{ReadPluginBrushPart(text), ReadPluginEntityPart(text)};
}

}  // namespace tavrok
