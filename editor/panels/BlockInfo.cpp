/*
 * Turns one block of the level into seven texts and keeps a panel on the screen in step with them.
 * ShowBlockInfo has BlockInfoTexts build all the texts, then compares each with the copy in
 * BlockInfoState and paints the lines that differ. That state stands for what the screen holds, so
 * a text is stored there only once its line has been painted.
 */
#include "editor/panels/BlockInfo.h"

#include <string_view>

#include "core/BlockCodes.h"
#include "core/Text.h"
#include "editor/panels/ItemPanel.h"
#include "editor/panels/ScreenLayout.h"
#include "editor/widgets/Widgets.h"

namespace tavrok {

namespace {

// A value outside the table gives an empty text instead of a read past its end: with five entries,
// 4 gives the last label and 5 gives nothing.
template <std::size_t N>
std::string LabelOf(const std::array<std::string_view, N>& table, int value) {
    return value >= 0 && static_cast<std::size_t>(value) < N
               ? std::string(table[static_cast<std::size_t>(value)])
               : std::string();
}

constexpr std::array<std::string_view, 5> LineLabels{"L:", "S:", "O:", "E:", "A:"};

void SetPanelText(Graphics& graphics, HorizontalJustify horizontal, VerticalJustify vertical) {
    graphics.SetColour(WidgetColour::Text);
    graphics.SetTextSize(0);
    graphics.SetTextJustify(horizontal, vertical);
}

}  // namespace

std::array<std::string, 7> BlockInfoTexts(const Level& level,
                                          const ArchitectureLabels& architectureLabels, int column,
                                          int row) {
    const auto field = [&](BlockField code) { return GetBlockField(level, code, column, row); };
    const uint8_t object = field(BlockField::Object);
    const std::string message = FindMessage(level, column, row);
    const uint8_t targetX = field(BlockField::TargetX);
    const uint8_t targetY = field(BlockField::TargetY);
    // The order here is the line order of the panel: entries 0 to 4 stand beside LineLabels, 5 is
    // BlockInfoMessageLine and 6 is BlockInfoTargetLine. A target counts only when both
    // coordinates are non-zero, so (12,0) reads as "No Target".
    return {
        LabelOf(LightLabels, field(BlockField::Light)),
        LabelOf(SoundLabels, field(BlockField::Sound)),
        IsBlockSpecial(object) ? std::string() : LabelOf(ObjectLabels, object),
        LabelOf(EntityLabels, field(BlockField::Entity)),
        std::string(architectureLabels[field(BlockField::Architecture)]),
        message.empty() ? std::string("No Message") : message,
        targetX != 0 && targetY != 0
            ? "Target: (" + NumberToText(targetX) + "," + NumberToText(targetY) + ")"
            : std::string("No Target"),
    };
}

void ShowBlockInfo(BlockInfoState& panel, Graphics& graphics, const Level& level,
                   const ArchitectureLabels& architectureLabels, int column, int row) {
    using namespace layout;
    const std::array<std::string, 7> texts = BlockInfoTexts(level, architectureLabels, column, row);
    if (!panel.Drawn) {
        SetPanelText(graphics, HorizontalJustify::Centre, VerticalJustify::Centre);
        for (std::size_t line = 0; line < LineLabels.size(); ++line) {
            const ScreenPoint at = BlockInfoLabel(static_cast<int>(line));
            graphics.OutTextXY(at.X, at.Y, LineLabels[line]);
        }
        for (const auto& [line, letter] :
             {std::pair{BlockInfoMessageLine, "M"}, std::pair{BlockInfoTargetLine, "R"}}) {
            const PanelButton button = BlockInfoButton(line);
            DrawBevel(graphics, button.Rect, BevelRaised);
            graphics.SetColour(WidgetColour::Text);
            graphics.OutTextXY(button.Letter.X, button.Letter.Y, letter);
        }
    }
    // The first-time branch leaves the text centred, so the justification is set again before the
    // values.
    SetPanelText(graphics, HorizontalJustify::Left, VerticalJustify::Top);
    for (int line = 0; line < BlockInfoLines; ++line) {
        const std::string& text = texts[static_cast<std::size_t>(line)];
        std::string& shown = panel.Shown[static_cast<std::size_t>(line)];
        // Drawn is tested too because a fresh state holds empty texts: a block without an object
        // label would match at once and its field would never be painted.
        if (panel.Drawn && shown == text) {
            continue;
        }
        DrawValueField(graphics, BlockInfoField(line));
        graphics.SetColour(WidgetColour::Text);
        const ScreenPoint at = BlockInfoText(line);
        DrawFittedText(graphics, at.X, at.Y, FieldTextWidth, text);
        // The uncut text is kept, so a change beyond the visible part still counts as a change.
        shown = text;
    }
    panel.Drawn = true;
}

}  // namespace tavrok
