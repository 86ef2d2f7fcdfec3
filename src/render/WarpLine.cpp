#include "render/WarpLine.h"

#include "engine/Convert.h"
#include "engine/display/Image.h"
#include "base/GameGlobals.h"
#include "system/Save/SettingsSave.h"

WarpLine::WarpLine(std::shared_ptr<engine::Texture> texture) : SpacePartical(std::move(texture)) {
    // A streak is its small picture stretched a few times over: sampled by the
    // nearest texel its soft edge turns into a stair of flat stripes.
    if (_image) _image->setTextureSmoothing(engine::TextureSmoothing::Bilinear);
}

void WarpLine::Update(double dt) {
    const int32_t ps = GameGlobals::save_settings ? engine::toInt32(GameGlobals::save_settings->_settings.graphics_particles) : 3;
    if (warpIn && ps == 3) {
        setVisible(true);
        SpacePartical::Update(dt);
    } else {
        setVisible(false);
    }
}
