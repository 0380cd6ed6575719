// LoadLevelFromBytes on any bytes: never outside the grid or the message table, and a level it
// accepts saves to bytes that load back to the same level.
#include <cstdlib>

#include "core/LevelFile.h"

using namespace tavrok;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PluginList plugins;
    plugins.Entries[0] = "TORCH.PLG";
    plugins.Entries[1] = "B.PLG";
    plugins.PluginCount = 2;
    for (int capacity : {EditorMessageSlots, ConverterMessageSlots}) {
        Level level(capacity);
        ClearGrid(level);
        ResetMessages(level);
        const Level before = level;
        const LoadResult result = LoadLevelFromBytes(level, plugins, {data, size});
        if (result != LoadResultLoaded) {
            if (!(level == before)) std::abort();  // a refused file leaves the level alone
            continue;
        }
        if (level.Messages.MessageCount < 1 || level.Messages.MessageCount > capacity + 1)
            std::abort();
        const std::string saved = LevelToBytes(level, plugins);
        Level again(capacity);
        const auto* bytes = reinterpret_cast<const uint8_t*>(saved.data());
        if (LoadLevelFromBytes(again, plugins, {bytes, saved.size()}) != LoadResultLoaded ||
            !(again == level))
            std::abort();
    }
    return 0;
}
