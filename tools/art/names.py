"""Every picture the game looks up by name, grouped by sheet or atlas.

Vector sheets are folders of SVG files under assets/art/<Sheet>/ (one file per
named child); bitmap atlases are PNG + XML pairs under assets/atlases/.
"""


def _rng(prefix, a, b):
    return [f"{prefix}{i}" for i in range(a, b + 1)]


ATLAS1 = (
    ["AsteroidCargoPack", "BG_ActiveMission", "BG_CompleteMission", "BG_FailedMission",
     "BG_NonActiveMission", "BG_Purple", "BG_storyMission", "CargoBox", "ChaffLauncherPart2",
     "ExplosionPartical", "ExplosionParticalPart", "ExplosionTorpedo", "MaterialBox", "SpaceStar",
     "WarpEffect"]
    + _rng("anglerBigDestroyedPart", 1, 3)
    + ["antiRocketPart"] + _rng("asterBreakPart", 1, 8)
    + ["asteroid1", "asteroid1_blur", "asteroid2", "asteroid2_blur", "asteroid3", "asteroid3_blur",
       "asteroidBoomEffect"] + _rng("astpnaut", 1, 3) + _rng("bioDamagePart", 1, 3)
    + ["blackHolePart", "cargoButton", "checkBox"] + _rng("cloud", 1, 3)
    + ["cpu_icon", "drone", "engineerMarker", "explosionWave", "fireEffect1", "fireEffect2",
       "fuelScoopPart", "iconSpaceShip", "iconSpaceStation", "icon_addBookmark", "icon_addPoint",
       "icon_alien", "icon_angryfist", "icon_asteroid", "icon_attack", "icon_autopilot1",
       "icon_autopilot2", "icon_bar", "icon_bookmark", "icon_boost", "icon_brake", "icon_cannons",
       "icon_cargo", "icon_chaffLauncher", "icon_chaffLauncher2", "icon_courier", "icon_crown",
       "icon_deliver", "icon_discovery", "icon_drones", "icon_external", "icon_external2",
       "icon_fighter", "icon_findGoods", "icon_fire", "icon_fleet", "icon_function", "icon_hangar",
       "icon_heatSink", "icon_help", "icon_jump", "icon_landing", "icon_left", "icon_limit",
       "icon_map", "icon_market", "icon_menu", "icon_mining", "icon_missileDefence", "icon_modules",
       "icon_murdercontract", "icon_pirate", "icon_power_engines", "icon_power_system",
       "icon_power_weapon", "icon_quicksave", "icon_radar", "icon_rats", "icon_rescue", "icon_right",
       "icon_route", "icon_scan", "icon_scope", "icon_service", "icon_settings",
       "icon_shieldcellbank", "icon_ship", "icon_shipMarket", "icon_signal", "icon_spy",
       "icon_station", "icon_steal", "icon_stick_leftRight", "icon_stick_upDown", "icon_takeoff",
       "icon_tasks", "icon_tourist", "impactBase", "marketHigh", "marketLow", "marketNormal",
       "missionMarker", "neutronStarPart", "paintBrush", "part_mine_base", "part_mine_blue",
       "part_mine_red", "particalShieldCellBank", "particalShipPart1", "particalShipPart2",
       "particalSparkle", "particleShieldDamage", "plasmaBullet", "polyBTN", "progressBarPart",
       "progressBarPartGlowHor", "progressBarPartGlowVer", "pulseWeapon", "radarDot", "radarTri",
       "railgunBullet", "rocketSmoke", "roundBTN", "seimicMineOff", "seimicMineOn",
       "selectionHullShieldBar", "selectionPart", "shadowBot"]
    + _rng("shipBigDestroyedPart", 1, 3)
    + ["shipMark"] + _rng("shipWreckPartBig", 1, 6) + _rng("shipWreckPartMedium", 1, 2)
    + _rng("shipWreckPartSmall", 1, 4)
    + ["sideButton", "simpleSmoke", "smallBTN", "smokeTrace", "spectrumCloseBTN"]
    + _rng("star_tail", 1, 3)
    + ["stick", "stick_bg", "targetArrow", "textBorders", "textShadow", "weaponCanon", "weaponGauss",
       "weaponHook", "weaponLaserBeam", "weaponLaserBeamOrange", "weaponLaserBeamPart",
       "weaponLaserBeamPartOrange", "weaponMiningLaserBeam", "weaponMiningLaserBeamPart",
       "weaponMissle", "weaponRailgun", "weaponTorpedo"]
)

# Drawings the game asks for beyond the catalogue's list of this sheet: the
# single-barrel fire icon of the HUD attack button and the two slanted button
# backs of the HUD buttons.
ATLAS1_EXTRA = ["icon_cannon", "skewBTN_LEFT", "skewBTN_RIGHT"]

ANOMALIES = ["blackHole", "lighting_bolt"]

CHARACTERS = (
    ["char_Eva", "char_Kaito"] + _rng("char_Pirate", 1, 4)
    + ["char_Police", "char_Ruby"] + _rng("char_Tourist", 1, 4)
    + ["char_Victor", "char_automaton", "char_dailyExploration", "char_dailyTask", "char_dina",
       "char_dragDealer", "char_evilRobo", "char_hologramAI", "char_none", "char_policeHead",
       "char_walker",
       # the five engineers of the story
       "char_BralenVostrik", "char_drQuillam", "char_Tamsk", "char_Yorel", "char_Mireth",
       "gameLogo", "icon_discord", "icon_facebook", "icon_reddit", "icon_twitter"]
)

MODULES = ["CannonWeapon", "CargoDroneController", "CargoRack", "CargoScanner", "ChaffLauncher",
           "DeepSpaceDrive", "DeepSpaceDriveBooster", "DefenceTurret", "EngineButton",
           "ExperimentalBooster", "FighterHangar", "FragmentCannon", "FuelScoop", "FuelTank",
           "GaussWeapon", "Heatsink", "Hull", "HullReinforcement", "LaserWeapon", "LifeSupport",
           "MineWeapon", "MiningWeapon", "MissileWeapon", "PhaseAnalyzer", "PirateScanner",
           "PlanetScanner", "PlanetaryVehicle", "PlasmaGunWeapon", "PowerDistributor", "PowerPlant",
           "PulseLaserWeapon", "RailgunWeapon", "RepairModule", "SeismicCharges", "Sensors",
           "Shields", "ShieldsBooster", "ShieldsCellBank", "SpectrumAnalyzer", "Thrusters",
           "TitanLanceWeapon", "TorpedoWeapon"]

INTERFACE = MODULES + [
    "bg_blue", "bg_blue_small", "bg_green", "bg_purple", "bg_red", "bg_tab_bg", "bg_tab_bg_blue",
    "bg_tab_bg_red", "bg_tab_bg_white", "bg_white", "bg_yellow_small", "icon_credits"
] + _rng("icon_demandHigh", 1, 3) + _rng("icon_demandLow", 1, 3) + [
    "icon_demandMed", "icon_materials", "icon_reputation", "moduleNone", "moduleSwap", "msg_bar",
    "redAlert"]

# Module category icons the game looks up by category name that the
# catalogue's list of this sheet lacks.
INTERFACE_EXTRA = ["Experimental2Booster", "HookWeapon"]

LANDING = ["CarBody", "CarColorBody", "CarEngineOff", "CarEngineOn", "CarWheel", "PlanetScannerPart",
           "blackHole1", "blackHole2", "carLight", "clouds_bg", "clouds_front", "dustPart1",
           "groundBackground", "lavaPart0", "planetAtmos", "planetBG_desert", "planetBG_icePlanet",
           "planetBG_lava", "planetBG_rock", "planetDrill"] + _rng("planetRock_", 1, 3) + [
           "planetScannerArrow", "planet_star", "snowPart0"]

PLANETS = ["PlanetLightCenter", "PlanetOuterShadowDark", "PlanetShadow", "PlanetShadowCenter",
           "PlanetShadowDark", "PlanetShadowFromCenter", "Sputnic"] + _rng("rings", 1, 3)

STATIONS = ["AsteroidStation", "FarmStation", "GatesParticle", "NovaStation", "OrbitalDark",
            "OrbitalWhite", "StationHighTech", "WarpGatesBuild", "WarpGatesReady"] + _rng("cloud", 1, 3)

SYSTEM = ["StarCountur", "StarCounturConflict", "iconGates", "iconNPCShip", "iconPirateShip",
          "iconPlayer", "iconPoliceShip", "iconStation", "infoBG", "infoSepeartor", "selection",
          "starHalo", "starMapBG", "starMapBGBlur", "systemEventIcon", "systemMapCenterPointer",
          "systemMapPlanet", "systemMapPlanetWithRings", "systemMapStar", "unknowPlanet"]

# Hull stems per ship sheet. Stems that already carry their own prefix keep it;
# the others get "ship_". Stems without a paint layer are listed apart.
SHIP_SHEETS = {
    "AtlasShips": ["atom", "avant", "cardinal", "chaser", "falcon", "goliath", "hawk", "ion", "kla6",
                   "kla8m", "mantis", "overseer", "pangolinMK2", "porter", "rogue", "scorpion",
                   "scout", "specter", "thorn", "vertex", "viking", "wasp", "zeus"],
    "AtlasShips2": ["discordia", "hyperion", "titan", "shipGuardian", "shipSwarmMother"],
    "AtlasShips3": ["Nemesis", "buran", "delver", "grinder", "kraken", "phasis", "sarffScout",
                    "valkiria", "shipSwarmBaby"],
    "AtlasShips4": ["anaconda", "corvete", "cutter", "keeper", "kla9"],
}
NO_COLOR = {"shipGuardian", "shipSwarmMother", "shipSwarmBaby", "sarffScout"}


def hull_name(stem):
    return stem if stem.startswith("ship") and stem[4:5].isupper() else "ship_" + stem


def ship_sheet_children(sheet):
    out = []
    for stem in SHIP_SHEETS[sheet]:
        h = hull_name(stem)
        out.append(h)
        if stem not in NO_COLOR:
            out.append(h + "_color")
        out.append(h + "_eng")
    out += ["ship_blue_eng", "ship_fire_eng"]
    return out


def ship_light_children(sheet):
    return [hull_name(s) + "_light" for s in SHIP_SHEETS[sheet]]


VECTOR_SHEETS = {
    "Atlas1": ATLAS1 + ATLAS1_EXTRA,
    "AtlasStations1": STATIONS,
    "AtlasCharacters": CHARACTERS,
    "AtlasSystem": SYSTEM,
    "AtlasInterface": INTERFACE + INTERFACE_EXTRA,
    "AtlasPlanets": PLANETS,
    "AtlasShips": ship_sheet_children("AtlasShips"),
    "AtlasShips2": ship_sheet_children("AtlasShips2"),
    "AtlasShips3": ship_sheet_children("AtlasShips3"),
    "AtlasShips4": ship_sheet_children("AtlasShips4"),
    "AtlasAnomalies": ANOMALIES,
    "AtlasShipsLight": ship_light_children("AtlasShips"),
    "AtlasShips2Light": ship_light_children("AtlasShips2"),
    "AtlasShips3Light": ship_light_children("AtlasShips3"),
    "AtlasShips4Light": ship_light_children("AtlasShips4"),
    "AtlasLanding": LANDING,
}

# Multi-frame children: name -> frame count (files "<name>_0001.svg" ...).
FRAMES = {
    "WarpEffect": 4,
    "fireEffect1": 4,
    "fireEffect2": 4,
    "explosionWave": 3,
    "lighting_bolt": 3,
    "GatesParticle": 2,
    "checkBox": 2,          # checked, then unchecked
}

SOLAR_BODIES = ["Mercury", "Venus", "Earth", "Mars", "Ceres", "Jupiter", "Saturn", "Uranus",
                "Neptune", "Pluto", "Haumea", "Makemake", "Eris"]

# Bitmap atlases: atlas name -> region names.
BITMAP_ATLASES = {
    "main": ["menu_bg", "map_warp", "map_atmosphere", "map_lens", "blackPanel", "panelBG", "barBG",
             "barGreen", "barOrange", "barBlue", "barWhite", "bg_starSmall", "bg_starMedR",
             "bg_starMed", "bg_starBigR", "bg_starBig", "bg_starLarge"]
            + ["map_" + b for b in SOLAR_BODIES],
    "zorvek": ["zorvekLogo"],
    "secondLogo": ["logoZorvekOrvandel"],
    "menuImages": ["market", "bar", "spaceport", "service", "menumissions", "discoveries"],
    "Stars": ["staticBG", "NebulaHorsehead", "NebulaPencil", "NebulaBarnards_Loop", "NebulaCrA",
              "NebulaCalifornia", "NebulaDefault", "NebulaDefaultPlanetary", "starRed",
              "starYellow", "starViolet", "starBlue", "starBlueWhite", "starBH", "starWhite",
              "starJet", "starOrange"],
    "help": ["combat", "missions", "threeSystems", "cargoSystem", "bounty", "blackHole",
             "collecting", "ranks", "repair", "fleet", "dialogs"],
    "displacmentTextures": ["map_rocky1", "map_icy1"] + [f"map_gasGiant{i}Low" for i in range(1, 5)]
                           + [f"map_gasGiant{i}High" for i in range(1, 5)]
                           + ["map_starLow", "map_starHigh", "map_lens"],
    "keyboard": ["SoftKeyboardGlobalBackground"] + [
        f"SoftKeyboardKeySkin{k}{s}" for k in ("Regular", "Special", "HasVariants")
        for s in ("Up", "Hover", "Down")],
}

# UI theme atlas regions (texture scale 2: the drawing is twice the unit size).
THEME = [
    "focus-indicator-skin0000", "background-skin0000", "background-disabled-skin0000",
    "background-inset-skin0000", "background-inset-disabled-skin0000", "background-focused-skin0000",
    "background-inset-danger-skin0000", "background-light-border-skin0000",
    "background-dark-border-skin0000", "background-danger-border-skin0000",
    "progressBarForeground0000", "progressBarBackground0000", "button-up-skin0000",
    "button-down-skin0000", "button-disabled-skin0000", "toggle-button-selected-up-skin0000",
    "toggle-button-selected-disabled-skin0000", "call-to-action-button-up-skin0000",
    "call-to-action-button-down-skin0000", "danger-button-up-skin0000", "danger-button-down-skin0000",
    "back-button-up-skin0000", "back-button-down-skin0000", "back-button-disabled-skin0000",
    "forward-button-up-skin0000", "forward-button-down-skin0000", "forward-button-disabled-skin0000",
    "tab-up-skin0000", "tab-down-skin0000", "tab-disabled-skin0000", "tab-selected-up-skin0000",
    "tab-selected-disabled-skin0000", "picker-list-button-icon0000",
    "picker-list-button-selected-icon0000", "picker-list-button-disabled-icon0000",
    "picker-list-item-renderer-selected-icon0000", "spinner-list-selection-overlay-skin0000",
    "check-up-icon0000", "check-down-icon0000", "check-disabled-icon0000",
    "check-selected-up-icon0000", "check-selected-down-icon0000", "check-selected-disabled-icon0000",
    "radio-selected-up-icon0000", "radio-selected-down-icon0000", "radio-selected-disabled-icon0000",
    "page-indicator-selected-symbol0000", "page-indicator-symbol0000", "search-icon0000",
    "search-disabled-icon0000", "item-renderer-up-skin0000", "item-renderer-selected-up-skin0000",
    "inset-item-renderer-up-skin0000", "inset-item-renderer-selected-up-skin0000",
    "first-inset-item-renderer-up-skin0000", "first-inset-item-renderer-selected-up-skin0000",
    "last-inset-item-renderer-up-skin0000", "last-inset-item-renderer-selected-up-skin0000",
    "single-inset-item-renderer-up-skin0000", "single-inset-item-renderer-selected-up-skin0000",
    "drag-handle-icon0000", "header-background-skin0000", "header-popup-background-skin0000",
    "callout-arrow-top-skin0000", "callout-arrow-right-skin0000", "callout-arrow-bottom-skin0000",
    "callout-arrow-left-skin0000", "danger-callout-arrow-top-skin0000",
    "danger-callout-arrow-right-skin0000", "danger-callout-arrow-bottom-skin0000",
    "danger-callout-arrow-left-skin0000", "horizontal-simple-scroll-bar-thumb-skin0000",
    "vertical-simple-scroll-bar-thumb-skin0000", "item-renderer-drill-down-accessory-icon0000",
    "item-renderer-drill-down-accessory-selected-icon0000", "tree-disclosure-open-icon0000",
    "tree-disclosure-open-selected-icon0000", "tree-disclosure-closed-icon0000",
    "tree-disclosure-closed-selected-icon0000", "data-grid-header-sort-ascending-icon0000",
    "data-grid-header-sort-descending-icon0000", "data-grid-header-divider-skin0000",
    "data-grid-vertical-divider-skin0000", "data-grid-column-resize-skin0000",
    "data-grid-column-drop-indicator-skin0000", "play-pause-toggle-button-play-up-icon0000",
    "play-pause-toggle-button-play-down-icon0000", "play-pause-toggle-button-pause-up-icon0000",
    "play-pause-toggle-button-pause-down-icon0000",
    "overlay-play-pause-toggle-button-play-up-icon0000",
    "overlay-play-pause-toggle-button-play-down-icon0000",
    "full-screen-toggle-button-enter-up-icon0000", "full-screen-toggle-button-enter-down-icon0000",
    "full-screen-toggle-button-exit-up-icon0000", "full-screen-toggle-button-exit-down-icon0000",
    "mute-toggle-button-muted-up-icon0000", "mute-toggle-button-muted-down-icon0000",
    "mute-toggle-button-loud-up-icon0000", "mute-toggle-button-loud-down-icon0000",
    "volume-slider-minimum-track-skin0000", "volume-slider-maximum-track-skin0000",
    "seek-slider-progress-skin0000",
]


def check_counts():
    expect = {"Atlas1": 195 + len(ATLAS1_EXTRA), "AtlasAnomalies": 2, "AtlasInterface": 67 + len(INTERFACE_EXTRA), "AtlasLanding": 26,
              "AtlasPlanets": 10, "AtlasShips": 71, "AtlasShips2": 15, "AtlasShips3": 27,
              "AtlasShips4": 17, "AtlasShipsLight": 23, "AtlasShips2Light": 5,
              "AtlasShips3Light": 9, "AtlasShips4Light": 5, "AtlasStations1": 12, "AtlasSystem": 20}
    bad = {k: (len(VECTOR_SHEETS[k]), v) for k, v in expect.items() if len(VECTOR_SHEETS[k]) != v}
    for k, v in VECTOR_SHEETS.items():
        if len(set(v)) != len(v):
            bad[k + " duplicates"] = [x for x in v if v.count(x) > 1]
    return bad


if __name__ == "__main__":
    print(check_counts() or "counts ok")
    print("characters:", len(CHARACTERS), "theme:", len(THEME))
