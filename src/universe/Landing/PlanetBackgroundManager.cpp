/*
 * Builds the backdrop strips and slides them with the camera. CreateBackground makes each strip
 * through MakeStrip, which also records its sizing in fits_, so that fitToScreen can lay the
 * strips out again. Update passes the camera's x to CheckPosition, which works out the places
 * afresh from that x, so no drift builds up between frames. The recorded fits point at the member
 * vectors, and Destroy empties both together.
 */
#include "universe/Landing/PlanetBackgroundManager.h"

#include <cmath>
#include <string>

#include "engine/display/Image.h"
#include "base/screen.h"
#include "system/Gradientmaker.h"
#include "universe/Landing/GameObjectBox2D.h"
#include "universe/Landing/LandingArt.h"
#include "universe/Landing/PlanetRender.h"
#include "universe/Landing/PlanetVisual.h"

PlanetBackgroundManager::PlanetBackgroundManager(PlanetRender* render, b2World*, double) : VisualPlanetManager(render) {
    viewWidth = screen::width;
    viewHeight = screen::height;
}

PlanetBackgroundManager::~PlanetBackgroundManager() = default;

bool PlanetBackgroundManager::MakeStrip(const std::string& name, double scaleAdd, double heightFactor, uint32_t tint,
                                        std::vector<std::shared_ptr<engine::Image>>& strip) {
    for (int k = 0; k < 3; ++k) {
        std::shared_ptr<engine::Image> im = art().Image(name);
        if (!im) return false;
        im->setColor(tint & 0xFFFFFF);
        if (RENDER) RENDER->layer0->addChild(im);
        strip.push_back(im);
    }
    fits_.push_back({&strip, scaleAdd, heightFactor});
    FitStrip(fits_.back());
    return true;
}

void PlanetBackgroundManager::FitStrip(const StripFit& f) const {
    for (size_t k = 0; k < f.parts->size(); ++k) {
        engine::Image& im = *(*f.parts)[k];
        // width() follows the scale, so the scale goes back to 1 first; otherwise a second fit
        // would measure the already stretched picture. With a view 1000 wide, a picture 500 wide
        // and scaleAdd 0.0022, the scale is 2.0022 and the drawn width 1001.1.
        im.setScale(1);
        im.setScale(viewWidth / im.width() + f.scaleAdd);
        im.setX((static_cast<double>(k) - 1) * im.width());
        // A factor of 0.95 puts the lowest 5% of the picture below the screen; 1.5 lifts its
        // bottom edge half a picture height above the screen's bottom.
        im.setY(viewHeight - f.heightFactor * im.height());
    }
}

void PlanetBackgroundManager::fitToScreen(double width, double height) {
    if (destroyed() || width <= 0 || height <= 0) return;
    viewWidth = width;
    viewHeight = height;
    for (const StripFit& f : fits_) FitStrip(f);
    // Fitting has put the pictures at their unshifted places, so the parallax offset must be
    // applied again.
    if (RENDER) {
        if (GameObjectBox2D* cam = RENDER->camera()) CheckPosition(cam->x());
    }
}

void PlanetBackgroundManager::CreateBackground(const PlanetVisual& look, double quality) {
    const uint32_t middle = Gradientmaker::MakeMiddleColor(look.atmosColor, look.backgroundColor, 0, 0.5);
    if (quality >= 2 && MakeStrip("clouds_bg", 0.0012, 1.5, middle, clouds_bg_parts)) {
        for (auto& im : clouds_bg_parts) {
            im->setAlpha(look.atmosPercent);
            im->setVisible(look.atmosPercent > 0.3);
        }
        clouds_bg_partsLength = 3;
    }
    const PlanetVisual::Names& names = *look.background;
    if (!names.empty()) {
        // The second name needs both two names and a difficulty of at least 0.4; otherwise the
        // first serves.
        const std::string& band = names.size() >= 2 && look.surfaceDifficulty >= 0.4 ? names[1] : names[0];
        if (MakeStrip(band, 0.0022, 0.95, look.backgroundColor, bg_parts)) bg_partsLength = 3;
    }
    if (quality > 0 && MakeStrip("clouds_front", 0.0012, 1.5, middle, clouds_fg_parts)) {
        for (auto& im : clouds_fg_parts) {
            im->setAlpha(look.atmosPercent);
            if (quality > 1) im->setBlendMode(engine::BlendMode::Add);
        }
        clouds_fg_partsLength = 3;
    }
}

void PlanetBackgroundManager::Update(double, double) {
    if (RENDER) {
        if (GameObjectBox2D* cam = RENDER->camera()) CheckPosition(cam->x());
    }
}

void PlanetBackgroundManager::CheckPosition(double cameraX) {
    if (viewWidth <= 0) return;
    struct Strip { std::vector<std::shared_ptr<engine::Image>>* parts; int32_t n; double factor; };
    for (const Strip& s : {Strip{&bg_parts, bg_partsLength, 0.25}, Strip{&clouds_bg_parts, clouds_bg_partsLength, 1 / 9.0},
                           Strip{&clouds_fg_parts, clouds_fg_partsLength, 1 / 3.0}}) {
        // The parts lie end to end, each as wide as it is drawn (a little wider
        // than the view): parts that overlapped drew the overlap twice, a
        // bright line across the haze.
        const double period = s.n > 0 && (*s.parts)[0]->width() > 0 ? (*s.parts)[0]->width() : viewWidth;
        // fmod keeps the sign of cameraX, so the offset lies between -period and period, and three
        // parts cover the view in both directions. With period 1000 and cameraX 5000, the 0.25
        // strip gets offset 250 and parts at -1250, -250 and 750.
        const double offset = std::fmod(cameraX * s.factor, period);
        for (int32_t k = 0; k < s.n; ++k) (*s.parts)[static_cast<size_t>(k)]->setX((k - 1) * period - offset);
    }
}

void PlanetBackgroundManager::Destroy() {
    if (destroyed()) return;
    for (auto* strip : {&bg_parts, &clouds_bg_parts, &clouds_fg_parts}) {
        for (auto& im : *strip) {
            if (im && im->parent()) im->removeFromParent(true);
        }
        strip->clear();
    }
    fits_.clear();
    bg_partsLength = clouds_bg_partsLength = clouds_fg_partsLength = 0;
    VisualPlanetManager::Destroy();
}
