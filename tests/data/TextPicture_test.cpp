/*
 * Checks that a picture written as rows of text becomes a flat array of pixel values, one per
 * character, looked up in a list of inks. The first test pins the order of the pixels through the
 * corners; the second feeds input with one fault at a time and expects std::invalid_argument.
 */
#include "tools/datagen/TextPicture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tavrok::datagen {
namespace {

// Twenty dots, the full width of a row; an ink list used with it must hold '.'.
constexpr std::string_view Blank = "....................";

TEST(TextPicture, RowsTopDownLeftPixelFirst) {
    // The corners differ along each edge, so a picture mirrored or upside down would fail.
    const Picture picture = RenderTextPicture({"a..................b",
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               Blank,
                                               "b..................a"},
                                              {{'.', 0}, {'a', 7}, {'b', 200}});
    EXPECT_EQ(picture[0], 7);
    EXPECT_EQ(picture[19], 200);
    EXPECT_EQ(picture[20], 0);
    // Column 0 of the last row: 19 * 20 + 0 = 380.
    EXPECT_EQ(picture[380], 200);
    EXPECT_EQ(picture[399], 7);
    EXPECT_EQ(PixelAt(picture, 19, 19), 7);
    EXPECT_EQ(PixelAt(picture, 0, 19), 200);
}

TEST(TextPicture, MalformedPicturesAreRefused) {
    const std::initializer_list<Ink> inks{{'.', 0}};
    EXPECT_THROW(RenderTextPicture({Blank, Blank}, inks), std::invalid_argument);
    // Twenty rows, but the last is one character short, so the row count alone can't cause the
    // refusal.
    EXPECT_THROW(
        RenderTextPicture(
            {Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank,
             Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, Blank, "..................."},
            inks),
        std::invalid_argument);
    // Caught by hand because the message matters too: the bad row has index 3 and is reported as
    // row 4, counted from one.
    try {
        RenderTextPicture({Blank, Blank, Blank, "....?...............",
                           Blank, Blank, Blank, Blank,
                           Blank, Blank, Blank, Blank,
                           Blank, Blank, Blank, Blank,
                           Blank, Blank, Blank, Blank},
                          inks);
        // Without this, a call that throws nothing would pass unnoticed.
        FAIL() << "an unknown character was accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "picture row 4: no ink for '?'");
    }
}

}  // namespace
}  // namespace tavrok::datagen
