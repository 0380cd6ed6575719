/*
 * Checks the label tables in two ways: each label must fit the maximum length of its table, and
 * sample labels must stand at the index that equals their code. The architecture table is an
 * object of its own, because one of its entries can be renamed at run time.
 */
#include "core/Labels.h"

#include <gtest/gtest.h>

namespace tavrok {
namespace {

// Works for tables that a range-for can walk. The architecture labels are checked by index
// instead.
template <typename Table>
void ExpectAllFit(const Table& table, std::size_t maxLength) {
    for (std::string_view label : table) EXPECT_LE(label.size(), maxLength) << label;
}

TEST(Labels, EveryLabelFitsItsTable) {
    ExpectAllFit(BlockTypeLabels, BlockTypeLabelLength);
    ExpectAllFit(ObjectLabels, ObjectLabelLength);
    ExpectAllFit(EntityLabels, EntityLabelLength);
    ExpectAllFit(LightLabels, LightLabelLength);
    ExpectAllFit(SoundLabels, SoundLabelLength);
    ExpectAllFit(BaddieLabels, BaddieLabelLength);
    ArchitectureLabels architecture;
    for (int code = 0; code < ArchitectureLabels::Count; ++code)
        EXPECT_LE(architecture[code].size(), ArchitectureLabelLength);
}

// The texts are compared exactly, with their unusual spellings, so correcting a label in the table
// fails here. A label inserted or moved shifts the codes after it.
TEST(Labels, TablesAreIndexedByCode) {
    EXPECT_EQ(BlockTypeLabels[0], "No Block");
    EXPECT_EQ(BlockTypeLabels[10], "Short Time Button");
    EXPECT_EQ(BlockTypeLabels[13], "End Level");
    EXPECT_EQ(ObjectLabels[0], "No objects");
    EXPECT_EQ(ObjectLabels[12], "Pentagram Protect");
    EXPECT_EQ(ObjectLabels[24], "Lighting Gun");
    EXPECT_EQ(EntityLabels[8], "Scragg (Wizard)");
    EXPECT_EQ(EntityLabels[12], "Hell Kight");
    EXPECT_EQ(EntityLabels[14], "Slime");
    EXPECT_EQ(LightLabels[7], "Stroble (fast)");
    EXPECT_EQ(LightLabels[8], "Candle Effect (no torch)");
    EXPECT_EQ(LightLabels[13], "Slow Pulse");
    EXPECT_EQ(SoundLabels[4], "Flou buzz sound");
    EXPECT_EQ(SoundLabels[8], "Thunder sound");
    EXPECT_EQ(BaddieLabels[2], "Shooter (from Top)");
    ArchitectureLabels architecture;
    EXPECT_EQ(architecture[0], "No Architecture");
    EXPECT_EQ(architecture[3], "Style Extra (not Yet)");
    EXPECT_EQ(architecture[10], "Ceiling Bars (not yet)");
}

TEST(ArchitectureLabels, OnlyTheStyleExtraEntryIsRenamedAndCut) {
    ArchitectureLabels labels;
    const ArchitectureLabels original;
    labels.RenameStyleExtra("Style as no extra");
    EXPECT_EQ(labels[ArchitectureLabels::StyleExtraEntry], "Style as no extra");
    // A name of 50 characters is cut to 35.
    labels.RenameStyleExtra(std::string(50, 'd'));
    EXPECT_EQ(labels[3], std::string(35, 'd'));
    for (int code = 0; code < ArchitectureLabels::Count; ++code)
        if (code != 3) {
            EXPECT_EQ(labels[code], original[code]);
        }
    // Codes outside 0 to 10 give an empty text instead of reading past the table.
    EXPECT_EQ(labels[-1], "");
    EXPECT_EQ(labels[11], "");
}

}  // namespace
}  // namespace tavrok
