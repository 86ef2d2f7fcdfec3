/*
 * Pulls in the headers the map's source files work with and defines four small stateless functions
 * over them. They sit in an unnamed namespace, so a source file that includes this header gets its
 * own copies and calls them without a prefix. Text usually passes through them in one order:
 * looked up by key, put in capitals if it is a heading, and escaped last if it goes into formatted
 * text.
 */
#pragma once
// Helpers shared by the files that make up the galaxy map (its life cycle,
// drawing and marks, words, selection, route and picture): texts, upper
// case, escaping for the info panel and a clamp.
#include "engine/MathConstants.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "assets/DBs.h"
#include "engine/Convert.h"
#include "engine/Log.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/events/Bus.h"
#include "engine/geom/Rectangle.h"
#include "engine/input/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "data/PlanetType.h"
#include "objects/Ships/Ship.h"
#include "objects/Ships/ShipInfo.h"
#include "system/ShipType.h"
#include "objects/ui/MapLinks.h"
#include "objects/ui/MapPoint.h"
#include "objects/ui/MapSelection.h"
#include "objects/ui/MapTextures.h"
#include "objects/ui/MarketIcon.h"
#include "objects/ui/StarMarker.h"
#include "render/LinesBatch.h"
#include "base/Text.h"
#include "base/screen.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "base/globalSettings.h"
#include "base/lang.h"
#include "system/EventData/ROUTE_Data.h"
#include "system/Events.h"
#include "data/FactionType.h"
#include "data/MarketType.h"
#include "system/Missions/DialogText.h"
#include "base/Rndm.h"
#include "system/Save/ExtraData.h"
#include "system/Save/ExtraData2.h"
#include "system/Save/ProgressData.h"
#include "system/Save/Save.h"
#include "system/Save/ScanData.h"
#include "system/StringSupport.h"
#include "data/SystemSafety.h"
#include "system/chances/PlanetConfig.h"
#include "data/CharacterType.h"
#include "universe/InfoPanel.h"
#include "universe/Galaxy/GalaxyStars.h"
#include "data/MapMarkerItem.h"
#include "assets/MapMarkersDB.h"
#include "assets/MarkerInfo.h"
#include "assets/NebulaDB.h"
#include "data/NebulaItem.h"
#include "data/RealPlanetDBItem.h"
#include "universe/Galaxy/RoutePlanner.h"
#include "universe/Managers/ShipsManager.h"
#include "data/StationDBItem.h"

namespace {

// The key is passed as its own fallback, so a word the language lacks appears as its key and not
// as an empty label.
inline std::string text(const std::string& key) { return lang::textOr(key, key); }

// Works on its own copy, byte by byte, and changes a to z alone. The bytes of accented or other
// non-Latin letters in UTF-8 lie outside that range and stay as they are.
inline std::string upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// For text going into the formatted version of the info box; the plain version takes the same text
// unescaped.
inline std::string esc(const std::string& s) { return InfoPanel::Escape(s); }

// The picture's alpha relies on this: at full zoom its formula gives (0.5 - 1) / 0.5 = -1, which
// becomes 0, while a quarter of full zoom gives 0.5.
inline double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }


} // namespace
