/*
 * Fills, reads, writes and reports on the Settings record, which on disk is a header line and five
 * paths told apart by their position alone. LoadSettingsFromText and SettingsToText must therefore
 * list the fields in the same order. A failed load ends in FatalError, while a failed save comes
 * back as a result and an error code that the caller can turn into text with SaveSettingsMessage.
 */
#include "core/Settings.h"

#include <cerrno>
#include <cstdlib>
#include <ostream>

#include "core/FatalError.h"
#include "core/FileError.h"
#include "core/SafeFileWrite.h"
#include "core/TextReader.h"

#ifndef TAVROK_DATA_DIR
// Given without a slash at the end, since SetSettingsDefaults appends "/plug-ins/" to it.
#define TAVROK_DATA_DIR "/usr/local/share/tavrok"
#endif

namespace tavrok {

std::ostream& operator<<(std::ostream& os, const Settings& s) {
    return os << "Settings{WadFile " << s.WadFile << ", BspDir " << s.BspDir << ", QuakeDir "
              << s.QuakeDir << ", PluginDir " << s.PluginDir << ", LastFile " << s.LastFile << "}";
}

// Judges the text of the path alone and never looks at the disk, so a name that passes may still
// not exist.
std::string LastFileProblem(std::string_view path) {
    if (path.empty()) return "no file name";
    if (path.size() > decltype(Settings::LastFile)::Capacity) return "name too long";
    for (const char c : path) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would compare as -61 and be refused as a
        // control character; as unsigned it is 195 and passes.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return "a control character in the name";
    }
    return "";
}

void SetSettingsDefaults(Settings& settings) {
    // getenv gives null when HOME is unset, and a string_view must not be built from null.
    const char* home = std::getenv("HOME");
    SetSettingsDefaults(settings, home ? home : "");
}

// DOS shipped C:\qbsp\quake101.wad, C:\qbsp\, C:\Quake\ and C:\Tavrok\Plug-ins\.
void SetSettingsDefaults(Settings& settings, std::string_view homeDirectory) {
    std::string_view root = homeDirectory;
    while (!root.empty() && root.back() == '/') root.remove_suffix(1);
    // With no home the paths become relative, "./qbsp/", instead of starting at the root as
    // "/qbsp/".
    const std::string home(root.empty() ? std::string_view(".") : root);
    settings.WadFile = home + "/qbsp/quake101.wad";
    settings.BspDir = home + "/qbsp/";
    settings.QuakeDir = home + "/quake/";
    settings.PluginDir = std::string(TAVROK_DATA_DIR) + "/plug-ins/";
    settings.LastFile = "mymap.lev";
}

// Line 1 is the header, whatever it says; a line missing at the end reads as empty.
void LoadSettingsFromText(Settings& settings, std::string_view text) {
    TextReader reader(text);
    reader.ReadLine();
    settings.WadFile = reader.ReadLine();
    settings.BspDir = reader.ReadLine();
    settings.QuakeDir = reader.ReadLine();
    settings.PluginDir = reader.ReadLine();
    settings.LastFile = reader.ReadLine();
}

void LoadSettings(Settings& settings, const std::string& path) {
    FileReadError error = FileReadError::None;
    const std::optional<std::string> text = ReadWholeFile(path, &error);
    // Copied at once, because the string building below may change errno.
    const int code = errno;
    const std::string reason = FileReasonLine(path, code) + " (" + LookedForText(path) + ")";
    if (error == FileReadError::CannotOpen) {
        std::string message(SettingsOpenErrorPrefix);
        message.append(EscapeControlCharacters(path)).append(" !");
        message.append("\n").append(reason);
        FatalError(message.append("\n").append(SettingsCreateHint));
    }
    if (!text) {
        std::string message(SettingsLoadErrorMessage);
        FatalError(message.append("\n").append(reason));
    }
    LoadSettingsFromText(settings, *text);
}

std::string SettingsToText(const Settings& settings) {
    std::string text;
    for (std::string_view line :
         {std::string_view(SettingsHeader), settings.WadFile.view(), settings.BspDir.view(),
          settings.QuakeDir.view(), settings.PluginDir.view(), settings.LastFile.view()})
        text.append(line).append("\r\n");
    return text;
}

SaveSettingsResult SaveSettings(const Settings& settings, const std::string& path, int* error) {
    const SafeWriteResult result = SafeWriteFile(path, SettingsToText(settings));
    if (error) *error = result.Error;
    switch (result.Stage) {
        case SafeWriteStage::Done:
            return SaveSettingsResult::Saved;
        case SafeWriteStage::Write:
            return SaveSettingsResult::WriteFailed;
        // A directory in the file's place stops the save at the Rename stage, so the caller gets
        // CannotCreate with EISDIR in *error.
        case SafeWriteStage::Create:
        case SafeWriteStage::Rename:
            break;
    }
    return SaveSettingsResult::CannotCreate;
}

std::string_view SaveSettingsMessage(SaveSettingsResult result) {
    switch (result) {
        case SaveSettingsResult::Saved:
            break;
        case SaveSettingsResult::CannotCreate:
            return SettingsCreateErrorMessage;
        case SaveSettingsResult::WriteFailed:
            return SettingsWriteErrorMessage;
    }
    return {};
}

}  // namespace tavrok
