#include "tools/datagen/Icons.h"

#include "tools/datagen/Palette.h"

namespace tavrok::datagen {
namespace {

// Panel entries, so that the icon sits on the screen like one of the panel buttons.
constexpr Ink BevelLight{'L', 210};
constexpr Ink BevelFace{'.', 211};
constexpr Ink BevelDark{'D', 212};
constexpr Ink Black{'k', 0};

}  // namespace

Picture AssistantOnIcon() {
    // One text row per picture row.
    // clang-format off
    return RenderTextPicture(
        {
            "LLLLLLLLLLLLLLLLLLLD",
            "L....aa......aa....D",
            "L....aa......aa....D",
            "L.....k......k.....D",
            "L......k....k......D",
            "L......kkkkkk......D",
            "L....kkyyyyyykk....D",
            "L...kyhyyyyyyyyk...D",
            "L..kyywkyyyywkyyk..D",
            "L.kyyykkyyyykkyyyk.D",
            "L.kyyykkyyyykkyyyk.D",
            "L.kyppyyyyyyyyppyk.D",
            "L.kyyykyyyyyykyyyk.D",
            "L.kyyyykrrrrkyyyok.D",
            "L..kyyyykkkkyyyok..D",
            "L...kyyyyyyyyook...D",
            "L....kkyyyyookk....D",
            "L......kkkkkk......D",
            "L..................D",
            "LDDDDDDDDDDDDDDDDDDD",
        },
        {BevelLight, BevelFace, BevelDark, Black,
         {'y', 14},                     // yellow face
         {'o', HueRampEntry(0, 0, 3)},  // amber shade
         {'h', 15},                     // shine on the forehead
         {'w', 15},                     // eye highlights
         {'p', 12},                     // pink cheeks
         {'r', 4},                      // mouth
         {'a', 11}});                   // lit feelers
    // clang-format on
}

Picture AssistantOffIcon() {
    // One text row per picture row.
    // clang-format off
    return RenderTextPicture(
        {
            "LLLLLLLLLLLLLLLLLLLD",
            "L....aa......aa.zzzD",
            "L....aa......aa...zD",
            "L.....k......k...z.D",
            "L......k....k...zzzD",
            "L......kkkkkk......D",
            "L....kkyyyyyykk....D",
            "L...kyyyyyyyyyyk...D",
            "L..kyyyyyyyyyyyyk..D",
            "L.kyyykkyyyykkyyyk.D",
            "L.kyyyyyyyyyyyyyyk.D",
            "L.kyyyyyyyyyyyyyyk.D",
            "L.kyyyyyyyyyyyyyyk.D",
            "L.kyyyyykkkkyyyyok.D",
            "L..kyyyyyyyyyyyok..D",
            "L...kyyyyyyyyook...D",
            "L....kkyyyyookk....D",
            "L......kkkkkk......D",
            "L..................D",
            "LDDDDDDDDDDDDDDDDDDD",
        },
        {BevelLight, BevelFace, BevelDark, Black,
         {'y', HueRampEntry(1, 2, 3)},  // dull khaki face
         {'o', HueRampEntry(2, 0, 3)},  // dark brown shade
         {'a', 21},                     // dark feelers
         {'z', 0}});                    // asleep
    // clang-format on
}

}  // namespace tavrok::datagen
