/*
 * Builds the whole title scene in the constructor, then lays it out, animates it and takes it
 * down. The constructor draws the random choices and adds the layers from back to front;
 * placeScene only positions and scales what exists, so it can run again on each resize. The frame
 * listener feeds clock time to onEnterFrameAt, which moves the bodies, dust and streaks. The layer
 * members are raw pointers to children held by the display list, and Destroy clears them and sets
 * a flag that stops later frames and layouts.
 */
#include "render/MainMenuBG.h"
#include "engine/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <random>
#include <utility>

#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/anim/Juggler.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/filters/ColorMatrixFilter.h"
#include "engine/particles/PDParticleSystem.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "render/HyperSpaceEffect.h"
#include "render/SpaceBackground.h"
#include "render/SpaceParticalsSystem.h"
#include "render/SpotlightFilter.h"
#include "system/Save/SettingsData.h"
#include "system/Save/SettingsSave.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/GameGlobals.h"
#include "base/Platform.h"
#include "base/Rndm.h"

MainMenuBG::MainMenuBG(std::function<double()> unseeded, const std::shared_ptr<PlanetDisplays>& bodies,
                       SpaceParticalsSystem::Hooks field) {
    // The scene's unseeded draws, all made here: the given ones, else a generator of its own.
    std::mt19937_64 own;
    if (!unseeded) own.seed(std::random_device{}());
    // Captures two locals of this constructor by reference, so it may be used only while the
    // constructor runs. The order of draws matters to a caller that supplies fixed ones: nebula
    // first, then the seed, then the streaks.
    std::function<double()> rnd = [&own, &unseeded] {
        return unseeded ? unseeded() : std::uniform_real_distribution<double>(0.0, 1.0)(own);
    };
    const double W = screen::width, H = screen::height;
    bgFilterSpot = std::make_shared<SpotlightFilter>(0.5, 0.5, 0, 0);
    bg = addChild(std::make_shared<engine::Sprite>());
    auto sky = std::make_shared<SpaceBackground>(screen::width, screen::height, 100);
    sky->setBlendMode(engine::BlendMode::Add);
    spaceBg = addChild(sky);

    // Nebula picture.
    const double p = rnd() * 100;
    // Five equal bands of 20: a draw of 0.5 gives p = 50 and picks NebulaBarnards_Loop.
    nebulaName = p < 20 ? "NebulaHorsehead"
                 : p < 40 ? "NebulaPencil"
                 : p < 60 ? "NebulaBarnards_Loop"
                 : p < 80 ? "NebulaCrA"
                          : "NebulaCalifornia";
    std::shared_ptr<engine::TextureAtlas> starsAtlas = GameAtlases::AM ? GameAtlases::AM->getTextureAtlas("Stars") : nullptr;
    std::shared_ptr<engine::Texture> nebTex = starsAtlas ? starsAtlas->getTexture(nebulaName) : nullptr;
    std::shared_ptr<engine::Image> neb;
    if (nebTex) {
        neb = std::make_shared<engine::Image>(nebTex);
        neb->alignPivot();
        // Horsehead is turned by 60 degrees and Barnards_Loop by 180; the last branch leaves only
        // California, turned by -90. The other two stay upright.
        if (nebulaName == "NebulaHorsehead") neb->setRotation(kPi * 60 / 180);
        else if (nebulaName == "NebulaBarnards_Loop") neb->setRotation(kPi);
        else if (nebulaName != "NebulaPencil" && nebulaName != "NebulaCrA") neb->setRotation(-kPi / 2);
        neb->setBlendMode(engine::BlendMode::Add);
    } else {
        engine::Log::errorOnce("title background: no nebula picture '" + nebulaName + "' in the atlas 'Stars'");
        nebulaName.clear();
    }

    // The scene differs on every start.
    Rndm::seed(static_cast<uint32_t>(engine::toInt32(rnd() * 1000000)));
    const PlanetType* starTypes[4] = {PlanetType::StarD_WhiteDwarfDC, PlanetType::StarB_BlueWhite,
                                      PlanetType::StarA_BlueWhite, PlanetType::StarHerbigB};
    const PlanetType* planetTypes[3] = {PlanetType::planetRocky, PlanetType::planetHighMetal, PlanetType::planetIcy};
    // The clamp keeps the index inside the table even if the draw returns its upper bound.
    const PlanetType* starType = starTypes[std::clamp(Rndm::integer(0, 4), 0, 3)];
    const PlanetType* planetType = planetTypes[std::clamp(Rndm::integer(0, 3), 0, 2)];

    engine::Application* app = engine::Application::current();
    // The title's two bodies are dressed at once (their shading is set below):
    // they share the game's atlases, but not its spread display builds.
    auto titleBodies = std::make_shared<PlanetDisplays>();
    if (bodies) {
        titleBodies->atlases = bodies->atlases;
        titleBodies->effects = bodies->effects;
    }
    // Without shared bodies, the displays are still switched on when an application is running
    // properly.
    titleBodies->displayEnabled = (bodies && bodies->displayEnabled) || (app && app->ok());
    // The title's planet is drawn at the medium detail whatever the player chose.
    SettingsData* settings = GameGlobals::save_settings ? &GameGlobals::save_settings->_settings : nullptr;
    // The player's setting is changed only while the planet is constructed and put back before the
    // star is made. Without loaded settings there is nothing to override.
    const double keptDispl = settings ? settings->graphics_planets_displ : 0.5;
    if (settings) settings->graphics_planets_displ = 0.5;
    PlanetNew::shadowTextureName = "PlanetShadowDark";
    PlanetNew::shadowOuterTextureName = "PlanetOuterShadowDark";
    // A static switch that affects bodies built while it is on, so it is turned off again once the
    // star and planet exist.
    PlanetNew::forceClouds = true;
    auto planetObj = std::make_shared<PlanetNew>(planetType, 350, 0, 0, "", 0, 350, titleBodies);
    if (settings) settings->graphics_planets_displ = keptDispl;
    auto starObj = std::make_shared<PlanetNew>(starType, 4000, 0, 0, "", 0, 100, titleBodies);

    static const std::vector<uint32_t> kSky = {0xFF333333, 0xFF000000};
    spaceBg->Draw(static_cast<uint32_t>(Rndm::integer(0, 2147483647)), 400, &kSky, 25, 0.5, true);

    // The dust takes the star's colour, so the star is constructed before this layer although it
    // is added to the scene after it.
    particlesSystem = addChild(std::make_shared<SpaceParticalsSystem>(100, 0.1, 0, 0.3, starObj->bg_color, 1, 1,
                                                                             std::move(field)));
    if (neb) nebula = addChild(neb);
    star = addChild(starObj);
    PlanetNew::forceClouds = false;

    // The mask drops the alpha byte, leaving plain RGB. Nebula, planet shadow, halo and backdrop
    // all take this tint, which ties the scene to the star's light.
    if (nebula) nebula->setColor(starObj->bg_color & 0xFFFFFF);
    // Half of the 100 passed to the star's constructor, so that x and y place its middle; the
    // planet's 175 is likewise half of 350.
    star->setPivotX(50);
    star->setPivotY(50);
    if (star->particals) star->particals->setAlpha(0.7);

    planet = addChild(planetObj);
    planet->setPivotX(175);
    planet->setPivotY(175);

    // placeScene uses the same angle to put the halo on the planet's rim; change both together, or
    // the halo leaves the lit side.
    const double shadeAngle = kPi * -155 / 180;
    planet->setShadeRotation(shadeAngle);
    if (planet->planetInnerShadow) planet->planetInnerShadow->setColor(starObj->bg_color & 0xFFFFFF);
    planet->rotationSpeed = 0.3;
    if (Platform::isPC) {
        auto cm = std::make_shared<engine::ColorMatrixFilter>();
        cm->adjustContrast(0.3);
        planet->setFilter(cm);
    }

    std::shared_ptr<engine::Texture> haloTex;
    if (GameAtlases::VECTOR_SYSTEM_MAP) {
        auto all = GameAtlases::VECTOR_SYSTEM_MAP->getTextures("starHalo");
        if (!all.empty()) haloTex = all.front();
    }
    if (haloTex) {
        auto halo = std::make_shared<engine::Image>(haloTex);
        halo->alignPivot();
        halo->setScaleY(0.5);
        halo->setBlendMode(engine::BlendMode::Add);
        starHalo = addChild(halo);
        starHalo->setColor(starObj->bg_color & 0xFFFFFF);
    } else {
        engine::Log::errorOnce("title background: no 'starHalo' in the system-map atlas");
    }

    bgColor_ = starObj->bg_color & 0xFFFFFF;
    particlesSystem->ChangeSmokeColor(starObj->bg_color);
    bg_color = bg->addChild(std::make_shared<engine::Canvas>());
    bg->setFilter(bgFilterSpot);

    if (app) {
        // The spotlight opens over half a second. Without an application there is no juggler to
        // run the tween, so the other branch sets the same end values at once.
        app->juggler().tween(bgFilterSpot.get(), 0.5,
                             {{"x", 0.3333333333333333}, {"y", 0.3333333333333333}, {"radius", 0.6},
                              {"red", 0.7}, {"green", 0.7}, {"blue", 0.7}});
    } else {
        bgFilterSpot->setX(1.0 / 3);
        bgFilterSpot->setY(1.0 / 3);
        bgFilterSpot->setRadius(0.6);
        bgFilterSpot->setRed(0.7);
        bgFilterSpot->setGreen(0.7);
        bgFilterSpot->setBlue(0.7);
    }

    addEventListener(engine::EventType::ENTER_FRAME, this,
                     [this](engine::Event&) { onEnterFrameAt(engine::Clock::getTimer()); });

    hyperSpace = addChild(std::make_shared<HyperSpaceEffect>(60, W * 0.5, H * 0.5, rnd));
    // Runs after the last layer is added, as it skips layers that are still null and they would
    // stay unplaced until a resize.
    placeScene();
    // A new screen size: the scene is laid out again on it.
    engine::Bus::get().addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) {
        if (!destroyed_) placeScene();
    });
}

void MainMenuBG::placeScene() {
    const double W = screen::width, H = screen::height;
    spaceBg->fitToScreen(screen::width, screen::height);
    if (nebula) {
        // Scale goes back to 1 before measuring, otherwise a second layout would compute its
        // factor from an already scaled size. A picture 500 wide on a screen 1000 wide then gets
        // 1000 / 500 + 0.2 = 2.2 in the last branch. A size of zero is replaced by 1 to avoid
        // dividing by it.
        nebula->setScale(1);
        const double nw = nebula->width() > 0 ? nebula->width() : 1, nh = nebula->height() > 0 ? nebula->height() : 1;
        if (nebulaName == "NebulaHorsehead") {
            nebula->setScale(H / nh);
            nebula->setX(nebula->width() / 2.5);
        } else if (nebulaName == "NebulaCrA") {
            nebula->setScale(W / nw);
            nebula->setX(W * 0.25);
        } else {
            nebula->setScale(W / nw + 0.2);
            nebula->setX(W * 0.5);
        }
        nebula->setY(H / 3);
    }
    if (planet) {
        // The planet sits at 0.7 of both screen sides. On a 1000 by 500 screen that is (700, 350),
        // which puts the star at (525, 233.3), up and to the left.
        planet->setX(W * 3.5 / 5);
        planet->setY(H / 5 + H * 0.5);
    }
    if (star && planet) {
        star->setX(planet->x() - 175);
        star->setY(planet->y() - 116.66666666666667);
    }
    if (starHalo && planet) {
        const double shadeAngle = kPi * -155 / 180;
        // A point on the planet's rim, 175 from its middle: about 158.6 to the left and 74 up.
        starHalo->setX(planet->x() + std::cos(shadeAngle) * 175);
        starHalo->setY(planet->y() + std::sin(shadeAngle) * 175);
    }
    if (bg_color) {
        bg_color->clear();
        bg_color->beginFill(bgColor_, 1);
        bg_color->drawRectangle(0, 0, W, H);
        bg_color->endFill();
    }
    if (hyperSpace) hyperSpace->setCentre(W * 0.5, H * 0.5);
}

// The bus outlives this object and its resize listener captures this, so the listener must go even
// when Destroy was not called.
MainMenuBG::~MainMenuBG() { engine::Bus::get().removeListenersOf(this); }

void MainMenuBG::onEnterFrameAt(double t) {
    if (destroyed_) return;
    const double e = (t - lastTick) / 1000;
    // Updated before the pause check, so the paused time is not added to the first step after the
    // pause.
    lastTick = t;
    if (Platform::PAUSE_GLOBAL) return;
    ++perfomanceCounter;
    perfomanceTimer += e;
    if (perfomanceTimer >= 1) {
        // Frames counted in about a second, held to 10 to 60: 144 frames give 60 and 4 give 10.
        int32_t fps = perfomanceCounter;
        if (fps <= 9) fps = 10;
        if (fps >= 61) fps = 60;
        screen::calc_fps = fps;
        perfomanceCounter = 0;
        perfomanceTimer = 0;
    }
    // A 30 ms frame gives s = 0.01: the planet advances by 0.01 s, the star by 0.02 and the
    // streaks by 0.04.
    const double s = e / 3;
    if (star) star->Update(2 * s);
    if (planet) planet->Update(s);
    if (particlesSystem) particlesSystem->Update(s, 0, 0, 1);
    if (hyperSpace) hyperSpace->Update(4 * s);
}

// Empties the scene once; a second call returns at the flag. The background itself stays in its
// parent, so its owner has to take it out.
void MainMenuBG::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    engine::Bus::get().removeListenersOf(this);
    auto self = weak_from_this().lock();
    if (hyperSpace) hyperSpace->Destroy();
    if (engine::Application* app = engine::Application::current())
        if (bgFilterSpot) app->juggler().removeTweens(bgFilterSpot.get());
    if (star) star->Destroy();
    if (planet) {
        // The contrast filter is set only on PC, hence the check; it is disposed of and detached
        // while the planet still exists.
        if (planet->filter()) {
            planet->filter()->dispose();
            planet->setFilter(nullptr);
        }
        planet->Destroy();
    }
    if (bg_color && bg) bg->removeChild(bg_color, true);
    if (spaceBg) spaceBg->Destroy();
    if (bg) {
        bg->setFilter(nullptr);
        removeChild(bg, true);
    }
    if (particlesSystem) particlesSystem->Destroy();
    if (nebula) removeChild(nebula, true);
    if (starHalo) removeChild(starHalo, true);
    star = nullptr;
    planet = nullptr;
    bg_color = nullptr;
    spaceBg = nullptr;
    bg = nullptr;
    particlesSystem = nullptr;
    nebula = nullptr;
    starHalo = nullptr;
    hyperSpace = nullptr;
    removeEventListener(engine::EventType::ENTER_FRAME, this);
}
