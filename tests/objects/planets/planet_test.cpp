// The body picture pipeline: prologue, branches, surface generator, final
// stretch and animation. Hashes were pinned after checking the contact sheet.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/textures/Bitmap.h"
#include "data/AtmosphereType.h"
#include "data/CompositionType.h"
#include "data/VulcanismType.h"
#include "objects/Planets/PlanetDisplays.h"
#include "objects/Planets/PlanetNew.h"
#include "data/PlanetType.h"
#include "base/GameGlobals.h"
#include "base/Rndm.h"
#include "system/Save/SettingsSave.h"

namespace {

using P = PlanetType;

// Feeds each pixel in byte by byte, lowest byte first, so the value doesn't depend on the byte
// order of the machine. The h parameter allows chaining: pass the hash of one picture as the start
// value for the next and a single number covers both, with their order included.
uint64_t planetFnv(const std::vector<uint32_t>& v, uint64_t h = 1469598103934665603ull) {
    for (uint32_t x : v) {
        for (int i = 0; i < 4; i++) {
            h ^= (x >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// The settings, the PlanetNew statics and the Rndm stream are global, so a body built in one test
// could change the next. The fixture puts them back both before and after each test. With the
// settings null, bodies are drawn at factor 0.4, and the pinned hashes depend on that.
class PlanetTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameGlobals::save_settings = nullptr;
        PlanetNew::resetStatics();
        Rndm::resetInstance();
    }
    void TearDown() override {
        GameGlobals::save_settings = nullptr;
        PlanetNew::resetStatics();
        Rndm::resetInstance();
    }
    // Draws the body made from the stream (the pointer starts at the seed).
    static uint32_t drawsOf(uint32_t seed) { return Rndm::pointer() - seed; }
};

TEST_F(PlanetTest, ResultColourBlend) {
    struct Case {
        uint32_t c1, c2;
        double k1, k2;
        uint32_t expected;
    };
    // The weighted sum is also rescaled. In the first row red is 128 x 0.6 + 255 x 0.4 = 178.8 and
    // green is 76.8, but 127 and 54 are expected, both about 0.71 times the sum. The second and
    // last rows differ in their alpha bytes alone and give 0x80 and 0x40 grey, so input alpha
    // affects the brightness even though the output alpha stays 0xFF.
    const Case cases[] = {
        {0xFF808080, 0xFFFF0000, 0.6, 0.4, 0xFF7F3636},
        {0xFF808080, 0xFFFF0000, 1, 0, 0xFF808080},
        {0xFF808080, 0xFFFF0000, 0, 1, 0xFF7F0000},
        {0xFF204060, 0x80FFFFFF, 0.6, 0.4, 0xFF343C44},
        {0xFF000000, 0xFF000000, 0.5, 0.5, 0xFF000000}, // black mix: infinite factor gives black
        {0x00808080, 0x00FF0000, 1, 0, 0xFF404040},    // alpha of the inputs never reaches the result
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanetNew::GetResultColor(c.c1, c.c2, 0, c.k1, c.k2, 0), c.expected) << std::hex << c.c1;
}

TEST_F(PlanetTest, SameSeedSameBody) {
    PlanetNew a(P::planetEarth, 290, 0, 0, "", 4242);
    PlanetNew b(P::planetEarth, 290, 0, 0, "", 4242);
    EXPECT_EQ(a.bitmapData.argb, b.bitmapData.argb);
    EXPECT_EQ(a.bitmapDataAtmosphere.argb, b.bitmapDataAtmosphere.argb);
    EXPECT_EQ(a.gravity, b.gravity);
    // A neighbouring seed must change the surface, otherwise the equal pictures above would prove
    // nothing about the seed.
    PlanetNew c(P::planetEarth, 290, 0, 0, "", 4243);
    EXPECT_NE(a.bitmapData.argb, c.bitmapData.argb);
}

TEST_F(PlanetTest, PrologueDrawsAndQuality) {
    // The first three values of the stream are the sea level, the type and the size.
    Rndm::seed(900);
    // Replays by hand the start of the stream that the constructor will read. The two draws below
    // must keep the constructor's order, since each one moves the pointer on. The body is then
    // given 900 itself and starts again from the same place.
    Rndm::pointer(900);
    double sea = Rndm::Float(0.4, 0.5);
    int32_t idx = Rndm::integer(0, 16);
    PlanetNew random(nullptr, 290, 0, 0, "", 900);
    // A null type makes the constructor pick one, using the second draw as an index into P::Enum.
    EXPECT_DOUBLE_EQ(random.seaLevelDraw, sea);
    EXPECT_EQ(random.planetType, &P::Enum[static_cast<size_t>(idx)]);

    // The player's planet-detail setting gives the drawing factor; without settings, medium.
    EXPECT_DOUBLE_EQ(PlanetNew(P::planetIcy, 200, 0, 0, "", 5).displFactor, 0.4);
    GameGlobals::save_settings = std::make_shared<SettingsSave>();
    struct Q {
        double q, factor;
    };
    // The pairs sit on the edges of the steps: 0.41 still counts as medium but 0.4 already drops
    // to 0.25. A value above the top step, 1.5, isn't clamped to the best quality but gets the
    // lowest factor, as 0 does.
    for (Q c : {Q{1, 0.5}, Q{0.5, 0.4}, Q{0.4, 0.25}, Q{1.5, 0.25}, Q{0.41, 0.4}, Q{0, 0.25}}) {
        // The factor is fixed while the body is being built, so the setting has to be written
        // before the constructor runs.
        GameGlobals::save_settings->_settings.graphics_planets_displ = c.q;
        PlanetNew body(P::planetIcy, 200, 0, 0, "", 5);
        EXPECT_DOUBLE_EQ(body.displFactor, c.factor) << c.q;
    }
}

TEST_F(PlanetTest, SizeRoundingAndOverrides) {
    GameGlobals::save_settings = std::make_shared<SettingsSave>();
    GameGlobals::save_settings->_settings.graphics_planets_displ = 1;
    // The setting of 1 would give 0.5, but this body gets 0.125. The height is 380 x 0.125 = 47.5,
    // cut down to 40, plus 11 = 51. The width is twice that, and the bitmap is one more height
    // wider: 102 + 51 = 153.
    PlanetNew dwarf(P::StarM_RedDwarf, 3000, 0, 0, "", 7, 380);
    EXPECT_DOUBLE_EQ(dwarf.displFactor, 0.125);
    EXPECT_DOUBLE_EQ(dwarf.rotationSpeed, 10.0 / 380);
    EXPECT_EQ(dwarf.h, 51);
    EXPECT_EQ(dwarf.w, 102);
    EXPECT_EQ(dwarf.bitmapData.width, 153);
    EXPECT_EQ(dwarf.bitmapData.height, 51);

    struct Case {
        int size, drawing;
    };
    // Each size is halved, cut down to a multiple of ten and raised by 11. So 94 gives 47, 40, 51,
    // while 200 and 210 both end at 111 and 222 moves on to 121. The smallest case, 2, still
    // yields 11, so the picture never becomes empty here.
    for (Case c : {Case{94, 51}, Case{200, 111}, Case{210, 111}, Case{222, 121}, Case{2, 11}}) {
        PlanetNew body(P::planetEarth, 290, 0, 0, "", 7, c.size);
        EXPECT_EQ(body.drawingSize, c.drawing) << c.size;
    }
    PlanetNew sgr(P::BlackHole, 0, 0, 0, "Sagittarius A*", 7, 100);
    EXPECT_EQ(sgr.h, 31); // 200 x 0.125 = 25 -> 31; the black hole doubles planetSize, not the bitmap
}

TEST_F(PlanetTest, GravityIsNeverNaN) {
    // Runs over the whole type table, so a newly added type is checked for its gravity range
    // without touching this test.
    for (const PlanetType& t : P::Enum) {
        PlanetNew body(&t, 290, 0, 0, "", 31);
        EXPECT_TRUE(std::isfinite(body.gravity)) << t._typeName;
        EXPECT_GE(body.gravity, 0.1) << t._typeName;
        EXPECT_LE(body.gravity, 9.0) << t._typeName;
    }
    PlanetNew dwarf(P::StarD_WhiteDwarfDA, 0, 0, 0, "", 31);
    EXPECT_EQ(dwarf.gravity, 1);
    PlanetNew mars(P::planetRocky, 210, 0, 0, "Mars", 31);
    EXPECT_EQ(mars.gravity, 0.376);
}

// One sample of every branch: the draws it takes (rings 0: no style draw) and
// the hash of its surface and atmosphere pictures.
TEST_F(PlanetTest, PinnedBranches) {
    struct Case {
        const PlanetType* t;
        const char* name;
        int32_t temperature;
        uint32_t seed;
        uint32_t draws;
        uint64_t hash;
    };
    // Named bodies take as many draws as unnamed ones of the same type and seed, but their
    // pictures differ. The pulsar and the magnetar share a seed and a hash although the pulsar
    // takes two draws more, so those draws don't reach the pixels. A changed draw count with an
    // unchanged hash still matters, because whatever reads the stream next would get other values.
    const Case cases[] = {
        {P::planetEarth, "", 290, 101, 6, 0xfed91a7fc4d5e380ull},
        {P::planetEarth, "Earth", 290, 101, 6, 0x5ffa72ac602c3ef9ull},
        {P::planetAmmonia, "", 249, 102, 9, 0x27cf7183327d7a62ull},
        {P::planetHighMetal, "", 400, 103, 14, 0xdc86f6895d53420eull},
        {P::planetMetalRich, "", 600, 104, 7, 0x395bb7442281f5e3ull},
        {P::planetWaterWorld, "", 300, 105, 9, 0x2ba6672462dfebceull},
        {P::planetGasGiantType1, "", 100, 106, 6, 0x9bb0592ce1c311e3ull},
        {P::planetWaterGiant, "", 300, 107, 6, 0xc4691ad3414de429ull},
        {P::planetIcy, "", 150, 108, 7, 0xf41ba4dc46fd7eddull},
        {P::planetRocky, "", 400, 109, 11, 0x28ef463eb9b87e47ull},
        {P::planetRocky, "Mars", 210, 109, 11, 0x9180a62497fc05d3ull},
        {P::StarG_WhiteYellow, "", 5000, 110, 4, 0xf0f2641400339828ull},
        {P::StarM_RedGiant, "", 3000, 111, 4, 0xcc7015c2236272d1ull},
        {P::StarN_RadioPulsar, "", 0, 112, 6, 0xdce452c75f8f0f72ull},
        {P::StarN_Magnetar, "", 0, 112, 4, 0xdce452c75f8f0f72ull},
        {P::StarT_BrownDwarf, "", 900, 113, 4, 0x37f3a9f87fc31ee3ull},
        {P::BlackHole, "", 0, 114, 5, 0x4c558c761373513ull},
        {P::Asteroids, "", 200, 115, 4, 0x61c5834d2463d7cdull},
    };
    for (const auto& c : cases) {
        PlanetNew body(c.t, c.temperature, 0, 0, c.name, c.seed);
        // The inner call hashes the surface, and its result starts the hash of the atmosphere.
        // Swapping the two would change the pinned values.
        uint64_t hash = planetFnv(body.bitmapDataAtmosphere.argb, planetFnv(body.bitmapData.argb));
        // Has to be read before another body is built, since the next constructor moves the
        // pointer to its own seed.
        uint32_t draws = drawsOf(c.seed);
        EXPECT_EQ(draws, c.draws) << c.t->_typeName << " " << c.name;
        EXPECT_EQ(hash, c.hash) << c.t->_typeName << " " << c.name << " 0x" << std::hex << hash;
    }
}

TEST_F(PlanetTest, EarthAndMarsByName) {
    PlanetNew earth(P::planetEarth, 290, 0, 0, "Earth", 55);
    uint32_t earthDraws = drawsOf(55);
    // The name is matched with its case: "earth" gets the ordinary body. Both take the same draws,
    // which is why the sea level still agrees below while the gravity doesn't.
    PlanetNew other(P::planetEarth, 290, 0, 0, "earth", 55);
    EXPECT_EQ(drawsOf(55), earthDraws);
    EXPECT_EQ(earth.params.atmosphereStart, 0.3);
    EXPECT_EQ(earth.params.seaLevel, other.params.seaLevel);
    EXPECT_EQ(earth.gravity, 1);
    EXPECT_NE(other.gravity, 1);
    ASSERT_EQ(earth._prop_Atmosphere.size(), 3u);
    EXPECT_EQ(earth._prop_Atmosphere[0].type, &CompositionType::Nitrogen);
    EXPECT_EQ(earth.params.surfaceColors.size(), 114u);

    PlanetNew mars(P::planetRocky, 210, 0, 0, "Mars", 56);
    ASSERT_EQ(mars._prop_Atmosphere.size(), 3u);
    EXPECT_EQ(mars._prop_Atmosphere[0].type, &CompositionType::CarbonDioxide);
    EXPECT_EQ(mars._prop_Atmosphere[0].percent, 0.95);
    EXPECT_EQ(mars._prop_Vulcanism, &VulcanismType::No_Vulcanism);
    EXPECT_EQ(mars.params.tintColor, 0xFFBCF2FFu);
    EXPECT_EQ(mars.params.atmosphereAlpha, 0.4);
}

TEST_F(PlanetTest, BranchProperties) {
    PlanetNew cold(P::planetAmmonia, 249, 0, 0, "", 60);
    ASSERT_EQ(cold._prop_Composition.size(), 4u);
    // The fourth component exists at 249 but not at 250. Its share is 120 / temperature, here
    // about 0.482.
    EXPECT_NEAR(cold._prop_Composition[3].percent, 120.0 / 249, 1e-12);
    PlanetNew warm(P::planetAmmonia, 250, 0, 0, "", 60);
    EXPECT_EQ(warm._prop_Composition.size(), 3u);
    // A temperature of 0 would make 120 / temperature infinite, so this pins that the share stays
    // finite.
    PlanetNew frozen(P::planetAmmonia, 0, 0, 0, "", 60);
    EXPECT_TRUE(std::isfinite(frozen._prop_Composition[3].percent));

    for (uint32_t s = 1; s <= 12; s++) {
        PlanetNew gas(P::planetGasGiantType2, 250, 0, 0, "", s);
        EXPECT_TRUE(gas._prop_Atmosphere.empty());
        EXPECT_EQ(gas._prop_Atmosphere_type, &AtmosphereType::No_Atmosphere);
        EXPECT_EQ(gas.GenType, PlanetNew::type_gasGiant);
        // Three prologue draws, two from the gas giant branch and one at the ring step, where a
        // ringed body in RingsAndShadowChoice takes one more. The check must come before the water
        // world is built, as that restarts the stream at the same seed.
        EXPECT_EQ(drawsOf(s), 3u + 2u + 1u);
        PlanetNew water(P::planetWaterWorld, 300, 0, 0, "", s);
        EXPECT_EQ(water._prop_Atmosphere.size(), 3u);
        PlanetNew metal(P::planetHighMetal, 300, 0, 0, "", s);
        EXPECT_EQ(metal._prop_CraftMaterials.size(), 3u);
        if (metal._prop_Atmosphere.empty()) {
            EXPECT_EQ(metal._prop_AtmosAlpha, 0);
            EXPECT_EQ(metal._prop_CloudsAlpha, 0);
            EXPECT_EQ(metal.params.tintMix, 0);
        }
    }

    // The flag is static, so it applies to the bodies built from here on. With it set, the
    // atmosphere and vulcanism below are the same for all six seeds.
    PlanetNew::forceClouds = true;
    for (uint32_t s = 1; s <= 6; s++) {
        PlanetNew icy(P::planetIcy, 150, 0, 0, "", s);
        EXPECT_EQ(icy._prop_Atmosphere_type, &AtmosphereType::Argon);
        EXPECT_EQ(icy._prop_Vulcanism, &VulcanismType::Geysers);
        PlanetNew rock(P::planetRocky, 350, 0, 0, "", s);
        EXPECT_FALSE(rock._prop_Atmosphere.empty());
    }
}

TEST_F(PlanetTest, StarsAndBlackHoles) {
    PlanetNew sol(P::BlackHole, 0, 0, 0, "Black Sol", 70);
    EXPECT_TRUE(sol.blackHoleHalo);
    EXPECT_EQ(sol.blackHoleColor, 0xFFEB9E34u);
    EXPECT_EQ(sol.DisplacmentFilter, "map_lens");
    for (uint32_t p : sol.bitmapData.argb) ASSERT_EQ(p >> 24, 0u) << "a black hole's surface is transparent";
    int halos = 0;
    for (uint32_t s = 1; s <= 40; s++) {
        PlanetNew bh(P::BlackHole, 0, 0, 0, "", s);
        halos += bh.blackHoleHalo;
        EXPECT_EQ(bh.bg_color, bh.blackHoleHalo ? 0xFF78B1FFu : 0xFFFFDE78u);
    }
    // The seeds are fixed, so the count is repeatable. The wide bounds check that both outcomes
    // turn up without pinning the exact chance.
    EXPECT_GT(halos, 5);
    EXPECT_LT(halos, 30);

    PlanetNew magnetar(P::StarN_Magnetar, 0, 0, 0, "", 71);
    EXPECT_EQ(drawsOf(71), 3u + 1u);
    PlanetNew pulsar(P::StarN_RadioPulsar, 0, 0, 0, "", 71);
    EXPECT_EQ(drawsOf(71), 3u + 2u + 1u);
    EXPECT_EQ(pulsar.params.particlePrewarm, 20);
    PlanetNew sized(P::StarN_RadioPulsar, 0, 0, 0, "", 71, 100);
    EXPECT_DOUBLE_EQ(sized.rotationSpeed, 20 * (10.0 / 100)); // remnants turn twenty times faster
    PlanetNew preon(P::StarPreon, 0, 0, 0, "", 71);
    EXPECT_EQ(preon.DisplacmentFilter, "map_lens");
    PlanetNew g(P::StarG_WhiteYellow, 0, 0, 0, "", 71);
    EXPECT_EQ(g.params.surfaceColors.size(), 10u);
    EXPECT_EQ(g.params.ringsChance, 0);
    EXPECT_FALSE(g.hasRings);
    // Works out to 0.05 x sqrt(5), about 0.112.
    EXPECT_NEAR(g.bg_brightness, 0.05 * std::sqrt(0.25 / 0.05), 1e-12);
}

TEST_F(PlanetTest, RingsAndShadowChoice) {
    // An explicit style of 2 gives rings even to a star type whose own ringsChance is 0, and no
    // style is drawn, hence just one draw after the prologue.
    PlanetNew forced(P::StarG_WhiteYellow, 302, 0, 2, "", 80);
    EXPECT_TRUE(forced.hasRings);
    EXPECT_EQ(forced.ringStyle, 2);
    EXPECT_EQ(drawsOf(80), 3u + 1u);
    EXPECT_EQ(PlanetNew::shadowTextureName, "PlanetShadow");
    PlanetNew cold(P::planetIcy, 301, 0, 0, "", 80);
    // shadowTextureName is static and holds the choice made for the latest body, so it's read
    // before the next one is built.
    EXPECT_EQ(PlanetNew::shadowTextureName, "PlanetShadowDark");
    int ringed = 0;
    for (uint32_t s = 1; s <= 30; s++) {
        // Passing -1 leaves the rings to the stream. A ringed body then spends two draws on them,
        // one more than the gas giants built with 0.
        PlanetNew gas(P::planetGasGiantType1, 100, 0, -1, "", s);
        if (gas.hasRings) {
            ringed++;
            EXPECT_GE(gas.ringStyle, 1);
            EXPECT_LE(gas.ringStyle, 3);
            EXPECT_EQ(drawsOf(s), 3u + 2u + 2u);
        }
    }
    EXPECT_GT(ringed, 15);
}

TEST_F(PlanetTest, TurningAndEffects) {
    PlanetNew body(P::planetIcy, 150, 0, 0, "", 90);
    const double r = body.rotationSpeed;
    // Brings the picture past 0, so the next step starts from a known position, the left end at -2
    // x planetSize. One second then moves it by 60 x rotationSpeed, which makes the speed a
    // distance per sixtieth of a second.
    body.Update(0.5);
    EXPECT_EQ(body.planetImageX, -2.0 * body.planetSize) << "jumps back as soon as x passes 0";
    body.Update(1.0);
    EXPECT_NEAR(body.planetImageX, -2.0 * body.planetSize + 60 * r, 1e-9);

    // The effects of the game the bodies share.
    auto bodies = std::make_shared<PlanetDisplays>();
    std::vector<double> beamAngles;
    bodies->effects.AddNeutronPart = [&](double, double angle, double, double, bool) {
        beamAngles.push_back(angle);
    };
    auto holder = std::make_shared<engine::Sprite>();
    auto quark = std::make_shared<PlanetNew>(P::StarN_Quark, 0, 0, 0, "", 91, -1, bodies);
    quark->Update(0.2);
    EXPECT_TRUE(beamAngles.empty()) << "no parent, no beams";
    holder->addChild(quark);
    quark->Update(0.05);
    EXPECT_EQ(beamAngles.size(), 4u);
    // 0.03 in 0.05 s is a rate of 0.6 per second. Had the 0.2 s without a parent counted as well,
    // the angle would have reached 0.15.
    EXPECT_NEAR(quark->neutronBaseAngle, 0.03, 1e-12);

    int disks = 0;
    bodies->effects.AddBlackHoleDisk = [&](PlanetNew*, double, double, double, double, double, bool, uint32_t) {
        disks++;
    };
    auto sol = std::make_shared<PlanetNew>(P::BlackHole, 0, 0, 0, "Black Sol", 92, -1, bodies);
    holder->addChild(sol);
    // Five short frames, 0.08 s in total, produce two disks, so they aren't added once per frame.
    for (int i = 0; i < 5; i++) sol->Update(0.016);
    EXPECT_EQ(disks, 2);

    int flares = 0;
    bodies->effects.AddStarTailPart = [&](double, double, double, double, bool, double, uint32_t) { flares++; };
    auto star = std::make_shared<PlanetNew>(P::StarK_YellowOrange, 0, 0, 0, "", 93, -1, bodies);
    holder->addChild(star);
    // Taken after the star is built, because its constructor reseeds the stream. For the same
    // reason the pointer is compared before the brown dwarf is made.
    uint32_t before = Rndm::pointer();
    star->Update(6.5);
    EXPECT_EQ(flares, 1);
    EXPECT_EQ(Rndm::pointer(), before + 1) << "a flare takes one shared draw";
    auto brown = std::make_shared<PlanetNew>(P::StarT_BrownDwarf, 0, 0, 0, "", 93, -1, bodies);
    holder->addChild(brown);
    // A longer step than the star had, yet the count stays at 1: this type throws no flares.
    brown->Update(7);
    EXPECT_EQ(flares, 1);

    // Destroy takes the star out of its holder, but the local shared_ptr keeps the object alive,
    // so the second call and the get() below still have a valid object.
    star->Destroy();
    star->Destroy(); // a second call releases nothing twice
    EXPECT_EQ(holder->contains(star.get()), false);
}

TEST_F(PlanetTest, FinalImageIsARoundBody) {
    PlanetNew body(P::planetEarth, 290, 0, 0, "", 95);
    engine::Bitmap img = body.MakeFinalImage();
    // An ASSERT, because the pixel reads below make no sense on an empty image.
    ASSERT_FALSE(img.empty());
    EXPECT_EQ(img.getPixel32(0, 0) >> 24, 0u) << "outside the disc";
    EXPECT_EQ(img.getPixel32(img.width() / 2, img.height() / 2) >> 24, 0xFFu) << "the middle of the disc";
    engine::Bitmap turned = body.MakeFinalImage(17);
    EXPECT_NE(img.getPixel32(img.width() / 2, img.height() / 2), 0u);
    // One differing pixel is enough to show that the argument turns the body, so both loops stop
    // at the first one.
    bool differs = false;
    for (int y = 0; y < img.height() && !differs; y++)
        for (int x = 0; x < img.width() && !differs; x++) differs = img.getPixel32(x, y) != turned.getPixel32(x, y);
    EXPECT_TRUE(differs);
}

} // namespace
