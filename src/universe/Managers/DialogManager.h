#pragma once
// The queue of dialog lines that any part of the game asks for (SHOW_DIALOG
// with a list of lines). The board shows one line at a time: whenever it is
// out of view the next line is handed to it; an answer button hides it; when
// the board has slid out and the queue is empty, BUTTON_END_TOUCH carries
// "BUTTON_ACTION_DIALOG_COMPLETE". While dialogCount is above 0 no gun fires.
// The world updates this manager every frame with the full step, also while
// paused; it holds no world objects.
#include <cstdint>
#include <memory>
#include <vector>

#include "universe/Managers/ManagerBase.h"

class DialogView;
class DialogText;

class DialogManager : public ManagerBase {
public:
    using Lines = std::vector<std::shared_ptr<DialogText>>;

    static constexpr const char* BUTTON_ACTION_DIALOG_COMPLETE = "BUTTON_ACTION_DIALOG_COMPLETE";

    DialogManager();
    ~DialogManager() override;

    // Hands the board the next line while it is out of view (one line a frame).
    void Update(double dt) override;

    // Ends the queue: lines dropped, board destroyed, listeners off.
    void Destory();
    void onDialogButtonEnd();
    void onShowDialogHandler(const Lines& lines);
    void onHidePanelHandler();
    // Appends the lines (nothing for an empty list).
    void AddDialog(const Lines& lines);

    Lines Dialogs;

    // Queue length as of the last addition or the last finished hide.
    static int32_t dialogCount;
    // The board the lines are shown on (the screens' dialog board); the game
    // sets it when it makes the board. Not owned.
    static DialogView* board;

    static void resetStatics();

private:
    bool listening_ = false;
};
