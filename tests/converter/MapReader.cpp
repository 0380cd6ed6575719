/*
 * Parses the text of a Quake map strictly into entities, brushes and faces, so that tests can
 * examine converter output and fail on malformed text. ReadMap splits the text into lines and
 * hands a shared cursor down to ParseEntity and ParseBrush, each of which consumes its lines up to
 * its closing brace. Syntax errors carry a line number. Geometry is not judged while reading:
 * Brush::ToBox works it out on request and throws if the faces do not form a box.
 */
#include "MapReader.h"

#include <sstream>

namespace tavrok::test {
namespace {

// A cursor over the split lines. Since next is the index of the line to come, after a Take it
// equals the 1-based number of the line just taken, which is what Number reports. Take does not
// check the end, so callers test AtEnd first.
struct Lines {
    std::vector<std::string> lines;
    std::size_t next = 0;
    int Number() const { return static_cast<int>(next); }
    bool AtEnd() const { return next >= lines.size(); }
    const std::string& Take() { return lines[next++]; }
};

Lines SplitLines(const std::string& text) {
    Lines result;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        const std::size_t lf = text.find('\n', start);
        // The first LF must be the one in the first CR LF. In "a\nb\r\n" the LF is at 1 but the
        // pair starts at 3, so the line is refused. A last line with no ending is refused too;
        // empty text simply gives no lines.
        if (end == std::string::npos || lf != end + 1) {
            throw MapSyntaxError(static_cast<int>(result.lines.size()) + 1,
                                 "line does not end with CR LF");
        }
        result.lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return result;
}

// Accepts whole numbers in plain spelling only: 0 and -7 pass, while 12.5, +5, 007 and -05 do not.
// The used count catches trailing characters, as stol would stop at the dot of 12.5 and return 12.
// Values out of range throw inside stol and also give false.
bool ParseNumber(std::istringstream& in, long& value) {
    std::string word;
    if (!(in >> word)) return false;
    std::size_t used = 0;
    try {
        value = std::stol(word, &used);
    } catch (const std::exception&) {
        return false;
    }
    return used == word.size() && word != "+" && word[0] != '+' &&
           !(word.size() > 1 && word[0] == '0') && !(word.size() > 2 && word.rfind("-0", 0) == 0);
}

Face ParseFace(const std::string& line, int number) {
    std::istringstream in(line);
    Face face;
    for (Point3& point : face.points) {
        // Brackets are read as separate words, so they need blanks around them: "( 0 0 64 )" is
        // accepted and "(0 0 64)" is not.
        std::string open, close;
        in >> open;
        if (open != "(" || !ParseNumber(in, point.x) || !ParseNumber(in, point.y) ||
            !ParseNumber(in, point.z) || !(in >> close) || close != ")") {
            throw MapSyntaxError(number, "bad face point in: " + line);
        }
    }
    if (!(in >> face.texture)) throw MapSyntaxError(number, "face without texture");
    // Takes the rest of the line as it stands, including the blank after the texture, which is
    // checked and then removed. The five values are counted but not converted, so tests can
    // compare their exact spelling.
    std::getline(in, face.alignment);
    if (face.alignment.empty() || face.alignment[0] != ' ') {
        throw MapSyntaxError(number, "face without alignment");
    }
    face.alignment.erase(0, 1);
    std::istringstream values(face.alignment);
    int count = 0;
    for (std::string word; values >> word;) ++count;
    if (count != 5) throw MapSyntaxError(number, "alignment needs five values: " + line);
    return face;
}

// "key" "value", optionally followed by one blank.
std::pair<std::string, std::string> ParseKeyValue(const std::string& line, int number) {
    // For "light" "185" the second quote is at q2 = 6, the value starts at q2 + 3 = 9 and its
    // closing quote is at q4 = 12, giving light and 185.
    const std::size_t q1 = 0, q2 = line.find('"', 1);
    if (line.empty() || line[q1] != '"' || q2 == std::string::npos ||
        line.compare(q2, 3, "\" \"") != 0) {
        throw MapSyntaxError(number, "bad key/value line: " + line);
    }
    const std::size_t q4 = line.find('"', q2 + 3);
    if (q4 == std::string::npos) throw MapSyntaxError(number, "unterminated value: " + line);
    // A quote inside the value ends it early and leaves text here, so a value with unescaped inner
    // quotes is refused.
    const std::string tail = line.substr(q4 + 1);
    if (!tail.empty() && tail != " ") throw MapSyntaxError(number, "text after value: " + line);
    return {line.substr(1, q2 - 1), line.substr(q2 + 3, q4 - q2 - 3)};
}

Brush ParseBrush(Lines& in) {
    Brush brush;
    // The caller has already taken the opening brace, so this is the brace's line; an unclosed
    // brush is reported there and not at the end of the text.
    brush.line = in.Number();
    while (true) {
        if (in.AtEnd()) throw MapSyntaxError(brush.line, "brush not closed");
        const std::string& line = in.Take();
        if (line == "}") break;
        brush.faces.push_back(ParseFace(line, in.Number()));
    }
    if (brush.faces.size() != 6) {
        throw MapSyntaxError(
            brush.line, "a box brush needs six faces, has " + std::to_string(brush.faces.size()));
    }
    return brush;
}

Entity ParseEntity(Lines& in) {
    Entity entity;
    entity.line = in.Number();
    while (true) {
        if (in.AtEnd()) throw MapSyntaxError(entity.line, "entity not closed");
        const std::string& line = in.Take();
        if (line == "}") break;
        if (line == "{") {
            entity.brushes.push_back(ParseBrush(in));
        } else {
            // Keys must come before the first brush of an entity; a key after one is an error.
            if (!entity.brushes.empty()) {
                throw MapSyntaxError(in.Number(), "key after the brushes: " + line);
            }
            entity.keys.push_back(ParseKeyValue(line, in.Number()));
            // The raw line is stored at the same index as its parsed pair, so a test can also
            // check details such as a trailing blank.
            entity.keyLines.push_back(line);
        }
    }
    return entity;
}

}  // namespace

// Edges count as inside, so a box contains itself.
bool Box::Contains(const Box& o) const {
    return x1 <= o.x1 && o.x2 <= x2 && y1 <= o.y1 && o.y2 <= y2 && z1 <= o.z1 && o.z2 <= z2;
}

std::ostream& operator<<(std::ostream& os, const Box& b) {
    return os << "(" << b.x1 << " " << b.y1 << " " << b.z1 << ")-(" << b.x2 << " " << b.y2 << " "
              << b.z2 << ")";
}

// Each face's normal is the cross product (a - b) x (c - b), and its sign tells which side of the
// box the face bounds. With a = (1,0,64), b = (0,0,64) and c = (0,1,64) the normal is (0,0,1), so
// 64 goes into slot 5 as the upper z.
Box Brush::ToBox() const {
    std::array<std::optional<long>, 6> bound;  // -x, +x, -y, +y, -z, +z
    for (const Face& face : faces) {
        const Point3 &a = face.points[0], &b = face.points[1], &c = face.points[2];
        const long ux = a.x - b.x, uy = a.y - b.y, uz = a.z - b.z;
        const long vx = c.x - b.x, vy = c.y - b.y, vz = c.z - b.z;
        const long nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        const int nonZero = (nx != 0) + (ny != 0) + (nz != 0);
        // Slanted planes have more than one non-zero component, and three points on one line have
        // none; both are refused.
        if (nonZero != 1) throw std::runtime_error("face plane is not axis aligned");
        const int axis = nx != 0 ? 0 : (ny != 0 ? 1 : 2);
        const long n = axis == 0 ? nx : (axis == 1 ? ny : nz);
        const long value = axis == 0 ? b.x : (axis == 1 ? b.y : b.z);
        auto& slot = bound[static_cast<std::size_t>(axis * 2 + (n > 0 ? 1 : 0))];
        if (slot) throw std::runtime_error("two faces face the same way");
        slot = value;
    }
    // ParseBrush lets only six faces through, and no slot may be filled twice, so all six have a
    // value here. A brush built by hand must keep to the same count.
    Box box{*bound[0], *bound[2], *bound[4], *bound[1], *bound[3], *bound[5]};
    // Inward faces swap the bounds: a top at 64 facing down and a bottom at 0 facing up give z1 =
    // 64 and z2 = 0.
    if (box.x1 >= box.x2 || box.y1 >= box.y2 || box.z1 >= box.z2) {
        std::ostringstream message;
        message << "brush at line " << line << " encloses no volume (inward faces?) " << box;
        throw std::runtime_error(message.str());
    }
    return box;
}

// Quake marks liquid textures with a leading asterisk; one such face is enough.
bool Brush::IsLiquid() const {
    for (const Face& face : faces) {
        if (!face.texture.empty() && face.texture[0] == '*') return true;
    }
    return false;
}

// The first match wins if a key is repeated. A missing key gives nullopt, which differs from a key
// with an empty value.
std::optional<std::string> Entity::Value(const std::string& key) const {
    for (const auto& [k, v] : keys) {
        if (k == key) return v;
    }
    return std::nullopt;
}

// No origin is a normal result, as for the world, but one that does not start with three whole
// numbers throws.
std::optional<Point3> Entity::Origin() const {
    const auto value = Value("origin");
    if (!value) return std::nullopt;
    std::istringstream in(*value);
    Point3 p;
    if (!ParseNumber(in, p.x) || !ParseNumber(in, p.y) || !ParseNumber(in, p.z)) {
        throw std::runtime_error("bad origin " + *value);
    }
    return p;
}

MapFile ReadMap(const std::string& text) {
    Lines in = SplitLines(text);
    MapFile map;
    while (!in.AtEnd()) {
        const std::string& line = in.Take();
        // Blank lines and comments are accepted only between entities; inside one, ParseEntity
        // would take them for bad key lines.
        if (line.empty()) continue;
        if (line.rfind("//", 0) == 0) {
            map.comments.push_back(line);
        } else if (line == "{") {
            map.entities.push_back(ParseEntity(in));
        } else {
            throw MapSyntaxError(in.Number(), "unexpected line: " + line);
        }
    }
    return map;
}

}  // namespace tavrok::test
