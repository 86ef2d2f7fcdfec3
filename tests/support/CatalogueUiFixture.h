#pragma once
// A UI stage for screens that show ships and modules: the ship types and the
// module catalogue are made once per suite, and every test starts with an
// empty bus and no texts.
#include "support/UiFixture.h"

namespace ui_test {

class CatalogueUiFixture : public UiFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
};

} // namespace ui_test
