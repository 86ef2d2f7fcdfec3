/*
 * Queues dialog lines arriving over the event bus and feeds them to a shared static board from
 * Update. The button event only hides the board; the later panel-hide event refreshes the count
 * and, once the queue is empty, announces completion. The listeners capture this object, so they
 * must come off the bus before it dies.
 */
#include "universe/Managers/DialogManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "system/Events.h"
#include "system/Missions/DialogText.h"
#include "universe/Managers/DialogView.h"

int32_t DialogManager::dialogCount = 0;
DialogView* DialogManager::board = nullptr;

DialogManager::DialogManager() {
    auto& bus = engine::Bus::get();
    bus.addEventListener(Events::SHOW_DIALOG, this, [this](engine::Event& e) {
        const std::any& d = e.data();
        // The payload may be the list itself or a shared pointer to one; a null pointer is ignored
        // silently, any other type is logged.
        if (const auto* lines = std::any_cast<Lines>(&d)) {
            onShowDialogHandler(*lines);
        } else if (const auto* held = std::any_cast<std::shared_ptr<Lines>>(&d)) {
            if (*held) onShowDialogHandler(**held);
        } else {
            engine::Log::errorOnce("DialogManager: SHOW_DIALOG without a list of dialog lines; ignored");
        }
    });
    bus.addEventListener(Events::DIALOG_BUTTON_END_TOUCH, this, [this](engine::Event&) { onDialogButtonEnd(); });
    bus.addEventListener(Events::DIALOG_PANEL_HIDE, this, [this](engine::Event&) { onHidePanelHandler(); });
    listening_ = true;
}

DialogManager::~DialogManager() {
    if (listening_) engine::Bus::get().removeListenersOf(this);
}

void DialogManager::AddDialog(const Lines& lines) {
    if (lines.empty()) return;
    Dialogs.insert(Dialogs.end(), lines.begin(), lines.end());
    dialogCount = static_cast<int32_t>(Dialogs.size());
}

void DialogManager::onShowDialogHandler(const Lines& lines) { AddDialog(lines); }

void DialogManager::onDialogButtonEnd() {
    if (board) board->Hide();
}

void DialogManager::onHidePanelHandler() {
    // Update takes lines without touching the count, so it still includes the line on show. With
    // three lines queued it stays 3 while the first is shown and drops to 2 here; after the last
    // line it reaches 0.
    dialogCount = static_cast<int32_t>(Dialogs.size());
    if (Dialogs.empty())
        engine::Bus::get().dispatchEventWith(Events::BUTTON_END_TOUCH, true,
                                             std::string(BUTTON_ACTION_DIALOG_COMPLETE));
}

void DialogManager::Update(double dt) {
    if (!board) return;
    board->Update(dt);
    if (board->isHidden() && !Dialogs.empty()) {
        // The copied pointer keeps the line alive once erase removes it from the queue.
        std::shared_ptr<DialogText> d = Dialogs.front();
        Dialogs.erase(Dialogs.begin());
        // A line without a speaker is dropped unseen.
        if (d && d->character) board->SetDialog(d.get());
    }
}

void DialogManager::Destory() {
    Dialogs.clear();
    if (board) {
        board->Destroy();
        board = nullptr;
    }
    // Clearing the flag makes a second call, and the destructor, skip the removal.
    if (listening_) {
        auto& bus = engine::Bus::get();
        bus.removeEventListener(Events::SHOW_DIALOG, this);
        bus.removeEventListener(Events::DIALOG_BUTTON_END_TOUCH, this);
        bus.removeEventListener(Events::DIALOG_PANEL_HIDE, this);
        listening_ = false;
    }
}

void DialogManager::resetStatics() {
    dialogCount = 0;
    board = nullptr;
}
