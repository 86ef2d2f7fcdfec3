#pragma once
// What every page of the title menu, the in-flight settings menu and the port
// shares: the title from a text key, the header forms with their return
// button, moving to another page of the host (an event named by the page's id
// dispatched on the page itself), the table-row and section-header builders,
// the toast look, the bus listeners that go with the page, and teardown.
//
// A page derives from ScreenFrame, sets its header form and builds its content
// in buildPage(), which runs once, when the page first validates.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/PanelScreen.h"

namespace engine {
class Alert;
class DisplayObject;
class Event;
class Header;
class Image;
class Label;
class LayoutGroup;
class Texture;
class TextureAtlas;
class Toast;
}
class EffectsSound;
class ScreenFit;

class ScreenFrame : public engine::PanelScreen {
public:
    // How the header looks; each page takes the form its design gives it,
    // whatever its button's label ("MenuReturn", "MenuClose").
    enum class HeaderForm {
        Back,    // under the top inset; its button is the back arrow, the header's only left item
        Return,  // under the top inset; a plain button, the header's only right item
        Close,   // a plain button at the right, no top inset
        Title,   // under the top inset; the title alone, no button
        Empty,   // no button, no height
        Hidden,  // not shown
    };

    // The title is the text of the key; an empty key gives an empty title.
    explicit ScreenFrame(const std::string& titleKey = {});
    ~ScreenFrame() override;

    // The list the page's parts that follow the screen keep their fits in,
    // handed by the host's page maker before the page is built (the game's);
    // none: they are fitted once.
    void useScreenFits(std::shared_ptr<ScreenFit> fits) { screenFits_ = std::move(fits); }
    const std::shared_ptr<ScreenFit>& screenFits() const { return screenFits_; }

    // Keeps a band `height` points tall at the top of the page for the dialog
    // board, set before the page is first laid out: its header is at least
    // that tall (the board rests over its title, between its buttons), and a
    // page without a header on show starts its body under the band. 0 (the
    // title menu's pages): no band.
    void keepTopBand(double height) { topBand_ = height; }
    double topBand() const { return topBand_; }

    // Labels and rows the builders made; released by dispose().
    std::vector<engine::Label*> labels;
    std::vector<engine::LayoutGroup*> layouts;

    // One centred, upper-cased caption on a background picture.
    std::shared_ptr<engine::LayoutGroup> CreateHeader(const std::string& text,
                                                      const std::shared_ptr<engine::Texture>& texture, double alpha);
    // A table row, one cell per text. A colour of 0 keeps the theme's text look;
    // `fixedHeight` makes the row 30 high.
    std::shared_ptr<engine::LayoutGroup> CreateLayoutContent(const std::vector<std::string>& texts, bool upperCase,
                                                             const std::shared_ptr<engine::Texture>& texture,
                                                             double alpha, uint32_t colour, uint32_t fontSize,
                                                             bool fixedHeight = true);
    // The look of the page's content toasts (shown with no time-out).
    static std::shared_ptr<engine::Toast> toastSkin();

    // --- shared helpers ---
    // The text of a key ("" when the language has none).
    static std::string Text(const std::string& key);
    static std::string Upper(const std::string& text);
    // A settings-style row: a caption cell, then the control when one is given.
    // Cells start narrow (kCellStartWidth) so that two columns fit; the row stretches them.
    static constexpr double kCellStartWidth = 40;
    static std::shared_ptr<engine::LayoutGroup> CaptionRow(const std::string& caption,
                                                           std::shared_ptr<engine::DisplayObject> control = nullptr);
    // First texture of a name prefix in an atlas (null when the atlas or name is missing).
    static std::shared_ptr<engine::Texture> FirstTexture(const std::shared_ptr<engine::TextureAtlas>& atlas,
                                                         const std::string& prefix);
    static std::shared_ptr<engine::Texture> InterfaceTexture(const std::string& prefix);
    // A background skin of a row or tab (Tools::TabSkin: the white tab is tinted
    // steel blue so that the white titles drawn on it stand out).
    static std::shared_ptr<engine::Image> TabSkin(const std::shared_ptr<engine::Texture>& texture, double alpha);
    // Plays an effect through the game's sound manager (nothing without one).
    static void PlaySound(const EffectsSound& effect);
    static void PlayButton();
    // A text format in the common face.
    static void StyleLabel(engine::Label& label, double size, uint32_t colour, bool bold = false,
                           bool centred = true);
    // Alerts: message, title and button texts by key; `onClose` gets the
    // chosen button's text, or nothing when the alert closed without one.
    using AlertClose = std::function<void(const std::string* chosen)>;
    static void ShowAlert(const std::string& messageKey, const std::string& titleKey,
                          const std::vector<std::string>& buttonKeys, AlertClose onClose = {});
    // ShowAlert with a message already in words (built from several texts).
    static void ShowAlertText(const std::string& message, const std::string& titleKey,
                              const std::vector<std::string>& buttonKeys, AlertClose onClose = {});
    // ShowAlert whose answer reaches `onAnswer` only while this page still
    // lives (not disposed): a page closed under its alert ignores the answer.
    void AskPage(const std::string& messageKey, const std::string& titleKey, const std::vector<std::string>& buttonKeys,
                 AlertClose onAnswer);
    // The alert a page opened last, while it is on screen; null otherwise.
    static engine::Alert* OpenAlert();
    // Presses button `index` of that alert as a tap would; false when there is none.
    static bool AnswerAlert(int index);
    // A short message toast.
    static void ShowToast(const std::string& text, double seconds);

    // Moves the host to the page of `id` (dispatched on the page, not bubbling).
    void go(const std::string& id);
    // The same, handing the new page what it is to show (its takeHandOver).
    void go(const std::string& id, std::any handOver);

    // Called by the header's button.
    std::function<void()> onHeaderButton;

protected:
    void initialize() override;
    double chromeTop() override;
    double chromeBottom() override;
    void layoutChrome() override;

    // Builds the content; runs once, after the header exists.
    virtual void buildPage() {}
    // The header form and the key of its button ("MenuReturn", "MenuClose").
    void setHeaderForm(HeaderForm form, const std::string& buttonKey = {});
    HeaderForm headerForm() const { return form_; }
    // The page background: a quad of the menu colour stretched over the page.
    void usePageBackground();
    // Left, right (and bottom) paddings from the screen-edge insets.
    void useEdgePaddings(bool bottom = true);
    // The usual page body: full-width items stacked from the top.
    void useColumnLayout(double gap, double paddingTop = 0);
    // A short menu: full-width items stacked in the middle of the page.
    void useMiddleColumnLayout();
    // A bar kept at the bottom of the page, outside the scrolled body.
    void setFooter(std::shared_ptr<engine::DisplayObject> footer);
    engine::DisplayObject* footer() const { return footer_; }

    // Bus listeners of this page, all removed by dispose().
    void listen(const std::string& type, std::function<void(engine::Event&)> fn);
    void stopListening(const std::string& type);

    // Releases the builders' labels and rows.
    void releaseBuilt();

public:
    void dispose() override;

private:
    std::shared_ptr<ScreenFit> screenFits_;
    std::shared_ptr<engine::Header> makeHeader();

    HeaderForm form_ = HeaderForm::Return;
    std::string buttonKey_;
    double topBand_ = 0;
    engine::DisplayObject* footer_ = nullptr;
    bool disposedOnce_ = false;
};
