/*
 * Turns Hershey font text into a StrokeFont and attaches bitmap faces for some text sizes.
 * LoadDefaultFont finds the file, LoadHershey reads it, and ParseHershey takes the records
 * strictly in file order: the first becomes the space, the next '!', and so on, whatever glyph
 * number they carry. The vertical metrics are then measured from the parsed letters. A failed step
 * gives nullopt and a reason through the error pointer, so no half-built font gets out.
 */
#include "platform/StrokeFont.h"

#include <algorithm>
#include <cerrno>
#include <initializer_list>
#include <iterator>

#include "core/FileError.h"
#include "core/TextReader.h"
#include "platform/DataFiles.h"

namespace tavrok {

namespace {

// A .jhf record: columns 1-5 the glyph number, 6-8 the number of vertex pairs (the first
// pair being the left and right margins), then the pairs, two characters each, every
// coordinate stored as its character minus 'R'. The pair " R" lifts the pen. Long records
// carry on over following lines (the original distribution wraps them at 72 columns).
class RecordReader {
  public:
    explicit RecordReader(std::string_view text) : text_(text) {}

    // Call this before ReadGlyph: it leaves pos_ at the start of a line that is not blank, which
    // the fixed header columns depend on.
    bool AtEnd() {
        SkipBlankLines();
        return pos_ >= text_.size();
    }

    std::optional<Glyph> ReadGlyph(std::string* error) {
        const std::size_t lineStart = pos_;
        const std::size_t lineEnd = std::min(text_.find('\n', pos_), text_.size());
        if (lineEnd - lineStart < 8) {
            return Fail(error, "record shorter than its header");
        }
        // The glyph number in the first five columns is not read. A count of at least 1 guarantees
        // the margin pair that BuildGlyph takes without a check.
        const std::optional<int> count = ParseCount(text_.substr(lineStart + 5, 3));
        if (!count || *count < 1) {
            return Fail(error, "bad vertex count");
        }
        pos_ = lineStart + 8;
        std::string pairs;
        pairs.reserve(static_cast<std::size_t>(*count) * 2);
        // The count, not the line end, decides where the record stops: a count of 40 gathers 80
        // characters over as many lines as that takes. Spaces are kept, since a pen lift contains
        // one.
        while (pairs.size() < static_cast<std::size_t>(*count) * 2) {
            if (pos_ >= text_.size()) {
                return Fail(error, "record cut short");
            }
            const char c = text_[pos_++];
            if (c == '\n' || c == '\r') {
                continue;  // the record carries on on the next line
            }
            pairs.push_back(c);
        }
        SkipRestOfLine();
        return BuildGlyph(pairs, error);
    }

  private:
    static std::optional<Glyph> Fail(std::string* error, const char* reason) {
        if (error != nullptr) {
            *error = reason;
        }
        return std::nullopt;
    }

    // Takes digits with leading spaces: "  9" gives 9, while "9  " and a blank field are refused.
    // The three columns keep the value at 999 or less, so it cannot overflow.
    static std::optional<int> ParseCount(std::string_view field) {
        int value = 0;
        bool digits = false;
        for (char c : field) {
            if (c == ' ' && !digits) {
                continue;
            }
            if (c < '0' || c > '9') {
                return std::nullopt;
            }
            value = value * 10 + (c - '0');
            digits = true;
        }
        return digits ? std::optional<int>(value) : std::nullopt;
    }

    static std::optional<Glyph> BuildGlyph(const std::string& pairs, std::string* error) {
        // Keeps coordinates within -50 .. 44, since ' ' is 32, '~' is 126 and 'R' is 82. A stray
        // tab fails the record instead of becoming a point.
        for (char c : pairs) {
            if (c < ' ' || c > '~') {
                return Fail(error, "coordinate outside the printable range");
            }
        }
        Glyph glyph;
        // Margins "JZ" give Left 74 - 82 = -8 and Right 90 - 82 = 8, an advance of 16. With a
        // count of 1 the loop below does not run and the glyph has no strokes, as suits a space.
        glyph.Left = pairs[0] - 'R';
        glyph.Right = pairs[1] - 'R';
        GlyphStroke stroke;
        for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
            if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
                if (!stroke.Points.empty()) {
                    glyph.Strokes.push_back(std::move(stroke));
                }
                // A moved-from vector has no promised content, so the stroke is emptied before it
                // takes new points.
                stroke = {};
                continue;
            }
            stroke.Points.emplace_back(pairs[i] - 'R', pairs[i + 1] - 'R');
        }
        // The last stroke need not be followed by a pen lift, so it is stored here.
        if (!stroke.Points.empty()) {
            glyph.Strokes.push_back(std::move(stroke));
        }
        return glyph;
    }

    // Moves past whole blank lines only, so the leading spaces of a header keep their columns.
    // After a blank last line without a newline pos_ is one beyond the text size, hence the >= in
    // AtEnd.
    void SkipBlankLines() {
        while (pos_ < text_.size()) {
            const std::size_t lineEnd = std::min(text_.find('\n', pos_), text_.size());
            const std::string_view line = text_.substr(pos_, lineEnd - pos_);
            if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
                return;
            }
            pos_ = lineEnd + 1;
        }
    }

    void SkipRestOfLine() {
        // A record ends its line; anything after the last pair up to the line end is ignored.
        const std::size_t lineEnd = text_.find('\n', pos_);
        pos_ = lineEnd == std::string_view::npos ? text_.size() : lineEnd + 1;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The smallest and largest y, top first as y grows downwards. A glyph without points gives 0 and
// 0, which makes ParseHershey refuse a font whose 'H' is empty.
std::pair<int, int> VerticalExtent(const Glyph& glyph) {
    int top = 0;
    int bottom = 0;
    bool any = false;
    for (const GlyphStroke& stroke : glyph.Strokes) {
        for (const auto& [x, y] : stroke.Points) {
            top = any ? std::min(top, y) : y;
            bottom = any ? std::max(bottom, y) : y;
            any = true;
        }
    }
    return {top, bottom};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Glyph& glyph) {
    out << "Glyph{" << glyph.Left << ".." << glyph.Right << ",";
    for (const GlyphStroke& stroke : glyph.Strokes) {
        out << " [";
        for (const auto& [x, y] : stroke.Points) {
            out << "(" << x << "," << y << ")";
        }
        out << "]";
    }
    return out << "}";
}

std::ostream& operator<<(std::ostream& out, const FontMetrics& metrics) {
    return out << "FontMetrics{top " << metrics.TopLine << ", cap " << metrics.CapTop << ", base "
               << metrics.Baseline << ", bottom " << metrics.Bottom << "}";
}

std::optional<StrokeFont> StrokeFont::ParseHershey(std::string_view text, std::string* error) {
    RecordReader reader(text);
    StrokeFont font;
    for (int i = 0; i < GlyphCount; ++i) {
        if (reader.AtEnd()) {
            if (error != nullptr) {
                *error = "fewer than 95 glyphs";
            }
            return std::nullopt;
        }
        std::optional<Glyph> glyph = reader.ReadGlyph(error);
        if (!glyph) {
            return std::nullopt;
        }
        font.glyphs_[static_cast<std::size_t>(i)] = std::move(*glyph);
    }
    // Further records (a font may carry a glyph for DEL) are not needed.
    const auto [capTop, baseline] = VerticalExtent(font.GlyphOf('H'));
    // Starting from the baseline keeps Bottom from lying above it, even when none of these letters
    // descends.
    int bottom = baseline;
    for (char c : std::string_view("gjpqy")) {
        bottom = std::max(bottom, VerticalExtent(font.GlyphOf(c)).second);
    }
    // With an 'H' from -12 to 9 the height is 21, and TopLine becomes -12 - 7 = -19.
    const int capHeight = baseline - capTop;
    if (capHeight <= 0) {
        if (error != nullptr) {
            *error = "the capital H has no height";
        }
        return std::nullopt;
    }
    // A third of the cap height of leading above the capitals keeps text written at the top
    // of a field clear of the field's edge.
    font.metrics_ = {capTop - capHeight / 3, capTop, baseline, bottom};
    return font;
}

std::optional<StrokeFont> StrokeFont::LoadHershey(const std::string& path, std::string* error) {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        // The reason comes from errno, so no other library call may come between the failed read
        // and this.
        if (error != nullptr) {
            *error = FileReasonLine(path, errno);
        }
        return std::nullopt;
    }
    std::string reason;
    std::optional<StrokeFont> font = ParseHershey(*text, &reason);
    if (!font && error != nullptr) {
        *error = path + ": " + reason;
    }
    return font;
}

// 'A' (65) gives 33; a character outside 32 .. 126 gives 31, the place of '?'. The result is thus
// a valid index into glyphs_.
std::size_t StrokeFont::GlyphIndex(char c) {
    const int code = static_cast<unsigned char>(c);
    if (code < FirstChar || code >= FirstChar + GlyphCount) {
        return '?' - FirstChar;
    }
    return static_cast<std::size_t>(code - FirstChar);
}

const Glyph& StrokeFont::GlyphOf(char c) const { return glyphs_[GlyphIndex(c)]; }

// The pointer leads into this font, so it must not outlive it. A size out of range and a size
// without a face both give null.
const BitmapFont* StrokeFont::FaceFor(int size) const {
    if (size < 0 || size >= FacedSizes) return nullptr;
    const std::optional<BitmapFont>& face = faces_[static_cast<std::size_t>(size)];
    return face ? &*face : nullptr;
}

void StrokeFont::SetFace(int size, BitmapFont face) {
    if (size >= 0 && size < FacedSizes) faces_[static_cast<std::size_t>(size)] = std::move(face);
}

namespace {

// The font file among the directories, or nullopt (and a reason naming where it was looked for).
std::optional<std::string> FindFontFile(std::string_view name, const std::vector<std::string>& dirs,
                                        std::string* error) {
    std::optional<std::string> path = FindFileIn(name, dirs);
    if (!path && error != nullptr) {
        *error = "font file " + std::string(name) + " not found (" + LookedForTextIn(dirs) + ")";
    }
    return path;
}

// A bitmap face among the data files; nullopt (and a reason) when it is missing or no font.
std::optional<BitmapFont> LoadFace(std::string_view name, std::string* error) {
    const std::optional<std::string> path = FindFontFile(name, DataSearchDirectories(), error);
    if (!path) return std::nullopt;
    const std::optional<std::string> bytes = ReadWholeFile(*path);
    if (!bytes) {
        if (error != nullptr) *error = FileReasonLine(*path, errno);
        return std::nullopt;
    }
    std::string reason;
    std::optional<BitmapFont> face = BitmapFont::FromPcf(
        {reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()}, &reason);
    if (!face && error != nullptr) *error = *path + ": " + reason;
    return face;
}

}  // namespace

std::optional<StrokeFont> LoadDefaultFont(std::string* error) {
    std::vector<std::string> dirs = DataSearchDirectories();
    dirs.emplace_back("/usr/share/hershey-fonts");  // Debian's hershey-fonts-data
    const std::optional<std::string> path = FindFontFile(DefaultFontFile, dirs, error);
    if (!path) return std::nullopt;
    std::optional<StrokeFont> font = StrokeFont::LoadHershey(*path, error);
    if (!font) return std::nullopt;
    struct FaceSizes {
        std::string_view File;
        int From, To;  // the sizes it draws
    };
    // Size 3 is in none of these ranges, so it keeps no face and FaceFor gives null for it.
    for (const FaceSizes& faced : {FaceSizes{NormalFaceFile, 0, 0}, FaceSizes{SmallFaceFile, 1, 2},
                                   FaceSizes{EntryFaceFile, 4, 4}}) {
        // One missing face fails the whole load, although the strokes are already there. Faces are
        // looked for without the Hershey directory added above.
        std::optional<BitmapFont> face = LoadFace(faced.File, error);
        if (!face) return std::nullopt;
        // The face is copied, not moved, because one file can serve several sizes, as for 1 and 2.
        for (int size = faced.From; size <= faced.To; ++size) font->SetFace(size, *face);
    }
    return font;
}

}  // namespace tavrok
