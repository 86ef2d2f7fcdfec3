/*
 * Turns a fixed table of rumour texts into BarRumor records and appends them to the caller's list.
 * The language code selects one of two texts per row, and the station name decides whether a
 * rumour is global or tied to one place. Nothing checks for rumours already present, so a second
 * call adds the whole set again.
 */
#include "system/chances/externalRMR.h"

#include "system/chances/BarRumor.h"

namespace {

// The pointers refer to string literals, which live as long as the program, so rows need no
// ownership or cleanup.
struct BuiltInRumor {
    const char* station;  // empty: told at every station
    // Used for each language code other than "ru", so it also serves as the fallback text.
    const char* english;
    const char* russian;
};

// The seven rumours in the order they are told.
const BuiltInRumor kRumors[] = {
    {"", "Some spacer swore to me there's a planet called Fearaksis, covered in diamonds from pole to pole. Diamonds! I told him to stop drinking the coolant. Fairy tales for rookies.",
     "Один космолётчик клялся мне, что есть планета Феараксис, вся покрытая алмазами от полюса до полюса. Алмазами! Я посоветовал ему перестать пить охладитель. Сказки для новичков."},
    {"Abyss Station", "They found a man drifting in his capsule not far from here. Half frozen, half mad. All he could talk about was a shining planet he passed on the way from the core systems. Porta.de.Deus, he called it. The Gate of God.",
     "Недалеко отсюда нашли человека, дрейфовавшего в спасательной капсуле. Полузамёрзший, полубезумный. Всё твердил о сияющей планете, которую видел по пути из центральных систем. Порта-де-Деус, называл он её. Врата Бога."},
    {"Terminus Starport", "We had a slave through here once who swore he was an explorer. Kept raving about a gate on some planet on the way to the Eagle Nebula. Said it leads to another galaxy. Nobody believed him, but nobody laughed either.",
     "Был тут у нас однажды раб, который уверял, что он исследователь. Всё бредил о вратах на какой-то планете по дороге к туманности Орёл. Говорил, что они ведут в другую галактику. Никто ему не поверил, но никто и не смеялся."},
    {"Quessar Hub", "A scientist drank here for a week. Said his instruments picked up gamma radiation so strong it looked like a second galactic centre, out in the direction of the Distant Colony. Then he left and never came back.",
     "Один учёный пил здесь целую неделю. Говорил, что его приборы поймали гамма-излучение такой силы, будто там второй центр галактики, где-то в стороне Дальней колонии. Потом улетел и больше не возвращался."},
    {"", "Watch out for a new sect calling themselves God's Gate. They recruit pilots, take their ships and nobody hears from them again.",
     "Берегись новой секты, что зовёт себя Вратами Бога. Они вербуют пилотов, забирают их корабли, и больше о тех никто не слышит."},
    {"", "Ever heard of Beagle Point? The very edge of the galaxy. It carries the name of the first pilot who got there. Most who try it never see home again.",
     "Слыхал про Бигл-Пойнт? Самый край галактики. Назван в честь первого пилота, который туда добрался. Большинство тех, кто пробует повторить, домой уже не возвращаются."},
    {"Kowald Station", "Repent, pilots! The Gates of God will open and the unworthy will burn in the light of a thousand suns! Porta Dei aperietur, et lux iudicabit omnes.",
     "Покайтесь, пилоты! Врата Божьи откроются, и недостойные сгорят в свете тысячи солнц! Porta Dei aperietur, et lux iudicabit omnes."},
};

} // namespace

void externalRMR::LoadExternalRMR(std::vector<BarRumor>* rumors, const std::string& langCode) {
    if (!rumors) return;
    // An exact, case-sensitive match: "ru" selects Russian, while "RU" or "ru-RU" gets the English
    // text.
    const bool russian = langCode == "ru";
    // Table order becomes list order, placed after whatever the list already holds.
    for (const BuiltInRumor& r : kRumors) {
        BarRumor b;
        b.StationName = r.station;
        // Derived from the name rather than stored in the table: "Abyss Station" gives false, an
        // empty name true. Three of the seven rows are global.
        b.isGlobal = b.StationName.empty();
        // Records the requested language, not that of the text: "de" yields Lang "de" with English
        // text.
        b.Lang = russian ? "ru" : langCode;
        b.text = russian ? r.russian : r.english;
        // The list receives its own copy, so later edits to an entry leave the table untouched.
        rumors->push_back(b);
    }
}
