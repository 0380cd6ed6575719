/*
 * Shows one randomly drawn tip in the status bar.
 */
#include "editor/help/Tips.h"

namespace tavrok {

void ShowTip(Widgets& widgets, Random& random) {
    widgets.ShowStatus(TipTexts[static_cast<std::size_t>(random.Next(TipDraws))]);
}

}  // namespace tavrok
