#include "engine/ui/LayoutProbe.h"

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
#include "engine/ui/Header.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelScreen.h"
#include "engine/ui/Scroller.h"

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
};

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
        for (int i = 0; i < stage_.numChildren(); ++i) {
            DisplayObject* child = stage_.getChildAt(i);
            if (!child) continue;
            Walk top = w;
            top.page = child->name().empty() ? LayoutProbe::kindOf(*child) : child->name();
            Matrix m = child->transformationMatrix();
            visit(*child, m, top, 0);
        }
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
        const Rectangle text = tf.textBounds();
        if (text.isEmpty()) return;
        const Rectangle box = m.transformRect(Rectangle(0, 0, tf.boxWidth(), tf.boxHeight()));
        const Rectangle drawnText = m.transformRect(text);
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
        if (w.scroller && &o == w.scroller->viewPort()) {
            // The scrolled content: free along the axes the view moves it on.
            auto* s = const_cast<Scroller*>(w.scroller);
            if (s->maxHorizontalScrollPosition() > 0) w.x = Span{-kUnbounded, kUnbounded, ""};
            if (s->maxVerticalScrollPosition() > 0) w.y = Span{-kUnbounded, kUnbounded, ""};
        }
        if (auto* fc = dynamic_cast<FeathersControl*>(&o)) {
            const Rectangle box = m.transformRect(Rectangle(0, 0, fc->actualWidth(), fc->actualHeight()));
            if (!w.scene && !w.reported && box.width > 0 && box.height > 0 && outside(w, o, box, "box"))
                w.reported = true;
            const std::string who = "its parent " + controlName(o);
            w.x.limit(box.x, box.right(), who);
            w.y.limit(box.y, box.bottom(), who);
            if (auto* s = dynamic_cast<Scroller*>(fc)) w.scroller = s;
        } else if (opt_.isControl && opt_.isControl(o)) {
            const Rectangle box = m.transformRect(o.getBounds(&o));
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
