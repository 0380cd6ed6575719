#pragma once
// What colour each thing of the 3D view is: a texture its WAD2 colour when the file has it,
// otherwise a steady colour of its own name (liquids, the teleport surface and sky each in
// their own family); point entities by kind.
#include <string_view>

#include "editor/scene/WadColours.h"

namespace tavrok {

class TextureColours {
  public:
    TextureColours() = default;
    explicit TextureColours(WadColours wad) : wad_(std::move(wad)) {}
    Rgb Of(std::string_view texture) const;

  private:
    WadColours wad_;
};

// The colour a texture has without a WAD2 file: the same name gives the same colour in every
// run and on every machine.
Rgb SteadyTextureColour(std::string_view texture);

enum class EntityKind { Monster, Item, Weapon, PlayerStart, Light, None };
// Which kind a classname is; None for entities the view does not show (sounds, triggers'
// targets, the spike shooter).
EntityKind EntityKindOf(std::string_view classname);
Rgb EntityColour(EntityKind kind);

}  // namespace tavrok
