#include "render/MainMenuBG.h"

#include "engine/display/Quad.h"
#include "render/screen.h"

MainMenuBG::MainMenuBG() { addChild(std::make_shared<engine::Quad>(screen::width, screen::height, 0x05070C)); }

void MainMenuBG::Destroy() { removeChildren(0, -1, true); }
