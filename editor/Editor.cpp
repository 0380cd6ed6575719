/*
 * Builds the editor and connects level changes to the undo history: levelEdit passes on the level
 * as it stood before a change.
 */
#include "editor/Editor.h"

#include "editor/UnsavedChanges.h"
#include "platform/DataFiles.h"

namespace tavrok {

// 18:12:16 is 65536 seconds and gives 0, so a later time can return a smaller number.
uint16_t SecondsSinceMidnight(const TimeOfDay& time) {
    return static_cast<uint16_t>(time.Hours * 3600 + time.Minutes * 60 + time.Seconds);
}

Editor::Editor(Platform& platformIn, Graphics& graphicsIn)
    : platform(platformIn),
      graphics(graphicsIn),
      widgets(graphicsIn, platformIn),
      findDataFile([](std::string_view name) { return FindDataFile(name); }) {
    levelEdit.SetObserver(
        [this](const Level& before) { history.Begin(before, core.settings.WadFile.view()); });
    levelEdit.SetOpenObserver([this] { MarkLevelOpened(*this); });
}

void Editor::SeedRandom() { random = Random(SecondsSinceMidnight(platform.Now())); }

}  // namespace tavrok
