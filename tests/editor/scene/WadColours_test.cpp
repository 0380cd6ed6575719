// Texture colours from WAD2 files: a texture's colour is the mean of its picture in the file's
// palette; a file that is no WAD2 file, holds no palette or has entries outside it gives what
// it can and says why it gave nothing.
#include "editor/scene/WadColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Files.h"
#include "TempDir.h"
#include "editor/scene/SceneColours.h"

namespace tavrok {
namespace {

void PutWord(std::string& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 255));
}

struct Entry {
    std::string name;
    uint8_t type;
    std::string bytes;
};

std::string Wad(const std::vector<Entry>& entries) {
    std::string file = "WAD2";
    PutWord(file, static_cast<uint32_t>(entries.size()));
    PutWord(file, 0);  // the directory's place, set below
    std::vector<uint32_t> offsets;
    for (const Entry& e : entries) {
        offsets.push_back(static_cast<uint32_t>(file.size()));
        file += e.bytes;
    }
    const uint32_t directory = static_cast<uint32_t>(file.size());
    for (int i = 0; i < 4; ++i) file[8 + i] = static_cast<char>(directory >> (8 * i) & 255);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PutWord(file, offsets[i]);
        PutWord(file, static_cast<uint32_t>(entries[i].bytes.size()));
        PutWord(file, static_cast<uint32_t>(entries[i].bytes.size()));
        file.push_back(static_cast<char>(entries[i].type));
        file.append(3, '\0');  // not compressed, padding
        std::string name = entries[i].name;
        name.resize(16, '\0');
        file += name;
    }
    return file;
}

// Colour 1 is pure red, 2 pure blue; every other colour black.
std::string Palette() {
    std::string palette(768, '\0');
    palette[3] = static_cast<char>(240);
    palette[8] = static_cast<char>(120);
    return palette;
}

// A 4 x 2 texture: six pixels of colour 1 and two of colour 2.
std::string Miptex(const std::string& name) {
    std::string m = name;
    m.resize(16, '\0');
    PutWord(m, 4);
    PutWord(m, 2);
    for (uint32_t offset : {40u, 48u, 50u, 51u}) PutWord(m, offset);
    m += std::string("\1\1\1\1\1\1\2\2", 8);
    m += std::string(4, '\0');
    return m;
}

WadColours Read(const std::string& bytes) {
    return WadColoursFromBytes({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

TEST(WadColours, ATextureIsTheMeanOfItsPictureInThePalette) {
    const WadColours colours = Read(Wad({{"CITY4_6", 0x44, Miptex("CITY4_6")},
                                         {"PALETTE", 0x40, Palette()},
                                         {"*WATER0", 0x44, Miptex("*WATER0")}}));
    EXPECT_EQ(colours.Problem, "");
    ASSERT_EQ(colours.ByName.size(), 2u);
    EXPECT_EQ(colours.ByName.at("city4_6"), (Rgb{180, 0, 30}));
    // The view finds it whatever the case of the map's name; other names keep their own colour.
    const TextureColours textures(colours);
    EXPECT_EQ(textures.Of("City4_6"), (Rgb{180, 0, 30}));
    EXPECT_EQ(textures.Of("wood1_1"), SteadyTextureColour("wood1_1"));
}

TEST(WadColours, DamagedFilesGiveWhatTheyHoldAndWhyNot) {
    struct Case {
        std::string bytes;
        std::string problem;
        std::size_t found;
    };
    std::string outside =
        Wad({{"PALETTE", 0x40, Palette()}, {"A", 0x44, Miptex("A")}, {"B", 0x44, Miptex("B")}});
    // The last entry's offset is moved past the end: that texture alone is passed over.
    const std::size_t lastEntry = outside.size() - 32;
    outside[lastEntry + 3] = 0x7F;
    const Case cases[] = {
        {"", "not a WAD2 file", 0},
        {"PACK" + std::string(20, '\0'), "not a WAD2 file", 0},
        {Wad({{"A", 0x44, Miptex("A")}}), "it holds no palette", 0},
        {std::string("WAD2\xff\xff\xff\x0f\x0c\0\0\0", 12), "its directory lies outside the file",
         0},
        {Wad({{"PALETTE", 0x40, Palette().substr(0, 700)}, {"A", 0x44, Miptex("A")}}),
         "it holds no palette", 0},
        {Wad({{"PALETTE", 0x40, Palette()}, {"A", 0x44, Miptex("A").substr(0, 45)}}), "", 0},
        {outside, "", 1},
    };
    for (const Case& c : cases) {
        const WadColours colours = Read(c.bytes);
        EXPECT_EQ(colours.Problem, c.problem);
        EXPECT_EQ(colours.ByName.size(), c.found);
    }
}

TEST(WadColours, AFileThatCannotBeReadSaysWhy) {
    test::TempDir dir;
    EXPECT_EQ(LoadWadColours((dir.Path() / "missing.wad").string()).Problem,
              "No such file or directory");
    EXPECT_EQ(LoadWadColours(dir.Path().string()).Problem, "Is a directory");
    const std::string path = (dir.Path() / "textures.wad").string();
    test::WriteText(path, Wad({{"PALETTE", 0x40, Palette()}, {"A", 0x44, Miptex("A")}}));
    EXPECT_EQ(LoadWadColours(path).ByName.size(), 1u);
}

TEST(SceneColours, SteadyColoursTellLiquidsAndSkyApart) {
    const Rgb water = SteadyTextureColour("*water1"), lava = SteadyTextureColour("*lava1");
    const Rgb slime = SteadyTextureColour("*slime0"), sky = SteadyTextureColour("sky4");
    EXPECT_GT(water.B, water.R);
    EXPECT_GT(lava.R, lava.B);
    EXPECT_GT(slime.G, slime.R);
    EXPECT_GT(sky.B, sky.R);
    EXPECT_EQ(SteadyTextureColour("WBRICK1_5"), SteadyTextureColour("wbrick1_5"));
    EXPECT_NE(SteadyTextureColour("wbrick1_5"), SteadyTextureColour("city4_6"));
}

}  // namespace
}  // namespace tavrok
