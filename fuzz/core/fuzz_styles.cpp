// LoadStylesFromText on any text: a wrong version ends through FatalErrorSignal; anything else
// gives a table of 1..28 styles that all passed the validation.
#include <cstdlib>
#include <string_view>

#include "core/FatalError.h"
#include "core/Styles.h"

using namespace tavrok;

namespace {
// Goes through all the slots, not just the first StyleCount, so the slots the text left unfilled
// must hold valid styles too.
void CheckValid(const StyleTable& styles) {
    if (styles.StyleCount < 1 || styles.StyleCount > StyleSlots) std::abort();
    for (const Style& style : styles.Slots) {
        for (const auto& group : style.StyleTextures)
            for (const TextureName& texture : group)
                if (texture.size() < 4) std::abort();
        if (style.CeilingHeight < 130 || style.Theme > 6 || style.ButtonTexture.size() < 4 ||
            style.StylePlugin.empty() || style.StyleExtra.empty())
            std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StyleTable styles;
    // The defaults go in before the text is read, so CheckValid sees them wherever the text sets
    // nothing.
    SetStyleDefaults(styles);
    try {
        LoadStylesFromText(styles, std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const FatalErrorSignal& fatal) {
        // Only the version message is an accepted refusal; a fatal error with any other text
        // aborts, and so counts as a finding.
        if (!std::string_view(fatal.Message())
                 .starts_with("Fatal Error: Styles Version Error, was "))
            std::abort();
        return 0;
    }
    CheckValid(styles);
    return 0;
}
