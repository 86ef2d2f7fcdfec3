#pragma once
// The mods record of the settings.
class ModsData {
public:
    bool isTexturesOn = false;  // texture atlases from the player's textures folder
};
