#pragma once
// Writes the text of a Quake .map file: key/value lines, box brushes and face lines, every line
// ended by CR LF as in a DOS text file. All text of the converter goes through it.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "NumberTexts.h"
#include "geometry/MapGeometry.h"

namespace tavrok {

constexpr int32_t BlockUnits = 150;   // side of one block in map units
constexpr int32_t GridOffset = 3800;  // subtracted from every map x and y written

// x offset 0, y offset 0, rotation 0, scales 1.0 and 1.0, with its leading blank.
constexpr std::string_view DefaultAlignment = " 0 0 0 1.0 1.0";

// Map x (or y) of the centre of column (or row) n, already shifted: 150n - 3725.
int32_t BlockCentre(int32_t n);
// The column (or row) whose block holds map x (or y), the inverse of BlockCentre: block n
// covers 150n - 3800 up to, not including, 150n - 3650. Outside 1..50 off the grid.
int32_t BlockAtMapCoordinate(double coordinate);
// "TRG" column "-" row: the name through which buttons, traps and teleporters reach a block.
std::string TargetName(int x, int y);

// "key" "value" as WriteKeyValue writes it, without the line end: the text of a line that is
// written many times as it stands (WriteLine).
std::string KeyValueLine(std::string_view key, std::string_view value);

// A point of a face, in map coordinates (already shifted).
struct MapPoint {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    friend bool operator==(const MapPoint&, const MapPoint&) = default;
};
std::ostream& operator<<(std::ostream& os, const MapPoint& point);

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// A box brush as it was written: block-space corners and the texture name.
struct WrittenBox {
    int32_t x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    std::string texture;
};

// How an origin line ends: some entities carry one blank after the closing quote.
enum class OriginEnd { AtQuote, TrailingBlank };

// Thrown when the stream refuses a write (a full disk); the caller knows which file it was.
class MapWriteError : public std::runtime_error {
  public:
    MapWriteError() : std::runtime_error("the map could not be written") {}
};

// Each call builds its text in the writer's buffer and hands it to the stream in one piece when
// it ends, so that what was written can be read from the stream at once. A Hold gathers the
// text of many calls (a whole map) and hands it on in large pieces instead.
class MapWriter {
  public:
    explicit MapWriter(std::ostream& out);

    // A line of its own: a comment or a blank line between the map's parts.
    void WriteLine(std::string_view text);
    // "{" and "}" around an entity, and around a brush written face by face.
    void BeginEntity();
    void EndEntity();
    void BeginBrush();
    void EndBrush();
    // An entity's "{" line and its classname line as one prepared text (a plug-in's, built once
    // for every block); `classname` is the value that text holds.
    void BeginEntity(std::string_view preparedLines, std::string_view classname);
    // A "key" "value" line prepared once (KeyValueLine of the two).
    void WriteKeyLine(std::string_view preparedLine, std::string_view key, std::string_view value);
    // "key" "value". A double quote inside a key or value would end it early and break the
    // file for the map compiler, so it is written as an apostrophe; control characters (a line
    // end inside a message) are written as blanks.
    void WriteKeyValue(std::string_view key, std::string_view value);
    void WriteKeyValue(std::string_view key, long number);
    // A name made the block's own, door on column 12, row 7 as door-12-7: openLine is the
    // KeyValueLine of the key and name without its closing quote.
    void WriteBlockName(std::string_view openLine, int x, int y);
    void WriteOrigin(int32_t x, int32_t y, int32_t z, OriginEnd end);
    // The classname line, then each pair whose key is not empty; no braces.
    void WriteKeyValues(std::string_view classname, std::initializer_list<KeyValue> pairs = {});

    // One face: three points, the texture and the alignment (which starts with its blank).
    void WriteFaceLine(const MapPoint& a, const MapPoint& b, const MapPoint& c,
                       std::string_view texture, std::string_view alignment);
    // A box brush from block-space corners (low corner first): "{", six faces, "}".
    void WriteBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                       std::string_view texture);
    // The same with an explicit alignment text such as "22 0 0 0.9375 0.9375".
    void WriteAlignedBoxBrush(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2,
                              int32_t z2, std::string_view texture, std::string_view alignment);

    // From now on every box brush is added to `boxes` instead of being written (nullptr: written
    // again). The pieces of a block can so be measured without writing them.
    void RecordBoxes(std::vector<WrittenBox>* boxes) { recorded_ = boxes; }

    // From now on every entity, key and brush written is also added to `geometry` (nullptr:
    // no longer).
    void KeepGeometry(MapGeometry* geometry) { geometry_ = geometry; }

    // While it lives, the writer's text reaches the stream only when the buffer is full or on
    // Release, which hands on the rest and throws MapWriteError when the stream refuses it.
    // Left without Release (an exception on the way), it hands on what was written, as the
    // writer does outside a Hold, and reports nothing.
    class Hold {
      public:
        explicit Hold(MapWriter& writer) : writer_(writer), wasHolding_(writer.holding_) {
            writer_.holding_ = true;
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();
        void Release();

      private:
        MapWriter& writer_;
        bool wasHolding_ = false;
        bool released_ = false;
    };

  private:
    // Room for `size` more characters (and some slack for copies of a fixed width) at the end
    // of the buffer, which is handed on first when it is too full.
    char* Room(std::size_t size);
    void MakeRoom(std::size_t size);  // Room's hand-on and first buffer
    // The text up to `end` was added; handed on unless held.
    void Added(char* end);
    void HandOn();
    char* PutPoint(char* at, const MapPoint& point);
    // What the geometry keeps of each call; only called while it is kept.
    void KeepKey(std::string_view key, std::string value);
    MapEntity& KeptEntity();
    MapBrush& KeptBrush();
    void KeepBox(int64_t x1, int64_t y1, int64_t z1, int64_t x2, int64_t y2, int64_t z2,
                 std::string_view texture);
    void WriteBox(int32_t x1, int32_t y1, int32_t z1, int32_t x2, int32_t y2, int32_t z2,
                  std::string_view texture, std::string_view blank, std::string_view alignment);

    std::ostream& out_;
    NumberTexts numbers_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t used_ = 0;
    bool holding_ = false;
    std::vector<WrittenBox>* recorded_ = nullptr;
    MapGeometry* geometry_ = nullptr;
};

}  // namespace tavrok
