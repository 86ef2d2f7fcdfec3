#include "engine/ui/LayoutProbe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <typeinfo>

#if defined(__GNUG__)
#include <cxxabi.h>
#endif

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/geom/Matrix.h"
#include "engine/text/TextField.h"
#include "engine/ui/Alert.h"
#include "engine/ui/Button.h"
#include "engine/display/Image.h"
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/Scroller.h"
#include "engine/ui/SimpleScrollBar.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

// Where content must lie on one axis of the stage, and what sets that.
struct Span {
    double lo = -kUnbounded, hi = kUnbounded;
    std::string by;
    void limit(double l, double h, const std::string& who) {
        if (l > lo) lo = l;
        if (h < hi) hi = h;
        by = who;
    }
};

struct Walk {
    std::string page;
    bool titled = false;  // the page is named by a screen's or an alert's title
    Span x, y;
    bool scene = false;
    // An ancestor already stood outside: what it holds is not told again.
    bool reported = false;
    const Scroller* scroller = nullptr;
    // Axes a scroller moves the content along: off the screen there is not cut.
    bool scrolledX = false, scrolledY = false;
    // What is let through to the screen (the screen, masks and scrollers' views).
    Span viewX, viewY;
};

// A text as drawn, kept for the looks across the page once the walk is done.
struct DrawnText {
    size_t order = 0;
    std::string page;
    bool titled = false;
    bool scene = false;
    DisplayObject* named = nullptr;  // the control the text belongs to
    DisplayObject* row = nullptr;    // what holds that control: its row
    bool heading = false;            // a header's title, not a row
    bool label = false;              // a label's text (a row's cell), not a button's caption
    Rectangle shown;                 // the part of it a player sees
    double size = 0;
};

// A control as drawn, kept to find what it is drawn over.
struct DrawnControl {
    size_t order = 0;
    std::string page;
    bool scene = false;
    bool own = false;  // one of the game's own (a HUD's round button)
    DisplayObject* object = nullptr;
    Rectangle shown;
};

bool inside(const DisplayObject* o, const DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

// The part of a box within the spans content is shown in; empty when none is.
Rectangle clipped(const Rectangle& r, const Span& x, const Span& y) {
    const double l = std::max(r.x, x.lo), t = std::max(r.y, y.lo);
    const double rr = std::min(r.right(), x.hi), b = std::min(r.bottom(), y.hi);
    if (rr <= l || b <= t) return Rectangle();
    return Rectangle(l, t, rr - l, b - t);
}

// Controls a player acts on, whose faces must not hide other controls' text.
bool actedOn(DisplayObject& o) {
    return dynamic_cast<Button*>(&o) || dynamic_cast<Slider*>(&o) || dynamic_cast<SimpleScrollBar*>(&o);
}

std::string figure(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

std::string tenths(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// The text as a reader sees it: tags dropped, cut short.
std::string shownText(const std::string& text) {
    std::string out;
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag) out += c == '\n' || c == '\r' ? ' ' : c;
    }
    if (out.size() > 48) {
        size_t cut = 45;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out = out.substr(0, cut) + "...";
    }
    return out;
}

bool blank(const std::string& s) {
    for (char c : s)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return false;
    return true;
}

std::string controlName(DisplayObject& o) {
    std::string name = LayoutProbe::kindOf(o);
    std::string text;
    if (auto* b = dynamic_cast<Button*>(&o)) text = b->label();
    else if (auto* l = dynamic_cast<Label*>(&o)) text = l->text();
    else if (auto* h = dynamic_cast<Header*>(&o)) text = h->title();
    else if (auto* t = dynamic_cast<TextField*>(&o)) text = t->text();
    if (!blank(text)) name += " \"" + shownText(text) + "\"";
    return name;
}

std::string boxText(const Rectangle& r) {
    return figure(r.width) + "x" + figure(r.height) + " at " + figure(r.x) + "," + figure(r.y);
}

class Prober {
public:
    Prober(Stage& stage, const LayoutProbe::Options& o) : stage_(stage), opt_(o) {}

    std::vector<LayoutProbe::Fault> run() {
        Walk w;
        w.page = "the screen";
        w.x.limit(0, stage_.stageWidth(), "the screen");
        w.y.limit(0, stage_.stageHeight(), "the screen");
        w.viewX = w.x;
        w.viewY = w.y;
        for (int i = 0; i < stage_.numChildren(); ++i) {
            DisplayObject* child = stage_.getChildAt(i);
            if (!child) continue;
            Walk top = w;
            top.page = child->name().empty() ? LayoutProbe::kindOf(*child) : child->name();
            Matrix m = child->transformationMatrix();
            visit(*child, m, top, 0);
        }
        lookOverDrawOrder();
        lookOverRowSizes();
        return std::move(faults_);
    }

private:
    void add(const Walk& w, DisplayObject& o, const std::string& what) {
        faults_.push_back({w.page, controlName(o), what});
    }

    // True when the box runs over the span on an axis (and tells so).
    bool outside(const Walk& w, DisplayObject& o, const Rectangle& box, const char* subject) {
        const double t = opt_.tolerance;
        std::string what;
        if (box.x < w.x.lo - t || box.right() > w.x.hi + t)
            what = std::string(subject) + " " + boxText(box) + " runs past " + w.x.by + " (" + figure(w.x.lo) +
                   " to " + figure(w.x.hi) + " across)";
        else if (box.y < w.y.lo - t || box.bottom() > w.y.hi + t)
            what = std::string(subject) + " " + boxText(box) + " runs past " + w.y.by + " (" + figure(w.y.lo) +
                   " to " + figure(w.y.hi) + " down)";
        if (what.empty()) return false;
        add(w, o, what);
        return true;
    }

    void visitText(TextField& tf, const Matrix& m, const Walk& w) {
        if (blank(tf.text())) return;
        DisplayObject& named = tf.parent() && dynamic_cast<FeathersControl*>(tf.parent())
                                   ? static_cast<DisplayObject&>(*tf.parent())
                                   : static_cast<DisplayObject&>(tf);
        const double drawn = tf.drawnSize() * std::sqrt(m.c * m.c + m.d * m.d);
        if (opt_.minTextSize > 0 && drawn < opt_.minTextSize - 0.05)
            add(w, named, "text drawn " + tenths(drawn) + " high, under the smallest size " + figure(opt_.minTextSize));
        if (tf.breaksAWord()) add(w, named, "text breaks a word across lines, the word wider than its box");
        const Rectangle text = tf.textBounds();
        if (text.isEmpty()) return;
        const Rectangle box = m.transformRect(Rectangle(0, 0, tf.boxWidth(), tf.boxHeight()));
        const Rectangle drawnText = m.transformRect(text);
        bool heading = false;
        for (const DisplayObject* a = &tf; a && !heading; a = a->parent()) heading = dynamic_cast<const Header*>(a);
        const bool isLabel = dynamic_cast<Label*>(&named) != nullptr;
        texts_.push_back({order_++, w.page, w.titled, w.scene, &named, named.parent(), heading, isLabel,
                          clipped(drawnText, w.viewX, w.viewY), drawn});
        const double t = opt_.tolerance;
        if (drawnText.x < box.x - t || drawnText.right() > box.right() + t) {
            add(w, named, "text " + figure(drawnText.width) + " wide in a box " + figure(box.width) + " wide at " +
                              figure(box.x) + "," + figure(box.y));
            return;
        }
        if (drawnText.y < box.y - t || drawnText.bottom() > box.bottom() + t) {
            add(w, named, "text " + figure(drawnText.height) + " high in a box " + figure(box.height) +
                              " high at " + figure(box.x) + "," + figure(box.y));
            return;
        }
        if (!w.scene && !w.reported) outside(w, named, drawnText, "text");
        else if (w.scene && !w.reported) cutByScreen(w, named, drawnText);
    }

    // A scene's text may stand anywhere off the screen, but a text the
    // window's edge cuts through is read in part.
    void cutByScreen(const Walk& w, DisplayObject& o, const Rectangle& r) {
        const double t = opt_.tolerance, W = stage_.stageWidth(), H = stage_.stageHeight();
        const bool off = r.right() <= 0 || r.x >= W || r.bottom() <= 0 || r.y >= H;
        if (off || (r.x >= -t && r.right() <= W + t && r.y >= -t && r.bottom() <= H + t)) return;
        add(w, o, "text " + boxText(r) + " is cut by the edge of the screen (" + figure(W) + "x" + figure(H) + ")");
    }

    // Pictures laid out as a page's content (a logo in its row) are held to
    // the screen as controls are.
    void visitPicture(Image& image, const Matrix& m, const Walk& w) {
        if (w.scene || w.reported || !dynamic_cast<FeathersControl*>(image.parent())) return;
        Walk screen = w;
        screen.x = Span{};
        screen.y = Span{};
        if (!w.scrolledX) screen.x.limit(0, stage_.stageWidth(), "the screen");
        if (!w.scrolledY) screen.y.limit(0, stage_.stageHeight(), "the screen");
        outside(screen, image, m.transformRect(image.getBounds(&image)), "picture");
    }

    // Whether a scene's text belongs to a part that travels with it as it pans.
    bool travels(DisplayObject* o) const {
        if (!opt_.travelsWithScene) return false;
        for (; o; o = o->parent())
            if (opt_.travelsWithScene(*o)) return true;
        return false;
    }

    // A control drawn after a text, over it, hides it; a scroll bar drawn
    // over a control hides that control's edge. Within one page, and the
    // game's own round buttons over the scene beneath them (but for names
    // that travel with the scene as it pans).
    void lookOverDrawOrder() {
        const double t = opt_.tolerance;
        auto overlaps = [t](const Rectangle& a, const Rectangle& b) {
            const Rectangle i = a.intersection(b);
            return i.width > t && i.height > t;
        };
        for (const DrawnControl& c : controls_) {
            if (c.shown.isEmpty()) continue;
            for (const DrawnText& x : texts_) {
                if (x.order > c.order || x.shown.isEmpty() || inside(x.named, c.object)) continue;
                // A round button's caption is its sibling: its own are not told.
                if (!(x.page == c.page && x.scene == c.scene && !c.own) && !(x.scene && c.own)) continue;
                if (c.own && x.scene && travels(x.named)) continue;
                if (!overlaps(c.shown, x.shown)) continue;
                faults_.push_back({c.page, controlName(*c.object),
                                   "box " + boxText(c.shown) + " is drawn over the text of " + controlName(*x.named) +
                                       " (" + boxText(x.shown) + ")"});
                break;
            }
            if (!dynamic_cast<SimpleScrollBar*>(c.object)) continue;
            for (const DrawnControl& under : controls_) {
                if (under.order >= c.order || under.page != c.page || under.shown.isEmpty() ||
                    inside(c.object, under.object) || !overlaps(c.shown, under.shown))
                    continue;
                faults_.push_back({c.page, controlName(*c.object),
                                   "box " + boxText(c.shown) + " is drawn over " + controlName(*under.object) + " (" +
                                       boxText(under.shown) + ")"});
                break;
            }
        }
    }

    // The rows of a page's tables are read at one size: a row of figures
    // (labels side by side in one holder, not on a head's background) drawn
    // well under the size of the page's other rows of figures stands out as
    // too small to read beside them. The size that counts is the largest one
    // at which at least two rows are drawn.
    // Names the column of a page that holds a row ("" on a page of one column).
    std::string columnOf(const DisplayObject* row) const {
        if (!opt_.isColumn) return {};
        for (const DisplayObject* o = row; o; o = o->parent())
            if (opt_.isColumn(const_cast<DisplayObject&>(*o))) {
                const DisplayObjectContainer* up = o->parent();
                const int at = up ? up->getChildIndex(o) : 0;
                return " column " + std::to_string(at + 1);
            }
        return {};
    }

    void lookOverRowSizes() {
        constexpr double kSmaller = 0.8;
        constexpr int kRowsForAPage = 2;  // a lone row sets no size for the page
        struct Row {
            std::string page;  // the page, and the column of it the row stands in
            const DisplayObject* holder;
            DisplayObject* first;
            double size = 0;
            int cells = 0;
            double top = 0, bottom = 0;  // the line the cells stand on
            bool line = true;            // all cells side by side on it
        };
        std::vector<Row> rows;
        auto cell = [](const DrawnText& x) { return x.titled && !x.scene && !x.heading && x.label && x.row; };
        // A row holds its cells directly or each in a holder of its own: the
        // row is the nearest holder, a few levels up, of another cell on the line.
        for (DrawnText& x : texts_) {
            if (!cell(x)) continue;
            const double middle = x.shown.y + x.shown.height / 2;
            const DisplayObject* holder = x.named->parent();
            for (int level = 0; holder && level < 3; ++level, holder = holder->parent()) {
                const bool shared = std::any_of(texts_.begin(), texts_.end(), [&](const DrawnText& y) {
                    return &y != &x && cell(y) && y.page == x.page && inside(y.named, holder) &&
                           middle >= y.shown.y && middle <= y.shown.bottom();
                });
                if (shared) {
                    x.row = const_cast<DisplayObject*>(holder);
                    break;
                }
            }
        }
        // A cell on a background (a table's head) is no row of figures.
        auto onBackground = [](const DrawnText& x) {
            for (const DisplayObject* o = x.named; o && o != x.row; o = o->parent()) {
                if (auto* l = dynamic_cast<const Label*>(o); l && l->backgroundSkin()) return true;
                if (auto* g = dynamic_cast<const LayoutGroup*>(o); g && g->backgroundSkin()) return true;
            }
            return false;
        };
        for (const DrawnText& x : texts_) {
            if (!cell(x) || onBackground(x)) continue;
            auto it = std::find_if(rows.begin(), rows.end(), [&x](const Row& r) { return r.holder == x.row; });
            const double middle = x.shown.y + x.shown.height / 2;
            if (it == rows.end()) {
                rows.push_back({x.page + columnOf(x.row), x.row, x.named, x.size, 1, x.shown.y, x.shown.bottom(),
                                true});
                continue;
            }
            it->size = std::max(it->size, x.size);
            ++it->cells;
            if (middle < it->top || middle > it->bottom) it->line = false;
        }
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const Row& r) { return r.cells < 2 || !r.line; }),
                   rows.end());
        std::vector<std::string> pages;
        for (const Row& r : rows)
            if (std::find(pages.begin(), pages.end(), r.page) == pages.end()) pages.push_back(r.page);
        for (const std::string& page : pages) {
            // The largest size, to half a point, that a few of the page's rows are drawn at.
            std::vector<std::pair<double, int>> counts;
            for (const Row& r : rows) {
                if (r.page != page) continue;
                const double size = std::round(r.size * 2) / 2;
                auto it = std::find_if(counts.begin(), counts.end(), [size](auto& c) { return c.first == size; });
                if (it == counts.end()) counts.push_back({size, 1});
                else ++it->second;
            }
            double common = 0;
            for (const auto& [size, n] : counts)
                if (n >= kRowsForAPage) common = std::max(common, size);
            if (common <= 0) continue;
            for (const Row& r : rows)
                if (r.page == page && r.size < common * kSmaller)
                    faults_.push_back({page, controlName(*r.first),
                                       "row's text drawn " + tenths(r.size) + " high beside the page's rows at " +
                                           tenths(common)});
        }
    }

    void visit(DisplayObject& o, const Matrix& m, Walk w, int depth) {
        if (!o.visible() || o.alpha() <= 0) return;
        // The part of the game a thing belongs to, by the top two levels (Game/inGameUI).
        if (depth == 1 && !w.titled) w.page += "/" + (o.name().empty() ? LayoutProbe::kindOf(o) : o.name());
        if (opt_.isScene && !w.scene && opt_.isScene(o)) w.scene = true;
        if (auto* a = dynamic_cast<Alert*>(&o)) {
            const std::string title = a->header() ? a->header()->title() : std::string();
            w.page = "alert \"" + shownText(title) + "\"";
            w.titled = true;
        } else if (auto* p = dynamic_cast<PanelScreen*>(&o)) {
            w.page = blank(p->title()) ? LayoutProbe::kindOf(o) : "page \"" + shownText(p->title()) + "\"";
            w.titled = true;
        }
        if (auto* tf = dynamic_cast<TextField*>(&o)) {
            visitText(*tf, m, w);
            return;
        }
        if (auto* image = dynamic_cast<Image*>(&o)) visitPicture(*image, m, w);
        if (w.scroller && &o == w.scroller->viewPort()) {
            // The scrolled content: free along the axes the view moves it on.
            auto* s = const_cast<Scroller*>(w.scroller);
            if (s->maxHorizontalScrollPosition() > 0) w.x = Span{-kUnbounded, kUnbounded, ""}, w.scrolledX = true;
            if (s->maxVerticalScrollPosition() > 0) w.y = Span{-kUnbounded, kUnbounded, ""}, w.scrolledY = true;
        }
        if (auto* fc = dynamic_cast<FeathersControl*>(&o)) {
            const Rectangle box = m.transformRect(Rectangle(0, 0, fc->actualWidth(), fc->actualHeight()));
            if (actedOn(o))
                controls_.push_back({order_++, w.page, w.scene, false, &o, clipped(box, w.viewX, w.viewY)});
            if (!w.scene && !w.reported && box.width > 0 && box.height > 0 && outside(w, o, box, "box"))
                w.reported = true;
            const std::string who = "its parent " + controlName(o);
            w.x.limit(box.x, box.right(), who);
            w.y.limit(box.y, box.bottom(), who);
            if (auto* s = dynamic_cast<Scroller*>(fc)) w.scroller = s;
        } else if (opt_.isControl && opt_.isControl(o)) {
            const Rectangle box = m.transformRect(o.getBounds(&o));
            controls_.push_back({order_++, w.page, w.scene, true, &o, clipped(box, w.viewX, w.viewY)});
            if (!w.scene && !w.reported && box.width > 0 && box.height > 0 && outside(w, o, box, "box"))
                w.reported = true;
        }
        if (o.mask() && !o.maskInverted()) {
            // What a mask lets through, in stage points.
            DisplayObject& mask = *o.mask();
            Matrix mm = mask.transformationMatrix();
            mm.concat(m);
            const Rectangle view = mm.transformRect(mask.getBounds(&mask));
            const std::string who = w.scroller ? "the view of " + controlName(*const_cast<Scroller*>(w.scroller))
                                               : "the mask of " + controlName(o);
            w.x.limit(view.x, view.right(), who);
            w.y.limit(view.y, view.bottom(), who);
            w.viewX.limit(view.x, view.right(), who);
            w.viewY.limit(view.y, view.bottom(), who);
        }
        auto* c = dynamic_cast<DisplayObjectContainer*>(&o);
        if (!c) return;
        for (int i = 0; i < c->numChildren(); ++i) {
            DisplayObject* child = c->getChildAt(i);
            if (!child) continue;
            Matrix cm = child->transformationMatrix();
            cm.concat(m);
            visit(*child, cm, w, depth + 1);
        }
    }

    Stage& stage_;
    const LayoutProbe::Options& opt_;
    std::vector<LayoutProbe::Fault> faults_;
    std::vector<DrawnText> texts_;
    std::vector<DrawnControl> controls_;
    size_t order_ = 0;
};

} // namespace

std::string LayoutProbe::kindOf(const DisplayObject& object) {
    const char* raw = typeid(object).name();
    std::string name = raw;
#if defined(__GNUG__)
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(raw, nullptr, nullptr, &status), std::free);
    if (status == 0 && d) name = d.get();
#endif
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::vector<LayoutProbe::Fault> LayoutProbe::check(Stage& stage, const Options& options) {
    return Prober(stage, options).run();
}

} // namespace engine
