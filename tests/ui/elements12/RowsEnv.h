#pragma once
// Shared set-up of the row tests: small atlases holding the row art under its
// names, a handful of language texts, a fresh save, and a recorder of the
// row events on the bus. Touches are sent straight to a row (or to its check
// box) as the stage would deliver them.
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/input/Touch.h"
#include "support/UiFixture.h"

namespace engine {
class LayoutGroup;
class Texture;
class TextureAtlas;
}

namespace rows12 {

struct Heard {
    std::string name;
    std::any data;
};

class RowsTest : public ui_test::UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One touch of the phase at a global point, targeted at `target`.
    static void touchAt(engine::DisplayObject* target, engine::TouchPhase phase, double x, double y);
    // Began at (x, y0), ended at (x, y1).
    static void press(engine::DisplayObject* target, double y0 = 100, double y1 = 100, double x = 50);
    // Which row skin the group shows ("BG_ActiveMission" ...); "" for none, "?" for another.
    static std::string skinName(engine::LayoutGroup* row);
    static std::shared_ptr<engine::Texture> spriteTexture(const std::string& name);

    std::vector<Heard> heard;
    std::shared_ptr<engine::TextureAtlas> sprites, iface, ships;
};

} // namespace rows12
