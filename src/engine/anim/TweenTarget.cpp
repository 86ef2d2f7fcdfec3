/*
 * Lends out a weak reference to a lazily made token.
 */
#include "engine/anim/TweenTarget.h"

namespace engine {

std::weak_ptr<const void> TweenTarget::tweenLifetime() const {
    // Later calls reuse the token, so all observers expire together.
    if (!lifetime_) lifetime_ = std::make_shared<const int>(0);
    return lifetime_;
}

} // namespace engine
