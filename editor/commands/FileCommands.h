#pragma once
// The level file commands: F2 saves under a name the user confirms or types, CTRL-F2 saves
// to LastFile without asking, F3 opens a level. LastFile always ends in ".lev" after F2 or F3.
#include <string>
#include <string_view>

#include "core/LevelFile.h"
#include "editor/Editor.h"

namespace tavrok {

// SaveLevelAs (F2), QuickSave (CTRL-F2) and OpenLevel (F3).
void SaveLevelAs(Editor& editor);
void QuickSave(Editor& editor);
void OpenLevel(Editor& editor);
void WireFileCommands(Editor& editor);

// The level file a typed name stands for: its directory and name, then ".lev".
std::string LevelFileNameOf(std::string_view typed);

// Remembers whether path is a file that exists but did not load (another version, damaged,
// not readable), so that no save replaces it without asking.
void NoteOpenResult(Editor& editor, const std::string& path, LoadResult result);

// The "Error opening Level" box for a result other than loaded; its first line names the file
// (and, for an I/O error, the reason in words).
void ShowLoadResult(Editor& editor, LoadResult result, const std::string& path);

}  // namespace tavrok
