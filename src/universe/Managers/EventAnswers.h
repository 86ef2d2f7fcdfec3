#pragma once
// The answers to event dialogs, pressed on the dialog board's buttons. The
// codes 99995 to 99998 belong to events; every other code belongs to story and
// mission dialogs and leaves the events alone. Each event whose dialog is
// open takes the answer by its kind: pirates stand down or attack, the own
// station pays or fights, the arena battle starts or is declined, a stranded
// ship is helped, the player steps into or out of a fight, joins the police or
// the pirates, lets a contract target go or attacks it. A declined or unknown
// answer closes its dialog too, so a later answer never reaches the wrong event.
#include <cstdint>

class EventManagerFace;
class StarSystemEvent;

class EventAnswers {
public:
    static void onDialogButtonEnd(EventManagerFace& m, int32_t id);

    // How a block leaves: on with the next waiting event, or out of the handler.
    enum class Flow { Next, Return };
    static Flow PirateActivity(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow PirateStationAttack(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow Arena(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow Stranded(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow Versus(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow Law(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
    static Flow Target(EventManagerFace& m, int32_t index, StarSystemEvent& ev, int32_t id);
};
