#pragma once
// The mod switches of the title's mods page, with reserved flags and names.
#include <string>

#include "engine/io/IExternalizable.h"

class ModsData : public engine::IExternalizable {
public:
    bool isStoryOn = false;
    std::string StoryName;
    bool isStarsOn = false;
    std::string StarsName;
    bool isTexturesOn = false;  // texture atlases from the player's textures folder
    std::string reserverName1;
    bool reserverOn2 = false;
    std::string reserverName2;
    bool reserverOn3 = false;
    std::string reserverName3;
    bool reserverOn4 = false;
    std::string reserverName4;
    bool reserverOn5 = false;
    std::string reserverName5;

    void writeExternal(engine::AmfWriter& out) override;
    void readExternal(engine::AmfReader& in) override;
};
