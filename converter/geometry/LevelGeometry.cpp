/*
 * Runs the conversion passes with both text streams feeding a buffer that drops everything, while
 * the writer records entities and brushes into the MapGeometry handed back.
 */
#include "LevelGeometry.h"

#include <ostream>
#include <streambuf>

#include "../Conversion.h"
#include "../GridPasses.h"

namespace tavrok {
namespace {

// Takes every character and keeps none.
class DiscardBuffer : public std::streambuf {
  protected:
    // An eof result would set badbit on the stream; not_eof turns even an eof argument into a
    // success value.
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

MapGeometry BuildMapGeometry(const Level& level, const StyleTable& styles, const Settings& settings,
                             const PluginList& plugins, uint32_t seed) {
    DiscardBuffer discard;
    std::ostream text(&discard);
    std::ostream console(&discard);
    MapGeometry geometry;
    MapWriter writer(text);
    writer.KeepGeometry(&geometry);
    Random random(seed);
    Conversion run(level, styles, settings, plugins, writer, random, console);
    WriteMap(run);
    return geometry;
}

}  // namespace tavrok
