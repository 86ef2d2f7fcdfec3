/*
 * Gives the pages their common frame: a header in one of several forms, an optional footer, and
 * helpers for alerts, toasts, captioned rows and tables. A page sets its header form first;
 * initialize then installs the header factory and calls the page's buildPage, and later layout
 * passes use chromeTop, chromeBottom and layoutChrome to fit the content between header and
 * footer. Pieces made by CreateHeader and CreateLayoutContent are noted in `labels` and `layouts`
 * as plain pointers, which releaseBuilt empties on dispose. Bus listeners are registered under the
 * page's address and removed on dispose and again in the destructor.
 */
#include "ui/screens/ScreenFrame.h"

#include <algorithm>
#include <utility>

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/events/Bus.h"
#include "engine/events/Event.h"
#include "engine/textures/Texture.h"
#include "engine/textures/TextureAtlas.h"
#include "engine/ui/Alert.h"
#include "engine/ui/ArrayCollection.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonGroup.h"
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PopUpManager.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TiledLayout.h"
#include "engine/ui/Toast.h"
#include "engine/ui/VerticalLayout.h"
#include "base/GameAtlases.h"
#include "base/Platform.h"
#include "sound/EffectsSound.h"
#include "ui/elements/Tools.h"

using namespace engine;

ScreenFrame::ScreenFrame(const std::string& titleKey) { setTitle(titleKey.empty() ? std::string() : Text(titleKey)); }

// Covers a page destroyed without dispose: its listeners would otherwise stay on the bus under a
// dead address.
ScreenFrame::~ScreenFrame() { Bus::get().removeListenersOf(this); }

std::string ScreenFrame::Text(const std::string& key) { return Tools::Text(key); }

std::string ScreenFrame::Upper(const std::string& text) { return Tools::ToUpper(text); }

// A null control gives a row with the caption alone.
std::shared_ptr<LayoutGroup> ScreenFrame::CaptionRow(const std::string& caption, std::shared_ptr<DisplayObject> control) {
    auto row = Tools::CreateColumnLayout(2, true, true, "left");
    auto label = std::make_shared<Label>();
    label->setText(caption);
    label->setTouchable(false);
    // A caption longer than its cell takes a second line rather than running under the control.
    label->setWordWrap(true);
    label->setWidth(kCellStartWidth);
    row->addChild(label);
    if (control) {
        // Only a FeathersControl takes a width here; another display object keeps its own size.
        if (auto* fc = dynamic_cast<FeathersControl*>(control.get())) fc->setWidth(kCellStartWidth);
        row->addChild(std::move(control));
    }
    return row;
}

// A missing atlas and a prefix without a match both give null, so callers must be ready for no
// picture. Of several matches the first in the atlas's order is taken.
std::shared_ptr<Texture> ScreenFrame::FirstTexture(const std::shared_ptr<TextureAtlas>& atlas,
                                                   const std::string& prefix) {
    if (!atlas) return nullptr;
    auto list = atlas->getTextures(prefix);
    return list.empty() ? nullptr : list.front();
}

std::shared_ptr<Texture> ScreenFrame::InterfaceTexture(const std::string& prefix) {
    return FirstTexture(GameAtlases::VECTOR_INTERFACE, prefix);
}

std::shared_ptr<Image> ScreenFrame::TabSkin(const std::shared_ptr<Texture>& texture, double alpha) {
    return Tools::TabSkin(texture, alpha);
}

void ScreenFrame::PlaySound(const EffectsSound& effect) { Tools::PlayEffect(effect); }

void ScreenFrame::PlayButton() { PlaySound(EffectsSound::button); }

void ScreenFrame::StyleLabel(Label& label, double size, uint32_t colour, bool bold, bool centred) {
    TextFormat f;
    f.font = Platform::Common_nameChina;
    f.size = size;
    // Drops the top byte, so colours may be given with or without alpha: 0xFFFFD270 becomes
    // 0xFFD270.
    f.color = colour & 0xFFFFFFu;
    f.bold = bold;
    f.horizontalAlign = centred ? Align::Center : Align::Left;
    f.verticalAlign = Align::Center;
    label.setFontStyles(f);
}

namespace {
// The name a page's alerts carry, so that the pop-up layer finds them again.
const char* const kPageAlert = "pageAlert";
} // namespace

Alert* ScreenFrame::OpenAlert() {
    // The pop-ups stand in the order they opened: the last page alert is the
    // topmost one; it counts while it is still open.
    DisplayObjectContainer* layer = PopUpManager::root();
    if (!layer) return nullptr;
    for (int i = layer->numChildren() - 1; i >= 0; --i) {
        auto* a = dynamic_cast<Alert*>(layer->getChildAt(i));
        // Other pop-ups, and alerts opened without the page's name, are passed over.
        if (!a || a->name() != kPageAlert) continue;
        // The topmost page alert decides alone: if it is already disposed the answer is null, even
        // if another one lies beneath it.
        return a->isDisposed() ? nullptr : a;
    }
    return nullptr;
}

// False when no page alert is open, otherwise whatever pressButton reports.
bool ScreenFrame::AnswerAlert(int index) {
    Alert* alert = OpenAlert();
    return alert && alert->pressButton(index);
}

// For questions whose answer touches the page. The alert may outlive the page, so the answer is
// dropped once the page is gone; ShowAlert gives its callback no such protection.
void ScreenFrame::AskPage(const std::string& messageKey, const std::string& titleKey,
                          const std::vector<std::string>& buttonKeys, AlertClose onAnswer) {
    std::weak_ptr<FeathersControl> self = weak();
    ShowAlert(messageKey, titleKey, buttonKeys, [self, this, onAnswer = std::move(onAnswer)](const std::string* chosen) {
        // The order counts: isDisposed reads `this`, which is valid only if the weak pointer has
        // not expired.
        if (self.expired() || isDisposed() || !onAnswer) return;
        onAnswer(chosen);
    });
}

void ScreenFrame::ShowAlert(const std::string& messageKey, const std::string& titleKey,
                            const std::vector<std::string>& buttonKeys, AlertClose onClose) {
    ShowAlertText(Text(messageKey), titleKey, buttonKeys, std::move(onClose));
}

// The common end of all page alerts: it names the alert so that OpenAlert can find it, and passes
// the answer on as the caption of the pressed button.
void ScreenFrame::ShowAlertText(const std::string& message, const std::string& titleKey,
                                const std::vector<std::string>& buttonKeys, AlertClose onClose) {
    std::vector<std::string> texts;
    // An answer the player cannot read is no answer: a missing text shows its key.
    for (const auto& k : buttonKeys) texts.push_back(Tools::TextOrKey(k));
    auto buttons = std::make_shared<ArrayCollection>(ArrayCollection::fromStrings(texts));
    Alert* alert = Alert::show(message, Text(titleKey), buttons);
    if (alert) {
        alert->setName(kPageAlert);
        // Worked out from the captions as shown, so it must get the same list as the buttons.
        alert->setCancelButtonIndex(Tools::CancelButtonIndex(texts));
    }
    if (!alert || !onClose) return;
    alert->addEventListener(Alert::EVENT_CLOSE, alert, [onClose](Event& e) {
        // Null stands for an alert closed without an answer; the pointer form of any_cast also
        // gives null, and does not throw, when the data is no string. `chosen` points into the
        // event, so a callback that needs the text later must copy it.
        const std::string* chosen = e.data().has_value() ? std::any_cast<std::string>(&e.data()) : nullptr;
        onClose(chosen);
    });
}

void ScreenFrame::ShowToast(const std::string& text, double seconds) { Toast::showMessage(text, seconds); }

// The target page's id serves as the event type. This page only announces it; the switch is up to
// whoever listens.
void ScreenFrame::go(const std::string& id) { dispatchEventWith(id, false); }
void ScreenFrame::go(const std::string& id, std::any handOver) { dispatchEventWith(id, false, std::move(handOver)); }

// Called through the factory that initialize installs. Hidden and Empty return early and never get
// the band's height, so chromeTop adds it for them. Title stops before the button; every other
// form gets one.
std::shared_ptr<Header> ScreenFrame::makeHeader() {
    auto header = std::make_shared<Header>();
    if (form_ == HeaderForm::Hidden) {
        header->setVisible(false);
        return header;
    }
    if (form_ == HeaderForm::Empty) {
        header->setHeight(0);
        return header;
    }
    if (topBand_ > 0) header->setMinHeight(topBand_);
    if (form_ == HeaderForm::Title) return header;
    auto button = std::make_shared<Button>();
    button->setLabel(Text(buttonKey_));
    std::weak_ptr<FeathersControl> self = weak();
    button->addEventListener(EventType::TRIGGERED, this, [this, self](Event&) {
        // Holds the page for the whole call, as the handler may lead to another page and release
        // this one. onHeaderButton is read at the press, so it may be set or changed after the
        // header is made.
        auto keep = self.lock();
        if (!keep || isDisposed()) return;
        if (onHeaderButton) onHeaderButton();
    });
    // The back form: the back arrow at the left; the others: a plain button at the right.
    if (form_ == HeaderForm::Back) {
        button->setStyleName(Button::ALTERNATE_STYLE_NAME_BACK_BUTTON);
        header->setLeftItems({button});
    } else {
        header->setRightItems({button});
    }
    return header;
}

// Stores the choice without rebuilding anything, so it has to come before the header is made.
void ScreenFrame::setHeaderForm(HeaderForm form, const std::string& buttonKey) {
    form_ = form;
    buttonKey_ = buttonKey;
}

// The factory is set before the base initializes, so that the base can use it for the header.
// buildPage comes last, which lets a page override the scroll policy set here. It is called from
// here and not from the constructor, where a virtual call would not reach the derived page.
void ScreenFrame::initialize() {
    setHeaderFactory([this] { return makeHeader(); });
    PanelScreen::initialize();
    setVerticalScrollPolicy(ScrollPolicy::ON);
    buildPage();
}

// Tells how much room the content leaves at the top. With a shift of 20 and a band of 40, Hidden
// and Empty give 60. Title with a base height of 50 gives 70: the band is not added again, as it
// already went into the header's minimum height. Close leaves the shift out, matching the header's
// position in layoutChrome.
double ScreenFrame::chromeTop() {
    double top = (form_ == HeaderForm::Close) ? 0 : Platform::_SHIFT_TOP;
    if (form_ == HeaderForm::Hidden || form_ == HeaderForm::Empty) return top + topBand_;
    return PanelScreen::chromeTop() + top;
}

double ScreenFrame::chromeBottom() {
    if (!footer_ || !footer_->visible()) return 0;
    if (auto* fc = dynamic_cast<FeathersControl*>(footer_)) {
        // Comparing the value with itself tests for NaN, which stands for no width set; the actual
        // width is used then. The width has to be set before validate, since the height read below
        // may depend on it.
        fc->setWidth(explicitWidth() == explicitWidth() ? explicitWidth() : actualWidth());
        fc->validate();
    }
    return footer_->height();
}

// The base places header and footer first; the lines below then correct its result, so they must
// follow it.
void ScreenFrame::layoutChrome() {
    PanelScreen::layoutChrome();
    if (Header* h = header(); h && topBand_ > 0) {
        // A header as tall as the band: its skin stretched down, not tiled
        // (a tile's lower edge would run across its middle).
        auto* skin = dynamic_cast<engine::Image*>(h->backgroundSkin().get());
        if (skin && skin->tileGrid() && skin->texture()) {
            const double tw = skin->texture()->width(), th = skin->texture()->height();
            skin->setTileGrid(std::nullopt);
            // Keeps a one-pixel edge and stretches the middle: a 32 by 32 picture gives the
            // rectangle 1, 1, 30, 30. At 2 pixels or less no middle would remain, so no grid is
            // set. The tile grid was removed above, so later passes skip this block for the same
            // skin.
            if (tw > 2 && th > 2) skin->setScale9Grid(Rectangle(1, 1, tw - 2, th - 2));
        }
    }
    if (Header* h = header()) {
        if (form_ == HeaderForm::Hidden || form_ == HeaderForm::Empty) h->setVisible(form_ != HeaderForm::Hidden);
        // A header of no height shows no title: it would hang half off the screen's top.
        if (form_ == HeaderForm::Empty && !h->title().empty()) h->setTitle(std::string());
        // Must use the same shift as chromeTop, or the content would start too high or too low
        // under the header.
        h->setY(form_ == HeaderForm::Close ? 0 : Platform::_SHIFT_TOP);
    }
    if (footer_) {
        if (auto* fc = dynamic_cast<FeathersControl*>(footer_)) {
            fc->setWidth(actualWidth());
            fc->validate();
        }
        // Placed only after validate, because its height decides where it starts: 50 high on a
        // page of 800, it stands at 750.
        footer_->setPosition(0, actualHeight() - footer_->height());
        // Moved to the last position so that it is drawn over children added after it.
        setChildIndex(footer_, numChildren() - 1);
    }
}

void ScreenFrame::usePageBackground() { setBackgroundSkin(std::make_shared<Quad>(100, 30, 0x333D45)); }

// Without `bottom` the bottom padding is left as it is, not reset to 0.
void ScreenFrame::useEdgePaddings(bool bottom) {
    setPaddingLeft(Platform::_SHIFT_LEFT);
    setPaddingRight(Platform::_SHIFT_RIGHT);
    if (bottom) setPaddingBottom(Platform::_SHIFT_BOTTOM);
}

void ScreenFrame::useColumnLayout(double gap, double paddingTop) {
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::TOP;
    layout->gap = gap;
    layout->paddingTop = paddingTop;
    setLayout(layout);
}

void ScreenFrame::useMiddleColumnLayout() {
    auto layout = std::make_shared<VerticalLayout>();
    layout->horizontalAlign = HorizontalAlign::JUSTIFY;
    layout->verticalAlign = VerticalAlign::MIDDLE;
    layout->gap = 10;
    layout->setPadding(30);
    setLayout(layout);
}

// The old footer is removed and disposed, so pointers to it end here. Null takes the footer away,
// and chromeBottom then gives 0. The layout is invalidated because the room for the content
// changes.
void ScreenFrame::setFooter(std::shared_ptr<DisplayObject> footer) {
    if (footer_) removeChild(footer_, true);
    footer_ = footer ? addChild(std::move(footer)) : nullptr;
    invalidate(INVALIDATION_FLAG_LAYOUT);
}

void ScreenFrame::listen(const std::string& type, std::function<void(Event&)> fn) {
    std::weak_ptr<FeathersControl> self = weak();
    Bus::get().addEventListener(type, this, [self, fn = std::move(fn)](Event& e) {
        // The lock keeps the page alive until `fn` returns, even if the handler leads to its
        // removal. Once the page is gone or disposed, the event is dropped.
        auto keep = self.lock();
        if (!keep || keep->isDisposed()) return;
        fn(e);
    });
}

void ScreenFrame::stopListening(const std::string& type) { Bus::get().removeEventListener(type, this); }

std::shared_ptr<LayoutGroup> ScreenFrame::CreateHeader(const std::string& text, const std::shared_ptr<Texture>& texture,
                                                       double alpha) {
    auto label = std::make_shared<Label>();
    label->setText(Upper(text));
    labels.push_back(label.get());
    auto row = Tools::CreateRowLayout(1, 0, 0, "center", true);
    if (texture) row->setBackgroundSkin(TabSkin(texture, alpha));
    layouts.push_back(row.get());
    row->addChild(label);
    return row;
}

// Builds one row with a cell per text and notes every piece for releaseBuilt: three texts add
// three labels and four layouts, the row itself being the last. Callers such as AddSlotSummary
// find their labels at the end of `labels`, in the order of the texts.
std::shared_ptr<LayoutGroup> ScreenFrame::CreateLayoutContent(const std::vector<std::string>& texts, bool upperCase,
                                                              const std::shared_ptr<Texture>& texture, double alpha,
                                                              uint32_t colour, uint32_t fontSize, bool fixedHeight) {
    // At least one column, so an empty list still gives a valid, empty row.
    auto row = Tools::CreateColumnLayout(static_cast<int>(std::max<size_t>(texts.size(), 1)), true, true, "left");
    if (fixedHeight) row->setHeight(30);
    for (const auto& t : texts) {
        auto label = std::make_shared<Label>();
        label->setText(t);
        // A text longer than its cell takes a second line.
        label->setWordWrap(true);
        // Colour 0 means no styling at all, and fontSize is then ignored too. Black text therefore
        // needs its alpha byte: 0xFF000000 is not 0 and is cut down to black in StyleLabel.
        if (colour != 0) StyleLabel(*label, fontSize, colour);
        if (upperCase) label->setText(Upper(t));
        label->setTouchable(false);
        auto cell = Tools::CreateRowLayout(1, 0, 0, "center", true);
        // The label takes the cell's width (and wraps in it).
        if (auto* l = dynamic_cast<TiledLayout*>(cell->layout().get())) {
            l->distributeWidths = true;
            l->tileHorizontalAlign = HorizontalAlign::JUSTIFY;
        }
        // Narrow at first, so that every cell fits the row (a tab picture is
        // wider than a third of a column); the row shares its width out.
        cell->setWidth(kCellStartWidth);
        if (texture) cell->setBackgroundSkin(TabSkin(texture, alpha));
        labels.push_back(label.get());
        cell->addChild(label);
        layouts.push_back(cell.get());
        row->addChild(cell);
    }
    // Must follow its cells, since releaseBuilt walks the list from the front and would otherwise
    // destroy the row before reaching them.
    layouts.push_back(row.get());
    return row;
}

std::shared_ptr<Toast> ScreenFrame::toastSkin() {
    auto toast = std::make_shared<Toast>();
    toast->setGap(0);
    toast->setPadding(1);
    if (auto tex = InterfaceTexture("bg_white")) toast->setBackgroundSkin(std::make_shared<Image>(tex));
    return toast;
}

// The lists hold plain pointers, so each piece in them must still exist at this point. Code that
// destroys one earlier has to take it out of its list first. A second call finds both lists empty
// and does nothing.
void ScreenFrame::releaseBuilt() {
    // Rows own their labels: take the labels off first, then the rows.
    for (auto*& l : labels) {
        // Passing true disposes the label as well as detaching it; one without a parent is only
        // forgotten.
        if (l && l->parent()) l->removeFromParent(true);
        l = nullptr;
    }
    labels.clear();
    // Cells come before the row that holds them.
    for (auto*& g : layouts) {
        if (g && g->parent()) g->removeFromParent(true);
        g = nullptr;
    }
    layouts.clear();
}

// The flag is set before anything else, so a call that comes back in during the teardown returns
// at once. Listeners go before the pieces they might touch. A derived page clears its own pointers
// first and calls this last, as SaveSlotsScreen does.
void ScreenFrame::dispose() {
    if (disposedOnce_) return;
    disposedOnce_ = true;
    Bus::get().removeListenersOf(this);
    releaseBuilt();
    PanelScreen::dispose();
}
