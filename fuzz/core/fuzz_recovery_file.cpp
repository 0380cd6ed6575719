// RecoveryFromBytes on any bytes: never outside what it was given, and a file it accepts writes
// back to a recovery file that reads back to the same level and path (empty for a level of no
// file).
#include <cstdlib>

#include "core/RecoveryFile.h"

using namespace tavrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PluginList plugins;
    plugins.Entries[0] = "TORCH.PLG";
    plugins.PluginCount = 1;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Level blank(EditorMessageSlots);
    const std::optional<Recovery> recovery = RecoveryFromBytes(bytes, plugins, blank);
    if (!recovery) return 0;
    const std::string again = RecoveryToBytes(recovery->LevelPath, recovery->level, plugins);
    const std::optional<Recovery> reread = RecoveryFromBytes(again, plugins, blank);
    if (!reread || reread->LevelPath != recovery->LevelPath || !(reread->level == recovery->level))
        std::abort();
    return 0;
}
