// The spectrum panel: axis, band selection and the closed position.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "HeadlessApp.h"
#include "engine/display/Stage.h"
#include "engine/events/Bus.h"
#include "data/CompositionType.h"
#include "base/screen.h"
#include "system/Events.h"
#include "ui/Spectrum.h"

namespace {

TEST(Spectrum, SelectsTheMaterialsWithALineUnderTheTouch) {
    dialog_test::app();
    engine::Bus::reset();
    std::vector<std::vector<const CompositionType*>> sent;
    engine::Bus::get().addEventListener(Events::COMPONENTS_SELECTED_CHANGED, &sent, [&](engine::Event& e) {
        if (auto* v = std::any_cast<std::vector<const CompositionType*>>(&e.data())) sent.push_back(*v);
    });
    auto panel = std::make_shared<Spectrum>(90, false, false, 330);
    EXPECT_DOUBLE_EQ(panel->heightView, 90);
    EXPECT_DOUBLE_EQ(panel->spectrumY, screen::height);
    EXPECT_DOUBLE_EQ(panel->xOfWave(Spectrum::WAVE_FROM), 0);
    EXPECT_DOUBLE_EQ(panel->waveOfX(330), Spectrum::WAVE_TO);

    // Hydrogen has a line at 655 nm, Oxygen at 630 nm; both twice in the list.
    panel->SetSpectr({&CompositionType::Hydrogen, &CompositionType::Oxygen, &CompositionType::Hydrogen});
    EXPECT_EQ(panel->types().size(), 2u);
    auto found = panel->FindAndSelectWave(panel->xOfWave(655));
    EXPECT_EQ(found, (std::vector<const CompositionType*>{&CompositionType::Hydrogen}));
    found = panel->FindAndSelectWave(panel->xOfWave(1200));
    EXPECT_TRUE(found.empty());
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].size(), 1u);
    EXPECT_TRUE(sent[1].empty());
    EXPECT_EQ(panel->FindAndSelectWave(-50).size(), 0u);
    EXPECT_EQ(panel->lastX, 0);

    panel->SettMapped(3, 7);
    EXPECT_EQ(panel->mappedText(), "3/7");

    // Opened by the HUD, closed by its own button; it slides there.
    panel->spectrumY = 10;
    for (int i = 0; i < 120; ++i) panel->Update(1.0 / 60);
    EXPECT_DOUBLE_EQ(panel->y(), 10);
    panel->onTouchClose();
    EXPECT_DOUBLE_EQ(panel->spectrumY, screen::height);
    engine::Bus::reset();
}

} // namespace
