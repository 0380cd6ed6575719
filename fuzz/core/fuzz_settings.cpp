// LoadSettingsFromText on any text; the settings it gives save to text that loads back the same.
#include <cstdlib>
#include <string_view>

#include "core/Settings.h"

using namespace tavrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Settings settings;
    LoadSettingsFromText(settings, std::string_view(reinterpret_cast<const char*>(data), size));
    Settings again;
    LoadSettingsFromText(again, SettingsToText(settings));
    if (!(again == settings)) std::abort();
    return 0;
}
