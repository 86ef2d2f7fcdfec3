#pragma once
// The board the dialog queue shows its lines on, as the world sees it: the
// screens' dialog board is one, and the game hands it to the queue
// (DialogManager::board). The world sets lines, hides the board and asks
// whether it is open; it never reaches the screens themselves.
class DialogText;

class DialogView {
public:
    virtual ~DialogView() = default;

    // Shows the line (its speaker, text and answers) and slides the board in.
    virtual void SetDialog(const DialogText* line) = 0;
    // Slides the board out; when it is out, DIALOG_PANEL_HIDE is sent.
    virtual void Hide() = 0;
    // One frame of typing, waiting and sliding.
    virtual void Update(double dt) = 0;
    // Takes the board apart; it shows nothing more.
    virtual void Destroy() = 0;

    // True while a line is shown; false from the moment the board starts to hide.
    virtual bool isOpen() const = 0;
    // True while the board is out of view: the next line may be set.
    virtual bool isHidden() const = 0;
    // The line shown has answers, and its text is typed out to its end.
    virtual bool hasOptions() const = 0;
    virtual bool typedAll() const = 0;

protected:
    DialogView() = default;
    DialogView(const DialogView&) = default;
    DialogView& operator=(const DialogView&) = default;
};
