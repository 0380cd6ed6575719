#pragma once
// The map of a level as data: the converter's own passes run as for gridbake, their text thrown
// away and their entities and brushes kept.
#include <cstdint>

#include "../../core/Level.h"
#include "../../core/Plugins.h"
#include "../../core/Settings.h"
#include "../../core/Styles.h"
#include "MapGeometry.h"

namespace tavrok {

// Throws ConversionFailure as gridbake would fail (a plug-in that cannot be read). The seed
// makes the random choices (which of two wall textures), so one seed gives one picture.
MapGeometry BuildMapGeometry(const Level& level, const StyleTable& styles, const Settings& settings,
                             const PluginList& plugins, uint32_t seed);

}  // namespace tavrok
