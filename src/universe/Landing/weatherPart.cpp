/*
 * Detaches a flake's picture and releases it; repeated calls do nothing.
 */
#include "universe/Landing/weatherPart.h"

#include "engine/display/Image.h"

void weatherPart::Destroy() {
    if (!img) return;
    if (img->parent()) img->removeFromParent(true);
    img.reset();
}
