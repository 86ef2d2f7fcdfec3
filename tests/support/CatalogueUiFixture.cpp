/*
 * Hangs the static tables on gtest's suite hook and the per-test resets on SetUp, after the base
 * has emptied the stage.
 */
#include "support/CatalogueUiFixture.h"

#include "base/lang.h"
#include "engine/events/Bus.h"
#include "system/ShipType.h"
#include "system/modules/ModuleCatalogue.h"

namespace ui_test {

void CatalogueUiFixture::SetUpTestSuite() {
    ShipType::Init();
    ModuleCatalogue::Init();
}

void CatalogueUiFixture::SetUp() {
    UiFixture::SetUp();
    engine::Bus::reset();
    lang::reset();
}

} // namespace ui_test
