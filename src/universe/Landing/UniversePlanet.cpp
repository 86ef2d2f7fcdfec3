/*
 * Runs one landing from arrival to take-off. Create builds sky, renderer, managers and HUD around
 * a Box2D world and subscribes to frame, key and bus events; key and touch handlers mostly just
 * set flags and timers, which Step reads on the next frame. Step drives the managers, advances the
 * physics, then updates drill, read-outs and effects from the rover's new position. TakeOff writes
 * the rover's state back and asks Universe to end the landing, and Destroy undoes what Create
 * changed in shared state. The physics world and its contact listener are static and are reused by
 * later landings.
 */
#include "universe/Landing/UniversePlanet.h"

#include <box2d/b2_body.h>
#include <box2d/b2_joint.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/Platform.h"
#include "engine/TimedSection.h"
#include "engine/Clock.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/sound/SoundGroup.h"
#include "engine/text/TextField.h"
#include "system/CraftMaterials/CraftMaterial.h"
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/input/KeyboardEvent.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "render/SpaceBackground.h"
#include "base/screen.h"
#include "sound/EffectsSound.h"
#include "sound/SoundLite.h"
#include "system/Events.h"
#include "system/Gradientmaker.h"
#include "base/Rndm.h"
#include "system/Save/Module.h"
#include "system/modules/ModuleSubType.h"
#include "system/Fitting/Modules.h"
#include "data/ButtonNames.h"
#include "data/TextColor.h"
#include "render/MessagePanel.h"
#include "universe/Landing/BackgroundStar.h"
#include "universe/Landing/CarBase.h"
#include "universe/Landing/ContactListener.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetBackgroundManager.h"
#include "universe/Landing/PlanetCarsManager.h"
#include "universe/Landing/PlanetParticlesManager.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetSurfaceManager.h"
#include "universe/Landing/PlanetSurfaceScanner.h"
#include "universe/Landing/PlanetUI.h"
#include "universe/Landing/ProgressBarColored.h"
#include "universe/Managers/ShipsManager.h"
#include "universe/Universe.h"

std::unique_ptr<b2World> UniversePlanet::world_;
// b2World keeps only a raw pointer to its listener, so the listener is static too and stays for as
// long as the world is reused.
std::unique_ptr<ContactListener> UniversePlanet::contactListener;
UniversePlanet* UniversePlanet::_instance = nullptr;

namespace {

constexpr int kBlue = 0, kRed = 1, kGreen = 2;

// The vehicle module fitted to the player's ship, or null when there is no ship, no module set or
// no such module. The ship's module list keeps ownership.
Module* roverModule() {
    Ship* ship = ShipsManager::player_ship.get();
    Modules* modules = ship ? ship->modules.get() : nullptr;
    if (!modules) return nullptr;
    const int32_t i = modules->GetModulesIndexByCategory(&ModuleSubType::PlanetaryVehicle);
    if (i < 0 || i >= static_cast<int32_t>(modules->ModulesBlocks.size())) return nullptr;
    return modules->ModulesBlocks[static_cast<size_t>(i)].get();
}

// The runtime's default number text: at most one decimal here (the figures are cut before).
std::string numberText(double v) {
    // Whole values lose their decimals: 12.0 reads "12", while 3.4 reads "3.4".
    if (v == std::floor(v)) return std::to_string(static_cast<long long>(v));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The HUD's screen: the screen's size now and the safe-area insets of the landing.
PlanetUI::Metrics hudMetrics(const UniversePlanet::Environment& env) {
    PlanetUI::Metrics m;
    m.width = screen::width;
    m.height = screen::height;
    m.top = env.insetTop;
    m.bottom = env.insetBottom;
    m.left = env.insetLeft;
    m.right = env.insetRight;
    return m;
}

} // namespace

UniversePlanet::UniversePlanet() { _instance = this; }

UniversePlanet::~UniversePlanet() {
    // A newer landing may already have registered itself, and its pointer must survive the end of
    // this one.
    if (_instance == this) _instance = nullptr;
}

// Maps a body's gravity onto a playable range. 0.25 becomes 0.5 by the root and then 4.5; 1 gives
// 9; 2 gives 18, squeezed to about 9.9. The squeeze reaches the cap of 13 at about 5.3, and very
// weak gravity is held at 1.
double UniversePlanet::WorldGravity(double g) {
    if (g < 1) g = std::sqrt(g);
    g *= 9;
    if (g > 9) g = (g - 9) / 39 * 4 + 9;
    return std::clamp(g, 1.0, 13.0);
}

std::string UniversePlanet::Text(const std::string& key) const {
    if (env_.dictionary) {
        const auto it = env_.dictionary->find(key);
        if (it != env_.dictionary->end()) return it->second;
    }
    // A key without an entry is shown as it stands, so a gap in the dictionary stays visible on
    // screen instead of leaving an empty message.
    return key;
}

void UniversePlanet::Message(const std::string& key, const std::string& suffix, double seconds, int colour,
                             const std::string& group) {
    // Messages sent before the HUD exists or after it is gone are dropped. The suffix is appended
    // untranslated.
    if (!UI || !UI->messages) return;
    const TextColor& c = colour == kRed ? TextColor::Red : colour == kGreen ? TextColor::Green : TextColor::Blue;
    UI->messages->AddMessage(Text(key) + suffix, seconds, c, group);
}

void UniversePlanet::Create(const PlanetGenInfo& info, Environment env) {
    ORVANDEL_TIMED_SECTION("surface.Create");
    env_ = std::move(env);
    created_ = true;
    art_.landing = env_.landingAtlas;
    art_.vector = env_.vectorAtlas;
    art_.bitmap = env_.bitmapAtlas;
    if (!env_.landscape) {
        // A quarter turn about the origin swings the picture off to the left, and moving it right
        // by the unturned width brings it back. The swaps then let everything built below work in
        // turned dimensions, so this has to come before the sky, the managers and the HUD.
        setX(screen::width);
        setRotation(M_PI / 2);
        std::swap(screen::width, screen::height);
        std::swap(Platform::screenWidth, Platform::screenHeight);
        swapped_ = true;
    }
    planetInfo = info;
    worldScale = 15;
    gravity_world = WorldGravity(info.gravity);
    const b2Vec2 gravity(0, static_cast<float>(gravity_world));
    // The first landing makes the world; later ones find it emptied by Destroy and change only its
    // gravity, with the listener still attached.
    if (world_) {
        world_->SetGravity(gravity);
    } else {
        world_ = std::make_unique<b2World>(gravity);
        world_->SetAllowSleeping(true);
        contactListener = std::make_unique<ContactListener>();
        world_->SetContactListener(contactListener.get());
    }
    MakeBackground(info.StarTypes, info.Halo, info.atmosColor, info.atmosPercent);
    RENDER = std::make_shared<PlanetRender>(world_.get());
    RENDER->art = art_;
    addChild(RENDER);

    // Of the table's row only the picture lists last: all four colours are replaced below by ones
    // made from the body's own surface colour.
    visualSettings = PlanetVisual::GetColors(info.planetType);
    visualSettings.atmosPercent = info.atmosPercent;
    visualSettings.atmosColor = info.atmosColor;
    // Without an atmosphere the level stays at -1. A percent of 0.25 gives 0.35 * 5 = 1.75, cut to
    // 1, and from 0.9 upwards the level is 5.
    if (info.atmosPercent > 0)
        visualSettings.weatherLevel = engine::toInt32(std::min(std::max((info.atmosPercent + 0.1) * 5, 0.0), 5.0));
    // Falls with heat above 500: 500 gives 1, 710 gives 0.5. Between 290 and 500 the quotient
    // exceeds 1 and is capped, and below 290 it is negative and held at 0.
    const double k = std::max(std::min(210 / (info.planetTemperature - 290), 1.0), 0.0);
    visualSettings.backgroundColor = info.surfaceColor;
    // Opaque white as the surface colour counts as no colour for the ground, which then gets a
    // dark brown; the background keeps the white.
    const uint32_t ground = info.surfaceColor != 0xFFFFFFFF ? info.surfaceColor : 0xFF20150C;
    visualSettings.surfaceColor = visualSettings.surfaceLineColor = visualSettings.surfaceRocksColor = ground;
    // A body whose group has no star is lit white.
    const uint32_t star = !info.StarTypes.empty() && info.StarTypes.front() ? info.StarTypes.front()->color : 0xFFFFFFFF;
    // Runs from 0.1 to 0.8. The background gets the whole of it, the outline and rocks half, and
    // the ground a third, so the star affects them in different strengths.
    const double m = 0.7 * k + 0.1;
    visualSettings.backgroundColor = Gradientmaker::MakeMiddleColor(visualSettings.backgroundColor, star, 0, m);
    visualSettings.surfaceColor = Gradientmaker::MakeMiddleColor(visualSettings.surfaceColor, star, 0, m / 3);
    visualSettings.surfaceLineColor = Gradientmaker::MakeMiddleColor(visualSettings.surfaceLineColor, star, 0, m / 2);
    visualSettings.surfaceRocksColor = Gradientmaker::MakeMiddleColor(visualSettings.surfaceRocksColor, star, 0, m / 2);
    visualSettings.surfaceDifficulty = info.surface_difficulty;

    // 15 is the number of pixels to one world unit; Step uses the same factor to turn body
    // positions into pixels, so the two must agree.
    SURFACE_MANAGER = std::make_unique<PlanetSurfaceManager>(RENDER.get(), world_.get(), 15, info.seed,
                                                             info.surface_difficulty, engine::toInt32(info.gravity));
    Ship* ship = ShipsManager::player_ship.get();
    // The ship's colour is given a full alpha byte; without a ship or a colour the rover is white.
    const uint32_t colour = ship && ship->_img_color ? 0xFF000000 | ship->_img_color->color() : 0xFFFFFFFF;
    CAR_MANAGER = std::make_unique<PlanetCarsManager>(RENDER.get(), world_.get(), 15, colour);
    BACKGROUND_MANAGER = std::make_unique<PlanetBackgroundManager>(RENDER.get(), world_.get(), 15);
    PARTICLES_MANAGER = std::make_unique<PlanetParticlesManager>(RENDER.get(), world_.get(), 15);
    RENDER->CAMERA_OBJECT = CAR_MANAGER->carObject;
    // These three calls take their colours, weather level and difficulty from visualSettings, so
    // it has to be complete by now.
    SURFACE_MANAGER->MakeWorld(visualSettings);
    BACKGROUND_MANAGER->CreateBackground(visualSettings, env_.particles);
    PARTICLES_MANAGER->CreateWeather(visualSettings);

    addEventListener(engine::EventType::ENTER_FRAME, this, [this](engine::Event&) { updateWorld(); });
    if (env_.keys) {
        env_.keys->addEventListener(engine::EventType::KEY_DOWN, this, [this](engine::Event& e) {
            if (auto* ke = dynamic_cast<engine::KeyboardEvent*>(&e)) keyPressed(ke->keyCode());
        });
        env_.keys->addEventListener(engine::EventType::KEY_UP, this, [this](engine::Event& e) {
            if (auto* ke = dynamic_cast<engine::KeyboardEvent*>(&e)) keyReleased(ke->keyCode());
        });
    }
    auto& bus = engine::Bus::get();
    // Bus events carry the button name either as std::string or as a C string, and any_cast
    // matches exact types only, so both are tried. Other data gives an empty name.
    const auto name = [](engine::Event& e) {
        const auto* s = std::any_cast<std::string>(&e.data());
        if (s) return *s;
        const auto* c = std::any_cast<const char*>(&e.data());
        return c && *c ? std::string(*c) : std::string();
    };
    bus.addEventListener(Events::BUTTON_END_TOUCH, this, [this, name](engine::Event& e) { OnButtonEndTouch(name(e)); });
    bus.addEventListener(Events::BUTTON_START_TOUCH, this, [this, name](engine::Event& e) { OnButtonStartTouch(name(e)); });
    // An event whose data is not exactly a double is ignored.
    bus.addEventListener(Events::CAR_SMASH, this, [this](engine::Event& e) {
        if (const auto* n = std::any_cast<double>(&e.data())) OnCarSmash(*n);
    });

    UI = std::make_shared<PlanetUI>(hudMetrics(env_), art_);
    addChild(UI);
    if (SoundLite* sound = SoundLite::get()) sound->play_effect(EffectsSound::cargoDrop, 0);
    // The hull works in hundredths of the module's integrity, and TakeOff converts it back.
    // Without a rover module the manager's own starting hull stands.
    if (Module* rover = roverModule()) CAR_MANAGER->hull = rover->integrityPercent() * 100;
    // Later draws of the surface follow the frames (rock kinds, the weather); the galaxy
    // must not depend on them, so the shared generator goes back to this state at take-off.
    rndmSeed_ = Rndm::seed();
    rndmPointer_ = Rndm::pointer();
    // A new screen size: the whole surface lays itself out again.
    bus.addEventListener(engine::EventType::RESIZE, this, [this](engine::Event&) { fitToScreen(); });
    // Announces the landing as a button event with the planet's name after the prefix. It goes out
    // last because this object listens to the same event, and by now its managers and HUD exist.
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                         std::string(ButtonNames::BUTTON_LAND_ON_PLANET_) + info.planetName);
}

void UniversePlanet::fitToScreen() {
    if (destroyed_ || !created_) return;
    // The screen is measured afresh unturned: a turned view turns it again.
    if (swapped_) {
        // The shift needs the unturned width, so it comes before the swap.
        setX(screen::width);
        std::swap(screen::width, screen::height);
        std::swap(Platform::screenWidth, Platform::screenHeight);
    }
    // The parts already built are only moved and resized, so the ground, the rover and the drill
    // carry on through a change of screen.
    const double W = screen::width, H = screen::height;
    PlaceSky(W, H);
    if (RENDER) RENDER->fitToScreen(W, H);
    if (BACKGROUND_MANAGER) BACKGROUND_MANAGER->fitToScreen(W, H);
    if (SURFACE_MANAGER) SURFACE_MANAGER->fitToScreen(W, H);
    if (PARTICLES_MANAGER) PARTICLES_MANAGER->fitToScreen(W, H);
    if (UI) UI->Layout(hudMetrics(env_));
}

void UniversePlanet::MakeBackground(const std::vector<const PlanetType*>& starTypes, const std::vector<uint32_t>& halo,
                                    uint32_t atmosColor, double atmosPercent) {
    const double W = screen::width, H = screen::height;
    backgroundSprite = std::make_shared<engine::Sprite>();
    addChild(backgroundSprite);
    bg_color = std::make_shared<engine::Canvas>();
    backgroundSprite->addChild(bg_color);
    // A tenth of the shorter side: 72 on a screen of 1280 by 720. The starfield is made with this
    // border, and PlaceSky pulls it back by half of it.
    const int32_t b = engine::toInt32(std::min(W, H) * 0.1);
    if (!background) {
        skyBorder_ = b;
        background = std::make_shared<SpaceBackground>(engine::toInt32(W), engine::toInt32(H), b);
        background->Draw(bg_seed, 300, nullptr, 0, 0, true);
        backgroundSprite->addChild(background);
    }
    backgroundAtmosSprite = art_.Image("planetAtmos");
    if (backgroundAtmosSprite) {
        // The root makes thin air show more: 0.25 gives an alpha of 0.5. A negative percent is
        // held at 0 first, since its root would not be a number.
        backgroundAtmosSprite->setAlpha(std::sqrt(std::max(atmosPercent, 0.0)));
        backgroundAtmosSprite->setColor(atmosColor & 0xFFFFFF);
        backgroundSprite->addChild(backgroundAtmosSprite);
    }
    backgroundStars.clear();
    // Drawn once and kept, so a later PlaceSky puts the row of stars at the same fraction of the
    // new width.
    starsFrom_ = Rndm::Float(0, 1);
    for (size_t i = 0; i < starTypes.size(); ++i) {
        const PlanetType* T = starTypes[i];
        if (!T) continue;
        // Halo colours run parallel to the star types; a list that is too short counts as 0. A
        // black hole with a halo of 0 keeps the common kind.
        const uint32_t h = i < halo.size() ? halo[i] : 0;
        int32_t kind = BackgroundStar::starTypeCommon;
        if (T == PlanetType::StarN_Magnetar || T == PlanetType::StarN_PulsarMillisecond) kind = BackgroundStar::starTypeMagnetar;
        else if (T == PlanetType::StarN_RadioPulsar || T == PlanetType::StarN_Burster || T == PlanetType::StarN_XRay)
            kind = BackgroundStar::starTypePulsar;
        else if (T == PlanetType::StarN_Quark) kind = BackgroundStar::starTypeQuark;
        else if (T == PlanetType::BlackHole && h != 0) kind = BackgroundStar::starTypeBlackHole;
        auto star = std::make_shared<BackgroundStar>(kind, art_);
        // Apparent size shrinks with distance: at a distance of 4, a sizeTo of 2 gives 50.
        // Distances below 1 count as 1, which also avoids dividing by zero.
        double s = 100.0 / std::max(planetInfo.planetDist, 1) * T->sizeTo;
        if (T == PlanetType::BlackHole) s *= 1.5;
        const double w = star->width(), hgt = star->height();
        star->setPivotX(w / 2);
        star->setPivotY(hgt / 2);
        // Pictures are only ever shrunk to the wanted size. One without a width keeps its scale,
        // as there is nothing to divide by.
        if (w > 0) star->setScale(std::min(s / w, 1.0));
        backgroundSprite->addChild(star);
        star->SetColor(T->color);
        // A black hole takes its halo's colour in place of its type's.
        if (T == PlanetType::BlackHole) star->SetColor(h);
        if (!backgroundStars.empty()) backgroundSprite->swapChildren(star.get(), backgroundStars.back().get());
        backgroundStars.push_back(star);
    }
    PlaceSky(W, H);
}

// Used both by MakeBackground and on each resize, so it places everything from scratch and
// accumulates nothing from the previous layout.
void UniversePlanet::PlaceSky(double W, double H) {
    const int32_t b = engine::toInt32(std::min(W, H) * 0.1);
    if (bg_color) {
        bg_color->clear();
        bg_color->beginFill(0x000000, 1);
        bg_color->drawRectangle(0, 0, W, H);
        bg_color->endFill();
    }
    // The starfield painted once for the landing's screen, stretched to cover another.
    if (background) {
        background->fitToScreen(engine::toInt32(W), engine::toInt32(H));
        // The border was stretched along with the picture, so the offset is scaled too: a border
        // of 72 at scale 1.5 gives -54.
        const double s = background->scaleX();
        background->setPosition(-skyBorder_ * s / 2, -skyBorder_ * s / 2);
    }
    if (backgroundAtmosSprite) {
        // The measured size includes the current scale, so the scale goes back to 1 before width
        // and height are read. The picture then reaches half of b past each edge.
        backgroundAtmosSprite->setScale(1);
        backgroundAtmosSprite->setScaleX((W + b) / backgroundAtmosSprite->width());
        backgroundAtmosSprite->setScaleY((H + b) / backgroundAtmosSprite->height());
        backgroundAtmosSprite->setPosition(-b / 2.0, -b / 2.0);
    }
    // A row a quarter of the way down, from a point in the right two thirds,
    // each star overlapping the one before by a third of its width.
    double X = engine::toInt32(W / 3 + (2 * W / 3) * starsFrom_);
    for (const std::shared_ptr<BackgroundStar>& star : backgroundStars) {
        star->setX(X);
        star->setY(H * 0.25);
        X += engine::toInt32(star->width() / 1.5);
    }
}

void UniversePlanet::updateWorld() {
    ORVANDEL_TIMED_SECTION("surface frame");
    const double t = engine::Clock::getTimer();
    // Zero marks the first frame, which gets a step of 0 instead of all the time since the clock
    // began.
    if (lastTick == 0) lastTick = t;
    // Milliseconds become seconds, capped at 0.1: after a stall of 250 ms the surface advances by
    // 0.1 s only, which keeps the physics step small.
    const double dt = std::min((t - lastTick) / 1000, 0.1);
    lastTick = t;
    Step(dt);
}

// One frame of the landing. Input goes to the managers first, then the world steps, and only then
// is the rover's position read, so the drill, the read-outs and the effects all work from where
// the physics has just put it.
void UniversePlanet::Step(double dt) {
    if (destroyed_ || !created_ || !CAR_MANAGER) return;
    // The test passes on the one frame that crosses three seconds, for instance from 2.95 with a
    // step of 0.1, so the message appears once per hold. At -1 the button is not held and the
    // count stands still.
    if (departTime < 3 && departTime + dt > 3) Message("PlanetReadyDepart", "", 4, kGreen, "departOk");
    if (departTime >= 0) departTime += dt;
    // Lifts the shake to a floor of 0.5 while the engines are on, without lowering the stronger
    // shake of a collision.
    if (KEY_UP && PlanetRender::SHAKE < 0.5) PlanetRender::SHAKE = 0.5;
    CAR_MANAGER->up = KEY_UP;
    CAR_MANAGER->left = KEY_LEFT;
    CAR_MANAGER->right = KEY_RIGHT;
    CAR_MANAGER->Update(dt, 15);
    SURFACE_MANAGER->Update(dt, 15);
    BACKGROUND_MANAGER->Update(dt, 15);
    PARTICLES_MANAGER->Update(dt, 15);
    RENDER->Update(dt);
    // Six velocity and two position iterations per step.
    world_->Step(static_cast<float>(dt), 6, 2);
    // What follows needs the rover body's position, so without a body the frame ends here.
    if (!CAR_MANAGER->car) return;
    const b2Vec2 c = CAR_MANAGER->car->GetWorldCenter();
    const double posX = c.x * 15.0, posY = c.y * 15.0;
    DrillStep(dt, posX, posY);
    // The weather is given the rover's sideways travel during this frame, so posX_prev may be
    // updated only after this call.
    PARTICLES_MANAGER->UpdateWeather(dt, posX - posX_prev);
    scannerUpdateCounter += dt;
    if (scannerUpdateCounter > 0.3) {
        if (UI && UI->Scanner) UI->Scanner->SetData(SURFACE_MANAGER->ResourcesCurrent);
        // Carries the excess over, so 0.35 leaves 0.05 and the refreshes keep their average pace.
        scannerUpdateCounter = std::fmod(scannerUpdateCounter, 0.3);
        // Ten pixels count as one metre, less an offset of 10 pixels: ground at 500 and the rover
        // at 440 give 5, and at 455.5 give 3.4. Readings below 2 show as 0, and flyHeight gets the
        // same figure.
        double alt = std::abs(std::floor(SURFACE_MANAGER->currHeight - posY - 10)) / 10;
        if (alt < 2) alt = 0;
        altitudeText = numberText(alt) + "m ALT";
        // Cut, not rounded, to two decimals: 1.378 shows as 1.37.
        gravityText = numberText(std::floor(planetInfo.gravity * 100) / 100) + "G";
        if (UI && UI->Scanner) {
            UI->Scanner->text2->setText(altitudeText);
            UI->Scanner->textUpRight->setText(gravityText);
        }
        CAR_MANAGER->flyHeight = alt;
    }
    speedUpdateCounter += dt;
    if (speedUpdateCounter > 1) {
        // Sideways travel only: 90 pixels in 1.05 seconds give 85.7 a second, halved and cut to
        // 42, which is enough to shake the view. The sum divides by the time really elapsed, so
        // the counter can restart from 0.
        const double speed = std::floor(std::abs(posX - posX_prevSpeedCounter) / speedUpdateCounter * 0.5);
        if (speed > 40 && PlanetRender::SHAKE < 0.5) PlanetRender::SHAKE = 0.5;
        speedText = numberText(speed) + " kM/h";
        if (UI && UI->Scanner) UI->Scanner->text->setText(speedText);
        posX_prevSpeedCounter = posX;
        speedUpdateCounter = 0;
    }
    posX_prev = posX;
    if (backgroundSprite) backgroundSprite->setPosition(0, 0);
    if (UI) {
        const PlanetCarsManager& car = *CAR_MANAGER;
        // The label is cut to a whole percent while the bar gets the exact fraction, so the bar
        // can stand slightly past the figure shown.
        UI->progressFuel->SetValue(Text("HUD_Fuel") + " " + std::to_string(engine::toInt32(std::floor(car.fuel / car.fuel_max * 100))) + "%",
                                   car.fuel / car.fuel_max);
        UI->progressHull->SetValue(Text("HUD_Hull") + " " + std::to_string(engine::toInt32(std::floor(car.hull / car.hull_max * 100))) + "%",
                                   car.hull / car.hull_max);
    }
    FrameEffects(posX, posY);
    world_->ClearForces();
    if (UI && UI->messages) UI->messages->Update(dt);
}

// Volumes and particle puffs that follow the rover's state. The intervals are counted in frames
// and compared with a share of the frame rate, which keeps them roughly constant in time.
void UniversePlanet::FrameEffects(double posX, double posY) {
    SoundLite* sound = SoundLite::get();
    PlanetCarsManager& car = *CAR_MANAGER;
    if (sound && sound->engineGroup) sound->engineGroup->setVolume(car.enginesPowerPercent);
    // At least 1, so the thresholds below stay above zero even before a frame rate has been
    // measured.
    const double fps = std::max(screen::calc_fps, 1);
    double* contacts[3] = {&ContactListener::wheel1Contact, &ContactListener::wheel2Contact, &ContactListener::wheel3Contact};
    int32_t* counters[3] = {&updateCounter1Dirt, &updateCounter2Dirt, &updateCounter3Dirt};
    // The three counters advance together while the motor turns, even for a wheel in the air, so a
    // wheel that touches down can throw dirt at once.
    if (std::abs(car.motorSpeed) > 1 && env_.particles >= 2) {
        for (int n = 0; n < 3; ++n) ++*counters[n];
        for (int n = 0; n < 3; ++n) {
            // At 60 frames a second a wheel throws dirt on every seventh frame at most. Each puff
            // halves the contact, so a value of 1 that nothing renews lasts four puffs: 1, 0.5,
            // 0.25 and 0.125.
            if (*contacts[n] > 0.1 && *counters[n] > fps / 10) {
                *counters[n] = 0;
                CreateDirt(n);
                *contacts[n] /= 2;
            }
        }
    }
    if (++soundLoopUpdateCounter > fps * 0.25) {
        soundLoopUpdateCounter = 0;
        const bool touching = *contacts[0] > 0.1 || *contacts[1] > 0.1 || *contacts[2] > 0.1;
        // At half the top speed with a wheel on the ground this is 0.6, played at 1.2. In the air
        // or with the motor idle it is 0, which silences the loop.
        const double v = std::abs(car.motorSpeed) > 1 && touching ? std::abs(car.motorSpeed) / car.maxSpeed * 0.8 + 0.2 : 0;
        if (sound) sound->PlayLoopWithVolume(EffectsSound::PlanetGroundDriving2, 2 * v);
    }
    // The counter comes last in the condition, so it advances only while the hull is below half
    // and particles are on. At 60 frames a second the smoke comes on every thirteenth frame.
    if (car.hull < car.hull_max / 2 && env_.particles > 0 && ++updateCounterCarSmoke > fps / 5) {
        updateCounterCarSmoke = 0;
        // Drawn into separate variables because C++ leaves the order in which call arguments are
        // evaluated open.
        const double r1 = engine::Random::next(), r2 = engine::Random::next(), r3 = engine::Random::next();
        PARTICLES_MANAGER->AddDirt(posX - 10 + 10 * r1, posY - 4, 25 * r2 - 25, -5 * r3 - 5, 0xFFB3B3B3, 1);
    }
    // Exhaust needs lift, hull and fuel together, and a higher particle setting than the damage
    // smoke.
    if (car.up && car.hull > 0 && car.fuel > 0 && env_.particles > 1 && ++updateCounterEngineSmoke > fps / 15) {
        updateCounterEngineSmoke = 0;
        PARTICLES_MANAGER->AddDirt(posX, posY + 15, 0, 30, 0xFF9DE0FF, 0.4);
    }
}

// Codes 37, 38 and 39 are the left, up and right arrows. The touch buttons set the same flags, so
// releasing either one ends the movement, even if the other is still held.
void UniversePlanet::keyPressed(uint32_t keyCode) {
    if (keyCode == 37) KEY_LEFT = true;
    else if (keyCode == 39) KEY_RIGHT = true;
    else if (keyCode == 38) KEY_UP = true;
}

void UniversePlanet::keyReleased(uint32_t keyCode) {
    if (keyCode == 37) KEY_LEFT = false;
    else if (keyCode == 39) KEY_RIGHT = false;
    else if (keyCode == 38) KEY_UP = false;
}

void UniversePlanet::OnButtonStartTouch(const std::string& name) {
    if (destroyed_) return;
    if (name == ButtonNames::BUTTON_PLANET_TAKEOFF) {
        Message("PlanetDepart", "", 4, kBlue, "depart");
        // Starts the hold count that Step advances and OnButtonEndTouch checks.
        departTime = 0;
    }
    if (name == ButtonNames::BUTTON_PLANET_RIGHT) KEY_RIGHT = true;
    if (name == ButtonNames::BUTTON_PLANET_LEFT) KEY_LEFT = true;
    if (name == ButtonNames::BUTTON_PLANET_ENGINES) KEY_UP = true;
}

void UniversePlanet::OnButtonEndTouch(const std::string& name) {
    if (destroyed_) return;
    if (name == ButtonNames::BUTTON_PLANET_TAKEOFF) {
        // Only a hold of more than three seconds takes off. A shorter one is simply cancelled, and
        // either way the count returns to -1.
        if (departTime > 3) TakeOff();
        departTime = -1;
    } else if (name == ButtonNames::BUTTON_PLANET_RIGHT) {
        KEY_RIGHT = false;
    } else if (name == ButtonNames::BUTTON_PLANET_LEFT) {
        KEY_LEFT = false;
    } else if (name == ButtonNames::BUTTON_PLANET_ENGINES) {
        KEY_UP = false;
    } else if (name == ButtonNames::BUTTON_PLANET_MINING) {
        // A new run is refused while one is going and also while the drill is still being drawn
        // back, since the time reaches 0 again only when it is fully up. The -1 tells DrillStep to
        // note the starting point on its next call.
        if (!startMining && startMiningCheckTime == 0) {
            startMining = true;
            startMiningCheckTime = 0;
            startMiningCheckPos = -1;
        }
    } else if (name == ButtonNames::BUTTON_PLANET_MOTOR_MODE && CAR_MANAGER) {
        // SwitchMotorMode returns true when the motor is now in low mode.
        if (CAR_MANAGER->SwitchMotorMode()) Message("MotorLowMode", "", 4, kBlue, "motorMode");
        else Message("MotorHighMode", "", 4, kBlue, "motorMode");
    }
}

void UniversePlanet::TakeOff() {
    if (SoundLite* sound = SoundLite::get()) sound->play_effect(EffectsSound::cargoSound, 0);
    // The reverse of the conversion in Create: a hull of 75 stores three quarters of integrityMax.
    if (Module* rover = roverModule(); rover && CAR_MANAGER)
        rover->integrity = rover->integrityMax * CAR_MANAGER->hull / 100;
    // The landing is not torn down here: a flag asks Universe for it, so this object still exists
    // while the handler that called TakeOff finishes.
    if (Universe* u = Universe::getInstance()) {
        u->setPause(false);
        u->destroyPlanet = true;
    }
    engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(ButtonNames::BUTTON_LEAVE_PLANET));
}

void UniversePlanet::PlaceDrill() {
    CarBase* body = CAR_MANAGER ? CAR_MANAGER->carObject.get() : nullptr;
    if (!body || !body->image_drill) return;
    // Full depth is reached after two seconds, so 1 second gives half the path. The time can run
    // slightly past 2 before Mining is called, hence the cap.
    body->image_drill->setY(body->image_drill_pathStartY +
                            body->image_drill_pathLen * std::min(startMiningCheckTime, 2.0) * 0.5);
}

// The drill's state lies in startMining and startMiningCheckTime. While mining, the time climbs to
// 2 and Mining is called; after success or failure it counts back down to 0 at the same pace, and
// the picture follows it both ways.
void UniversePlanet::DrillStep(double dt, double posX, double posY) {
    SoundLite* sound = SoundLite::get();
    if (startMining) {
        if (startMiningCheckTime >= 2) {
            Mining();
            startMining = false;
            startMiningCheckPos = -1;
            return;
        }
        // First frame of a run: the ground point and the clearance noted here are what later
        // frames are compared with.
        if (startMiningCheckPos == -1) {
            startMiningCheckPos = SURFACE_MANAGER->currFloorPoint;
            startMiningCheckHeight = engine::toInt32((SURFACE_MANAGER->currHeight - posY) / 10);
            startMiningHeightPixels_ = SURFACE_MANAGER->currHeight - posY;
            if (sound) sound->play_effect_volume(EffectsSound::PlanetMining, 0, 1);
        }
        // Ends the run but leaves the time as it is, so the drill is drawn back from the depth it
        // had reached and does not jump up.
        const auto fail = [&](const char* key) {
            startMining = false;
            startMiningCheckPos = -1;
            Message(key, "", 4, kRed, "miningError");
            if (sound) sound->stop_effect(EffectsSound::PlanetMining);
        };
        // A rover resting on the edge of a 10-pixel band trembles across it while standing
        // still: the run fails only for a rise or fall of a whole band from where it began.
        const double rise = std::abs(SURFACE_MANAGER->currHeight - posY - startMiningHeightPixels_);
        const double turn = CAR_MANAGER->carObject ? CAR_MANAGER->carObject->rotation() : 0;
        // The rover must stay over the same ground point. The tilt limit, 2π * 0.083, is about
        // 0.52 radians or 30 degrees, to either side.
        if (SURFACE_MANAGER->currFloorPoint != startMiningCheckPos || rise >= 10)
            fail("PlanetMovingError");
        else if (std::abs(turn) > 2 * M_PI * 0.083)
            fail("BigAngleSurfaceError");
        startMiningCheckTime += dt;
        PlaceDrill();
        // Dust appears in the second half of the descent only.
        if (startMiningCheckTime > 1) {
            const double fps = std::max(screen::calc_fps, 1);
            if (++updateCounterDrillSmoke > fps / 5) {
                updateCounterDrillSmoke = 0;
                const double r1 = engine::Random::next(), r2 = engine::Random::next();
                PARTICLES_MANAGER->AddDirt(posX + 10, posY + 25, 50 * r1 - 25, -5 * r2 - 5, 0xFFB3B3B3, 1);
            }
        }
    } else if (startMiningCheckTime > 0) {
        // Held at exactly 0 at the end, because OnButtonEndTouch compares with 0 before it accepts
        // a new run.
        startMiningCheckTime = std::max(startMiningCheckTime - dt, 0.0);
        PlaceDrill();
    }
}

void UniversePlanet::Mining() {
    const std::vector<int32_t>& window = SURFACE_MANAGER->ResourcesCurrent;
    // The middle of the window is the rover's own point: a window of 29 marks gives index 14, the
    // column under the scanner's arrow. The window must not be empty.
    const bool deposit = window[(window.size() - 1) / 2] >= 1;
    const CraftMaterial* material = deposit ? CraftMaterial::GetRandomCraftMaterial(planetInfo.materials) : nullptr;
    // No deposit, or a body that names no material to mine: the drill finds nothing.
    if (!material) {
        Message("PlanetMiningFault", "", 3, kRed, "miningFault");
        return;
    }
    // The deposit is used up before the store is checked, so it is gone even when the material
    // cannot be taken.
    SURFACE_MANAGER->RemoveResource(SURFACE_MANAGER->currFloorPoint);
    SoundLite* sound = SoundLite::get();
    std::vector<uint32_t>* counters = env_.materials;
    const size_t id = static_cast<size_t>(std::max(material->_id, 0));
    // With no counters, an id past their end or a full store, nothing is added and the player is
    // told that the limit is reached.
    if (counters && id < counters->size() && (*counters)[id] < env_.materialCountMax) {
        ++(*counters)[id];
        Message("PlanetMiningRes", material->Name(), 4, kGreen, "miningOk");
        auto& bus = engine::Bus::get();
        // The first event names the material in its suffix and the second closes the run. Both
        // follow the increment, so a listener that reads the counters sees the new amount.
        bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                              std::string(ButtonNames::BUTTON_PLANET_MINING_DONE_) + material->_typeName);
        bus.dispatchEventWith(Events::BUTTON_END_TOUCH, true, std::string(ButtonNames::BUTTON_PLANET_MINING_END));
        if (sound) sound->play_effect(EffectsSound::cargoSound, 0);
    } else {
        Message("PlanetMaterialMax", material->Name(), 4, kRed, "miningFault");
        if (sound) sound->play_effect(EffectsSound::error, 0);
    }
}

void UniversePlanet::CreateDirt(int32_t wheel) {
    if (!CAR_MANAGER || wheel < 0 || wheel >= static_cast<int32_t>(CAR_MANAGER->wheels.size())) return;
    const b2Vec2 c = CAR_MANAGER->wheels[static_cast<size_t>(wheel)]->GetWorldCenter();
    dirtSpeedX = CAR_MANAGER->motorSpeed;
    // Negative is upward, as y grows downward. With a motor speed of -10, a draw of 0.5 gives -10;
    // the sideways speed keeps the motor's sign.
    dirtSpeedY = engine::Random::next() * std::abs(CAR_MANAGER->motorSpeed) * -2;
    PARTICLES_MANAGER->AddDirt(15.0 * c.x, 15.0 * c.y + 10, dirtSpeedX, dirtSpeedY, visualSettings.surfaceLineColor, 1);
}

void UniversePlanet::OnCarSmash(double impulse) {
    if (!CAR_MANAGER || destroyed_) return;
    // An impulse of 6 costs 2 percent of the full hull. From 9 upwards the loss stays at 3
    // percent, so no single blow can wreck a healthy rover.
    CAR_MANAGER->hull -= std::min(impulse / 30, 0.3) * 0.1 * CAR_MANAGER->hull_max;
    PlanetRender::SHAKE = 2;
    if (SoundLite* sound = SoundLite::get()) sound->PlayRandomSound(sound->carHitArray);
    if (CAR_MANAGER->hull < 0) CAR_MANAGER->hull = 0;
}

void UniversePlanet::Destroy() {
    if (destroyed_) return;
    // Set before the teardown begins, so a second call returns at once and the handlers that test
    // it ignore events that arrive meanwhile.
    destroyed_ = true;
    // Exactly the swap Create made, whatever the setting says now.
    if (swapped_) {
        std::swap(screen::width, screen::height);
        std::swap(Platform::screenWidth, Platform::screenHeight);
        swapped_ = false;
    }
    // Each step runs on its own: a std::exception is logged and the next step still follows, so
    // one failure does not leave listeners or bodies behind.
    const auto guarded = [](const char* what, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            engine::Log::warning(std::string("surface teardown: ") + what + ": " + e.what());
        }
    };
    // The managers go first because they were given raw pointers to the renderer and the world,
    // which are dealt with further down.
    guarded("rover", [this] { if (CAR_MANAGER) CAR_MANAGER->Destroy(); CAR_MANAGER.reset(); });
    guarded("ground", [this] { if (SURFACE_MANAGER) SURFACE_MANAGER->Destroy(); SURFACE_MANAGER.reset(); });
    guarded("horizon", [this] { if (BACKGROUND_MANAGER) BACKGROUND_MANAGER->Destroy(); BACKGROUND_MANAGER.reset(); });
    guarded("particles", [this] { if (PARTICLES_MANAGER) PARTICLES_MANAGER->Destroy(); PARTICLES_MANAGER.reset(); });
    guarded("sky", [this] {
        if (bg_color && backgroundSprite) backgroundSprite->removeChild(bg_color.get(), true);
        bg_color.reset();
        if (background) {
            if (backgroundSprite && background->parent() == backgroundSprite.get()) backgroundSprite->removeChild(background.get());
            background->Destroy();
        }
        background.reset();
        for (auto& star : backgroundStars) {
            if (star) star->Destroy();
            star.reset();
        }
        backgroundStars.clear();
        if (backgroundSprite && backgroundSprite->parent()) backgroundSprite->removeFromParent(true);
        backgroundSprite.reset();
        backgroundAtmosSprite.reset();
    });
    guarded("renderer", [this] {
        if (RENDER) {
            RENDER->Destroy();
            // Drops the renderer's references to the atlases, so that it does not keep them in
            // memory if something else still holds it.
            RENDER->art = LandingArt{};
        }
        RENDER.reset();
    });
    guarded("listeners", [this] {
        if (world_) world_->ClearForces();
        // The callbacks captured this object's raw pointer, so none may stay registered once it is
        // gone.
        removeEventListener(engine::EventType::ENTER_FRAME, this);
        if (env_.keys) {
            env_.keys->removeEventListener(engine::EventType::KEY_DOWN, this);
            env_.keys->removeEventListener(engine::EventType::KEY_UP, this);
        }
        auto& bus = engine::Bus::get();
        bus.removeEventListener(Events::BUTTON_START_TOUCH, this);
        bus.removeEventListener(Events::BUTTON_END_TOUCH, this);
        bus.removeEventListener(Events::CAR_SMASH, this);
        bus.removeEventListener(engine::EventType::RESIZE, this);
    });
    // The world lives on for the next landing: nothing of this one may stay in it.
    guarded("world", [] {
        // The world is absent if Create never ran. Each pass takes the head of the list, which the
        // destroy call unlinks, until the list is empty.
        if (!world_) return;
        while (b2Joint* j = world_->GetJointList()) world_->DestroyJoint(j);
        while (b2Body* b = world_->GetBodyList()) world_->DestroyBody(b);
    });
    guarded("textures", [this] {
        // Only the landing atlas is released here, from both places that hold it; the vector and
        // bitmap atlases keep their references.
        art_.landing.reset();
        env_.landingAtlas.reset();
    });
    guarded("hud", [this] { if (UI) UI->Destroy(); UI.reset(); });
    // The frames' own draws (rocks, weather) leave no trace in the shared generator.
    Rndm::seed(rndmSeed_);
    // The seed alone would not restore the place within the sequence, so the pointer is put back
    // as well.
    Rndm::pointer(rndmPointer_);
    if (parent()) removeFromParent(true);
}
