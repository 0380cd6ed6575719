// The leak point file (T.pts): any text gives at most MaxLeakPoints points, and the leak's
// block, when there is one, lies on the grid.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "editor/chain/LeakPoints.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<tavrok::LeakPoint> points = tavrok::ParseLeakPoints(text);
    if (points.size() > tavrok::MaxLeakPoints) std::abort();
    static tavrok::Level level = [] {
        tavrok::Level room(tavrok::EditorMessageSlots);
        tavrok::ClearGrid(room);
        for (int x = 1; x <= 25; ++x)
            tavrok::SetBlockField(room, tavrok::BlockField::Shape, 16, x, 25);
        return room;
    }();
    if (const auto spot = tavrok::FindLeakSpot(points, level)) {
        if (!tavrok::OnGrid(spot->Column, spot->Row)) std::abort();
    }
    return 0;
}
