/*
 * Walks the page table in order and hands each page's five lines to an InfoBox.
 */
#include "editor/help/QuickHelp.h"

namespace tavrok {

void QuickHelp(Widgets& widgets) {
    for (const HelpPage& page : QuickHelpPages) {
        widgets.InfoBox(page.Title, page.Lines[0], page.Lines[1], page.Lines[2], page.Lines[3],
                        page.Lines[4]);
    }
}

}  // namespace tavrok
