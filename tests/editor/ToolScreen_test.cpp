// The build chain's text screen: how output becomes rows, and the rows as drawn in the window.
#include "editor/chain/ToolScreen.h"

#include <gtest/gtest.h>

#include <memory>

#include "ScreenPixels.h"
#include "TestFont.h"
#include "platform/Framebuffer.h"

namespace tavrok::test {
namespace {

struct Screen {
    std::unique_ptr<Framebuffer> framebuffer = std::make_unique<Framebuffer>();
    Graphics graphics{*framebuffer, EditorFont()};
    ToolScreen screen{graphics};
};

TEST(ToolScreen, OutputBecomesRowsAsOnTheTextScreen) {
    struct Case {
        const char* Name;
        std::string Output;
        std::deque<std::string> Rows;
    };
    const std::string long170(170, 'x');
    for (const Case& c : {
             Case{"line ends", "one\ntwo\r\nthree", {"one", "two", "three"}},
             Case{"a carriage return starts the row again", "50%\r100%\n", {"100%", ""}},
             Case{"tabs to the next multiple of 8", "a\tb\t\tc", {"a       b               c"}},
             Case{"long rows go on in the next",
                  long170,
                  {std::string(80, 'x'), std::string(80, 'x'), std::string(10, 'x')}},
             Case{"control bytes dropped, others one cell",
                  "a\x07"
                  "b\xc3\xa9",
                  {"ab??"}},
         }) {
        SCOPED_TRACE(c.Name);
        Screen s;
        // Given in pieces, as a pipe gives it.
        for (std::size_t at = 0; at < c.Output.size(); at += 3)
            s.screen.Write(c.Output.substr(at, 3));
        EXPECT_EQ(s.screen.Rows(), c.Rows);
    }
    Screen s;
    for (int i = 1; i <= 30; ++i) s.screen.Write("line " + std::to_string(i) + "\n");
    ASSERT_EQ(s.screen.Rows().size(), static_cast<std::size_t>(ToolScreen::OutputRows));
    EXPECT_EQ(s.screen.Rows().front(), "line 8") << "the oldest rows scroll away";
    EXPECT_EQ(s.screen.Rows().back(), "");
}

// Light grey cells on black, one character to a cell, under a light grey status line with
// black text: the picture of the cells drawn one by one.
TEST(ToolScreen, DrawsTheCellsInTheTextModesLook) {
    Screen s;
    s.screen.Write("qbsp: 42 brushes\nWi");
    s.screen.SetStatus(" qbsp is running.  ESC stops it.");
    s.screen.Draw();

    Screen reference;
    Graphics& g = reference.graphics;
    g.SetPaletteEntry(255, {42, 42, 42});
    g.SetTextSize(4);
    g.SetTextJustify(HorizontalJustify::Left, VerticalJustify::Top);
    const auto cells = [&](std::string_view text, int y) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] != ' ') g.OutTextXY(static_cast<int>(i) * 8 + 1, y + 2, text.substr(i, 1));
        }
    };
    g.SetColour(255);
    cells("qbsp: 42 brushes", 0);
    cells("Wi", 19);
    g.SetFillStyle(FillStyle::Solid, 255);
    g.Bar(0, 456, 639, 474);
    g.SetColour(0);
    cells(" qbsp is running.  ESC stops it.", 456);
    EXPECT_EQ(FirstDifference(*s.framebuffer, *reference.framebuffer, 0, 0, 639, 479), "");
    EXPECT_EQ(s.framebuffer->Colours[255], (DacColour{42, 42, 42}));

    // Nothing new: nothing drawn.
    const uint64_t generation = s.framebuffer->Generation;
    s.screen.Draw();
    EXPECT_EQ(s.framebuffer->Generation, generation);
}

}  // namespace
}  // namespace tavrok::test
