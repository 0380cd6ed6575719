// The plug-in header readers and the TextReader under them: any text, and a reader that always
// moves on, so no caller can loop.
#include <cstdlib>
#include <string_view>

#include "core/Plugins.h"
#include "core/TextReader.h"

using namespace tavrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ReadPluginVersionFromText(text);
    if (ReadPluginDescriptionFromText(text).size() > TextLineLength) std::abort();
    // Mixed numbers and lines, steered by the first byte, as the plug-in file reader reads.
    TextReader reader(text);
    const unsigned pattern = size ? data[0] : 0;
    for (unsigned step = 0; !reader.AtEnd(); ++step) {
        const std::size_t before = reader.Position();
        if (pattern >> (step % 8) & 1) {
            (void)reader.ReadNumber();
        } else if (reader.ReadLine().size() > TextLineLength) {
            std::abort();
        }
        if (reader.Position() <= before || step > size) std::abort();
    }
    if (reader.ReadNumber() || !reader.ReadLine().empty()) std::abort();
    return 0;
}
