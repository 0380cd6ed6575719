/*
 * Holds the label texts in the order of the block codes, so a code is used directly as an index.
 * Six tables are constants shared by the whole program. The architecture labels are instead copied
 * into each ArchitectureLabels object, because one of them changes while the program runs.
 */
#include "core/Labels.h"

namespace tavrok {

// The position is the code: entry 12 is "Switch", so a label inserted earlier would shift the
// later ones onto wrong codes. An extra label fails to compile, but a missing one leaves an empty
// text at the end.
const std::array<std::string_view, 14> BlockTypeLabels = {
    "No Block",          "Normal Block",     "Door EW",          "Door NS",       "Door EW (Gold)",
    "Door NS (Gold)",    "Door EW (Silver)", "Door NS (Silver)", "Teleporter EW", "Teleporter NS",
    "Short Time Button", "Long Time Button", "Switch",           "End Level"};

const std::array<std::string_view, 25> ObjectLabels = {
    "No objects",  "Health 15HPP",  "Health 25HPP",      "Health 40HPP",      "Health 75HPP",
    "Mega Health", "Ammo Shells",   "Ammo Spikes",       "Ammo Rockets",      "Ammo Cells",
    "Bio Suit",    "Quad Damage",   "Pentagram Protect", "Ring Invisibility", "Armor 100",
    "Armor 150",   "Armor 200",     "Gold Key",          "Silver Key",        "Super Shotgun",
    "Nailgun",     "Super Nailgun", "Grenade Launcher",  "Rocket Launcher",   "Lighting Gun"};

// "Hell Kight" is the label the editor has always shown.
const std::array<std::string_view, 15> EntityLabels = {
    "No Entity", "Player Start",    "DM Start", "Grunt",    "Dog",      "Ogre",       "Knight",
    "Zombie",    "Scragg (Wizard)", "Fiend",    "Shambler", "Enforcer", "Hell Kight", "Vore",
    "Slime"};

const std::array<std::string_view, 14> LightLabels = {"No Light",
                                                      "Normal Low",
                                                      "Normal Med",
                                                      "Normal High",
                                                      "Flicking Low",
                                                      "Flicking High",
                                                      "Strobe (slow)",
                                                      "Stroble (fast)",
                                                      "Candle Effect (no torch)",
                                                      "Candle Effect (torch)",
                                                      "Fluo Light low",
                                                      "Fluo Light high",
                                                      "Spark Fluo",
                                                      "Slow Pulse"};

const std::array<std::string_view, 9> SoundLabels = {
    "No Sound",        "Dripping sound",  "Engine sound",
    "Computer sounds", "Flou buzz sound", "Buzz sound from light",
    "Wind sound",      "Frogs croaking",  "Thunder sound"};

const std::array<std::string_view, 3> BaddieLabels = {"No Baddies", "Splat", "Shooter (from Top)"};

namespace {
// Starting texts only; renaming changes an object's own copy, so a newly made object shows these
// again.
constexpr std::array<std::string_view, ArchitectureLabels::Count> InitialArchitectureLabels = {
    "No Architecture", "Windows (not yet)",  "Explosive Box",         "Style Extra (not Yet)",
    "Column",          "Unpassable Cage NS", "Unpassable Cage EW",    "Water Area",
    "Lava Area",       "Slime Area",         "Ceiling Bars (not yet)"};
}  // namespace

ArchitectureLabels::ArchitectureLabels() {
    for (int code = 0; code < Count; ++code)
        labels_[static_cast<std::size_t>(code)] =
            InitialArchitectureLabels[static_cast<std::size_t>(code)];
}

// Unlike the plain arrays, this checks the code: -1 or 11 gives an empty text. The result is a
// view of text this object holds, so fetch entry 3 again after a rename instead of keeping an old
// view.
std::string_view ArchitectureLabels::operator[](int code) const {
    if (code < 0 || code >= Count) return {};
    return labels_[static_cast<std::size_t>(code)].view();
}

// The one entry that changes after construction; other ArchitectureLabels objects are not
// affected.
void ArchitectureLabels::RenameStyleExtra(std::string_view label) {
    labels_[StyleExtraEntry] = label;
}

}  // namespace tavrok
