#pragma once
// Skin makers shared by the files that make up the theme: a nine-slice skin,
// a tiled skin and a plain quad.
#include <limits>
#include "engine/Log.h"
#include "engine/app/Application.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/DeviceCapabilities.h"
#include "engine/ui/FocusManager.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/StyleNameFunctionStyleProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Callout.h"
#include "engine/ui/ImageSkin.h"
#include "engine/ui/Slider.h"
#include "engine/ui/ToggleButton.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "engine/ui/Alert.h"
#include "engine/ui/DefaultListItemRenderer.h"
#include "engine/ui/DefaultGroupedListItemRenderer.h"
#include "engine/ui/GroupedList.h"
#include "engine/ui/Header.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/ImageLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/NumericStepper.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/PickerList.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/SpinnerList.h"
#include "engine/ui/TabBar.h"
#include "engine/ui/TextInput.h"

namespace {
// An ImageSkin on a texture with a nine-slice grid and its size hints.
inline std::shared_ptr<engine::ImageSkin> gridSkin(const std::shared_ptr<engine::Texture>& t, const engine::Rectangle& grid, double w, double h) {
    auto s = std::make_shared<engine::ImageSkin>(t);
    // A grid that does not fit the art would tear it apart: stretch its middle instead.
    if (t && (grid.x + grid.width > t->width() || grid.y + grid.height > t->height())) {
        engine::Log::warningOnce("theme: a nine-slice grid is larger than its atlas region; using the region's middle");
        s->setScale9Grid(engine::Rectangle(t->width() * 0.4, t->height() * 0.4, t->width() * 0.2, t->height() * 0.2));
    } else {
        s->setScale9Grid(grid);
    }
    s->minWidth = w;
    s->minHeight = h;
    s->setSkinSize(w, h);
    return s;
}
// An ImageSkin whose texture is tiled, not stretched.
inline std::shared_ptr<engine::ImageSkin> tiledSkin(const std::shared_ptr<engine::Texture>& t, double w, double h) {
    auto s = std::make_shared<engine::ImageSkin>(t);
    s->setTileGrid(engine::Rectangle(0, 0, 0, 0));
    s->minWidth = w;
    s->minHeight = h;
    s->setSkinSize(w, h);
    return s;
}
inline std::shared_ptr<engine::Quad> quad(double w, double h, uint32_t color, double alpha = 1) {
    auto q = std::make_shared<engine::Quad>(w, h, color);
    q->setAlpha(alpha);
    return q;
}
} // namespace
