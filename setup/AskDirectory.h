#pragma once
// The directory box: shows the title and the current value, reads a new value in its input
// field, and gives it back ending with exactly one "/".
#include <optional>
#include <string>
#include <string_view>

#include "platform/TextScreen.h"
#include "platform/TextTerminal.h"

namespace tavrok::setup {

struct AskContext {
    TextScreen& Screen;
    TextTerminal& Terminal;
    std::string HomeDirectory;  // what a leading "~" stands for; empty: "~" is kept as typed
};

// The new value of the directory, or nullopt when the keys ended before Enter. An empty line
// keeps the current value.
std::optional<std::string> AskDirectory(AskContext& context, std::u32string_view title,
                                        std::string_view current);

// The line typed in the input field (echoed, up to 255 bytes, the visible part following the
// cursor), ended by Enter; nullopt when the keys end first.
std::optional<std::string> ReadFieldLine(TextScreen& screen, TextTerminal& terminal);

// A directory as the settings hold it: one "/" at its end, however many it was typed with;
// an empty value is the current directory, "./". A leading "~" is the home directory.
std::string DirectoryWithOneSeparator(std::string_view value, std::string_view homeDirectory);

// Draws the directory box's frame in brown on red, and erases the box again with the backdrop.
void DrawAskBox(TextScreen& screen);
void EraseAskBox(TextScreen& screen);

}  // namespace tavrok::setup
