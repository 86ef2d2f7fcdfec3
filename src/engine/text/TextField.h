#pragma once
// A box of text: one format, alignment inside the box, optional word wrap and
// auto-size, and a small HTML subset (<font color="#RRGGBB">, <b>, <br/>, entities).
// Characters the face lacks are drawn from fallback faces, not as boxes.
#include <string>
#include <utility>

#include "engine/display/Mesh.h"
#include "engine/text/TextFormat.h"

namespace engine {

class TextField : public Mesh {
public:
    TextField(double width, double height, std::string text = {}, TextFormat format = {});

    const std::string& text() const { return text_; }
    void setText(std::string t);
    const TextFormat& format() const { return format_; }
    // The size the text is drawn at: its format's, or the smallest size when
    // that is larger (a format smaller than the screen can show is raised to it).
    double drawnSize() const;
    // The smallest size any text is drawn at, in the units of the fields'
    // own space (0: none). Every field lays itself out again when it changes.
    static void setSmallestSize(double size);
    static double smallestSize();
    // The box a text needs in a format, as a field sized to its text gives it:
    // on one line (maxWidth <= 0), or wrapped at maxWidth and as high as its
    // lines. Measured without making its drawing, and kept: the same text in
    // the same face, size and spacing is measured once (the colour and the
    // alignment do not change the box).
    static std::pair<double, double> measureBox(const std::string& text, const TextFormat& format, double maxWidth);
    void setFormat(const TextFormat& f);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool w);
    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize a);
    bool isHtmlText() const { return html_; }
    void setIsHtmlText(bool h);
    // Size of the box (after auto-size).
    double boxWidth() { layoutIfNeeded(); return boxW_; }
    double boxHeight() { layoutIfNeeded(); return boxH_; }
    void setBoxSize(double w, double h);

    // The area the text covers, in the field's own space.
    Rectangle textBounds();
    int numLines();
    // True when the wrap had to break a word inside it, the word being wider
    // than the box (a reader sees it cut in two).
    bool breaksAWord();

    uint32_t color() const override { return format_.color; }
    void setColor(uint32_t rgb) override;

    Rectangle getBounds(DisplayObject* targetSpace) override;
    DisplayObject* hitTest(const Point& localPoint) override;
    void render(Painter& painter) override;

private:
    void layoutIfNeeded();
    void layout();
    void layoutOnce();
    bool measureOnly_ = false;  // lays out the box alone, no drawing

    std::string text_;
    TextFormat format_;
    bool wordWrap_ = true;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool html_ = false;
    double boxW_, boxH_;
    bool dirty_ = true;
    // A bitmap face's glyphs are drawn texel for pixel without smoothing;
    // the local units one of its texels spans (0: a smooth face).
    double texelSpan_ = 0;
    uint32_t generation_ = 0;
    uint32_t sizeGeneration_ = 0;
    Rectangle textBounds_;
    int lines_ = 0;
    bool breaksAWord_ = false;
};

} // namespace engine
