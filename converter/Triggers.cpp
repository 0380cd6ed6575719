// Triggers shaped like the block's floor slab: block messages and the level exit.
#include "../core/BlockCodes.h"
#include "BlockGeometry.h"
#include "Entities.h"

namespace tavrok {

void WriteMessageTrigger(Conversion& run, int x, int y) {
    const std::string text = FindMessage(run.level, x, y);
    if (text.empty()) return;
    const uint8_t style = FindMessageStyle(run.level, x, y);
    run.map.BeginEntity();
    // Style 3 shows the message once, style 2 repeats with no wait and other styles wait 3
    // seconds. The "3" also written for trigger_once has no effect, as that class sets its own
    // wait.
    run.map.WriteKeyValue("classname", style == 3 ? "trigger_once" : "trigger_multiple");
    run.map.WriteKeyValue("sounds", "4");
    run.map.WriteKeyValue("wait", style == 2 ? "0" : "3");
    run.map.WriteKeyValue("delay", "0");
    run.map.WriteKeyValue("health", "0");
    run.map.WriteKeyValue("message", text);
    // The floor slab is the trigger's volume, so it must be written while the entity is open.
    WriteFloor(run, x, y);
    run.map.EndEntity();
}

void WriteLevelExit(Conversion& run, int x, int y) {
    // The exit leads to the level's NextMap, whichever block holds it.
    if (BlockAt(run.level, x, y).Entity != entity_code::EndOfLevel) return;
    run.map.BeginEntity();
    run.map.WriteKeyValues("trigger_changelevel", {{"map", run.level.NextMap.view()}});
    WriteFloor(run, x, y);
    run.map.EndEntity();
}

}  // namespace tavrok
