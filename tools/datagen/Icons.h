#pragma once
// The tip assistant's icon, FreeTav.IIN while it is switched on and ShutTav.IIN while it is
// off: Pim, a round little helper with two feelers, on a raised panel button.
#include "tools/datagen/TextPicture.h"

namespace tavrok::datagen {

Picture AssistantOnIcon();   // awake: lit face, open eyes, smiling, glowing feelers
Picture AssistantOffIcon();  // asleep: the same figure dimmed, eyes shut, feelers dark

}  // namespace tavrok::datagen
