#pragma once
// Where the setup program draws on the 80 x 25 text screen, and its texts. Columns and rows
// count from 1; texts written with CenterText are centred on column 40.
#include <cstddef>
#include <string_view>

#include "platform/TextScreen.h"

namespace tavrok::setup {

constexpr int CentreColumn = 40;

// Row 1: the title bar. Rows 2..24: the backdrop of shade characters, 79 to a row.
constexpr int TitleRow = 1;
constexpr int BackdropFirstRow = 2;
constexpr int BackdropLastRow = 24;
constexpr int BackdropWidth = 79;
constexpr std::u32string_view TitleText = U"Tavrok Lame Setup Program";

// The menu box, columns 26..54 and rows 5..15, and its three items.
constexpr TextRect MenuBox{26, 5, 54, 15};
constexpr int MenuInsideWidth = 27;
constexpr int MenuHeadingRow = 6;
constexpr std::u32string_view MenuHeading = U"Tavrok  Directories";
constexpr int ItemColumn = 30;
constexpr int PluginItemRow = 9;
constexpr int QuakeItemRow = 11;
constexpr int BspItemRow = 12;
constexpr std::u32string_view PluginItem = U"1-Plug-ins directory";
constexpr std::u32string_view QuakeItem = U"2-Quake Directory";
constexpr std::u32string_view BspItem = U"3-BSP utils directory";
// Where the cursor waits while the menu reads keys.
constexpr int MenuCursorColumn = 79;
constexpr int MenuCursorRow = 24;

// The directory box, columns 19..61 and rows 19..23: title, current value, input field.
constexpr TextRect AskBox{19, 19, 61, 23};
constexpr int AskInsideWidth = 41;
constexpr int AskTitleRow = 20;
constexpr int AskValueRow = 21;
constexpr int FieldRow = 22;
constexpr int FieldColumn = 22;
constexpr int FieldWidth = 37;  // columns 22..58
// Erasing the box writes shade characters over columns 18..61 of its rows.
constexpr int AskEraseWidth = 44;

constexpr std::u32string_view PluginTitle = U"Enter Plug-Ins Directory";
constexpr std::u32string_view QuakeTitle = U"Enter Quake Directory";
constexpr std::u32string_view BspTitle = U"Enter BSP Utils Directory";

// The PC's box and shade characters (code page 437: 201, 205, 187, 186, 200, 188, 178).
constexpr char32_t BoxTopLeft = U'╔';
constexpr char32_t BoxHorizontal = U'═';
constexpr char32_t BoxTopRight = U'╗';
constexpr char32_t BoxVertical = U'║';
constexpr char32_t BoxBottomLeft = U'╚';
constexpr char32_t BoxBottomRight = U'╝';
constexpr char32_t Shade = U'▓';

// A settings text holds at most this many bytes (Settings' BoundedText).
constexpr std::size_t SettingLength = 255;

}  // namespace tavrok::setup
