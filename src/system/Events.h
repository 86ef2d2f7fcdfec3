/*
 * Gathers the event names as compile-time string constants, so that senders and hearers share one
 * spelling and a mistyped constant name fails to compile, which a mistyped literal would not. The
 * constants say nothing about payload types, so the compiler cannot check that both sides agree on
 * one; a change of payload has to be made at every sender and hearer together. Several names
 * differ by only a word or an underscore, and each is a separate event.
 */
#pragma once
// Names of the events on the game's one bus (engine::Bus). Each value is spelled
// exactly as its constant, odd spellings included (WAPR_END, NPC_RECUE_COMPLETE):
// a sender and a hearer agree on nothing but the string and the payload.
//
// Payloads: the button channel (BUTTON_START_TOUCH, BUTTON_END_TOUCH) carries an
// action name as std::string; the event records (ROUTE_Data, BG_Data,
// MiningInfo, UpgradeInfo, AsteroidInfo) travel as std::shared_ptr of the record.
struct Events {
    // The struct serves only as a scope for the names, so no object of it can be made.
    Events() = delete;

    // Static constexpr members are implicitly inline, so this header can be included in many
    // source files without duplicate definitions. Names should be compared by their text: equal
    // literals are not guaranteed to share one address.
    static constexpr const char* SAVE_LOADED = "SAVE_LOADED";
    static constexpr const char* CLOUDSAVE_ERROR = "CLOUDSAVE_ERROR";
    static constexpr const char* BUTTON_END_TOUCH = "BUTTON_END_TOUCH";
    // A separate name from BUTTON_END_TOUCH, so hearing one does not bring the other.
    static constexpr const char* DIALOG_BUTTON_END_TOUCH = "DIALOG_BUTTON_END_TOUCH";
    static constexpr const char* TEXTINPUT = "TEXTINPUT";
    static constexpr const char* BUTTON_START_TOUCH = "BUTTON_START_TOUCH";
    static constexpr const char* LIGHTING_FLASH = "LIGHTING_FLASH";
    static constexpr const char* BUTTON_MOVE_TOUCH = "BUTTON_MOVE_TOUCH";
    static constexpr const char* SYSTEM_CHANGED = "SYSTEM_CHANGED";
    static constexpr const char* SYSTEM_OBJECT_SELECTED = "SYSTEM_OBJECT_SELECTED";
    // Distinct from SYSTEM_CHANGED above; a hearer that needs both has to subscribe to both.
    static constexpr const char* SYSTEM_ID_CHANGED = "SYSTEM_ID_CHANGED";
    static constexpr const char* PLANETS_CREATED = "PLANETS_CREATED";
    static constexpr const char* GLOBAL_TIME_RECEIVED = "GLOBAL_TIME_RECEIVED";
    static constexpr const char* DAILY_TASK_EVENT = "DAILY_TASK_EVENT";
    static constexpr const char* DAILY_TASK_CHANGED = "DAILY_TASK_CHANGED";
    static constexpr const char* EXPEDITION_TASK_EVENT = "EXPEDITION_TASK_EVENT";
    static constexpr const char* EXPEDITION_TASK_CHANGED = "EXPEDITION_TASK_CHANGED";
    static constexpr const char* STATIONS_CHANGED = "STATIONS_CHANGED";
    static constexpr const char* SHIP_POSITION = "SHIP_POSITION";
    static constexpr const char* COMPONENTS_SELECTED_CHANGED = "COMPONENTS_SELECTED_CHANGED";
    static constexpr const char* SHIP_INFO = "SHIP_INFO";
    static constexpr const char* SYSTEM_OBJECT_DISCOVERED = "SYSTEM_OBJECT_DISCOVERED";
    // Carries a BG_Data. Holding on to the shared record does not keep the stars alive, because
    // StarsInGroup holds plain pointers.
    static constexpr const char* BG_COLOR_CHANGED = "BG_COLOR_CHANGED";
    static constexpr const char* WARPED = "WARPED";
    // The string has the same letter order as the constant. Correcting only one use of it would
    // split senders from hearers without any compile error.
    static constexpr const char* WAPR_END = "WAPR_END";
    // Carries a ROUTE_Data, whose route may be empty, so hearers must not assume a first point.
    static constexpr const char* ROUTE_CHANGED = "ROUTE_CHANGED";
    static constexpr const char* MAP_CURRENT_POINT = "MAP_CURRENT_POINT";
    static constexpr const char* MAP_SELECTED_POINT = "MAP_SELECTED_POINT";
    static constexpr const char* RECALC_JUMP = "RECALC_JUMP";
    static constexpr const char* ASTEROID_BELT_IN = "ASTEROID_BELT_IN";
    static constexpr const char* PLANET_SELECTED = "PLANET_SELECTED";
    static constexpr const char* STATION_SELECTED = "STATION_SELECTED";
    static constexpr const char* GATES_SELECTED = "GATES_SELECTED";
    static constexpr const char* SET_MARKET = "SET_MARKET";
    static constexpr const char* SET_MISSIONS = "SET_MISSIONS";
    static constexpr const char* SET_ARROW_TO_OBJECT = "SET_ARROW_TO_OBJECT";
    static constexpr const char* SHIP_TO_BUY_SELECTED = "SHIP_TO_BUY_SELECTED";
    static constexpr const char* SHIP_FLEET_SELECTED = "SHIP_FLEET_SELECTED";
    static constexpr const char* SAVE_SLOT_SELECTED = "SAVE_SLOT_SELECTED";
    static constexpr const char* BOOKMARK_SELECTED = "BOOKMARK_SELECTED";
    static constexpr const char* SHIP_RECALC = "SHIP_RECALC";
    static constexpr const char* REDRAW_GALAXYMAP = "REDRAW_GALAXYMAP";
    static constexpr const char* MISSION_SELECTED = "MISSION_SELECTED";
    static constexpr const char* MODULE_IN_SHOP_SELECTED = "MODULE_IN_SHOP_SELECTED";
    static constexpr const char* CARGO_IN_SCREEN_SELECTED = "CARGO_IN_SCREEN_SELECTED";
    static constexpr const char* MODULE_SHOP_AVAILABLE_SELECTED = "MODULE_SHOP_AVAILABLE_SELECTED";
    static constexpr const char* MARKET_ITEM_SELECTED = "MARKET_ITEM_SELECTED";
    static constexpr const char* MODULE_ITEM_SELECTED = "MODULE_ITEM_SELECTED";
    static constexpr const char* WEAPON_IN_GROUP_SELECTED = "WEAPON_IN_GROUP_SELECTED";
    static constexpr const char* CHANGED_WEAPONS_ATTACK = "CHANGED_WEAPONS_ATTACK";
    static constexpr const char* GARAGE_SHIP_SELECTED = "GARAGE_SHIP_SELECTED";
    static constexpr const char* RATING_BATTLE_ITEM = "RATING_BATTLE_ITEM";
    static constexpr const char* MERCENARY_SELECTED = "MERCENARY_SELECTED";
    static constexpr const char* SHIP_BUY_REQUEST = "SHIP_BUY_REQUEST";
    static constexpr const char* MODULE_ITEM_CHECKED = "MODULE_ITEM_CHECKED";
    static constexpr const char* SHOW_MESSAGE = "SHOW_MESSAGE";
    static constexpr const char* SHIP_DESTROYED = "SHIP_DESTROYED";
    static constexpr const char* SHOW_DIALOG = "SHOW_DIALOG";
    static constexpr const char* DIALOG_PANEL_HIDE = "DIALOG_PANEL_HIDE";
    static constexpr const char* QUEST_END = "QUEST_END";
    static constexpr const char* SPAWN_PIRATE = "SPAWN_PIRATE";
    static constexpr const char* SPAWN_SHIP = "SPAWN_SHIP";
    static constexpr const char* CONTROL_SHIP = "CONTROL_SHIP";
    // Mining start and end both carry a MiningInfo, which holds a plain pointer to the asteroid
    // and does not own it.
    static constexpr const char* MINING_BEGIN = "MINING_BEGIN";
    static constexpr const char* MINING_END = "MINING_END";
    static constexpr const char* GOT_MINING_CARGO = "GOT_MINING_CARGO";
    static constexpr const char* SPAWN_PLAYER_SHIP = "SPAWN_PLAYER_SHIP";
    static constexpr const char* PLANET_SCAN_COMPLETED = "PLANET_SCAN_COMPLETED";
    static constexpr const char* PLANET_START_SCAN = "PLANET_START_SCAN";
    // Not an alias of PLANET_SCAN_COMPLETED: the suffix makes it an event of its own.
    static constexpr const char* PLANET_SCAN_COMPLETED_ID = "PLANET_SCAN_COMPLETED_ID";
    static constexpr const char* MODULE_REPAIRED = "MODULE_REPAIRED";
    static constexpr const char* MAKE_FIGHTERS = "MAKE_FIGHTERS";
    static constexpr const char* MENU_SWIPE_END = "MENU_SWIPE_END";
    static constexpr const char* MARKET_MAP_FILTER_CHANGE = "MARKET_MAP_FILTER_CHANGE";
    static constexpr const char* CAR_SMASH = "CAR_SMASH";
    // Carries an UpgradeInfo. Unlike the other records shown, it shares ownership of its main
    // object, so the module stays alive for as long as a hearer keeps the record.
    static constexpr const char* MODULE_UPGRADE_SELECTED = "MODULE_UPGRADE_SELECTED";
    static constexpr const char* QUEST_SELECTED = "QUEST_SELECTED";
    static constexpr const char* SHIP_TOUCHED = "SHIP_TOUCHED";
    static constexpr const char* CREATE_SYSTEM_EVENT = "CREATE_SYSTEM_EVENT";
    static constexpr const char* FLEET_CHANGED = "FLEET_CHANGED";
    // The two selection events write DAILYTASK and EXPEDITIONTASK as one word, while the task
    // events further up use DAILY_TASK and EXPEDITION_TASK. A name built by joining a prefix and a
    // suffix would therefore miss one of the forms.
    static constexpr const char* DAILYTASK_SELECTED = "DAILYTASK_SELECTED";
    static constexpr const char* EXPEDITIONTASK_SELECTED = "EXPEDITIONTASK_SELECTED";
    static constexpr const char* OWNSTATION_CARGO_CHECK = "OWNSTATION_CARGO_CHECK";
    static constexpr const char* OWNSTATION_UPDATE_CARGO = "OWNSTATION_UPDATE_CARGO";
    static constexpr const char* OWNSTATION_CARGO_SELECT = "OWNSTATION_CARGO_SELECT";
    static constexpr const char* OWNSTATION_UPDATE_GUARDS = "OWNSTATION_UPDATE_GUARDS";
    static constexpr const char* OWNSTATION_GUARD_SELECT = "OWNSTATION_GUARD_SELECT";
    static constexpr const char* OWNSTATION_GUARD_REMOVED = "OWNSTATION_GUARD_REMOVED";
    static constexpr const char* OWNSTATION_GUARD_REPAIRED = "OWNSTATION_GUARD_REPAIRED";
    static constexpr const char* OWNSTATION_UPDATE_TRADEROUTES = "OWNSTATION_UPDATE_TRADEROUTES";
    static constexpr const char* NPC_LEAVE_STATION = "NPC_LEAVE_STATION";
    // TRADE_ROUTES has an underscore here but not in OWNSTATION_UPDATE_TRADEROUTES, and both
    // strings are in use as separate names.
    static constexpr const char* OWNSTATION_UPDATE_TRADE_ROUTES_INFO = "OWNSTATION_UPDATE_TRADE_ROUTES_INFO";
    static constexpr const char* NPC_RECUE_COMPLETE = "NPC_RECUE_COMPLETE";
    // In these last three names the EVENT_ prefix is part of the string itself and must not be
    // dropped.
    static constexpr const char* EVENT_BUGS_KILLED = "EVENT_BUGS_KILLED";
    static constexpr const char* EVENT_NPC_INTIMIDATED_FAILED = "EVENT_NPC_INTIMIDATED_FAILED";
    static constexpr const char* EVENT_NPC_INTIMIDATED_SUCCESS = "EVENT_NPC_INTIMIDATED_SUCCESS";

    // How many names there are.
    static constexpr int COUNT = 96;
};
