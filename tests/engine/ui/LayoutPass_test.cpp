#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/ui/FeathersControl.h"
#include "engine/ui/LayoutPass.h"

using namespace engine;

namespace {

class Logged : public FeathersControl {
public:
    Logged(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

protected:
    void draw() override { log_.push_back(name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

} // namespace

// A frame laid out but not drawn validates the controls a draw would, in the
// draw's order: hidden, transparent and flattened ones wait, a mask comes
// before what it clips, controls inside plain containers are reached.
TEST(LayoutPass, ValidatesWhatADrawWouldInItsOrder) {
    std::vector<std::string> log;
    Sprite root;
    auto add = [&](DisplayObjectContainer& parent, const char* name) {
        return static_cast<Logged*>(parent.addChild(std::make_shared<Logged>(log, name)));
    };
    add(root, "shown");
    add(root, "hidden")->setVisible(false);
    add(root, "clear")->setAlpha(0);
    add(root, "flat")->setScaleX(0);
    auto* group = static_cast<Sprite*>(root.addChild(std::make_shared<Sprite>()));
    add(*group, "nested");
    Logged* masked = add(root, "masked");
    masked->setMask(std::make_shared<Logged>(log, "mask"));

    LayoutPass::run(root);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "nested", "mask", "masked"}));

    // Valid controls are not drawn again; an invalidated one is.
    log.clear();
    LayoutPass::run(root);
    EXPECT_TRUE(log.empty());
    static_cast<Logged*>(group->getChildAt(0))->invalidate();
    LayoutPass::run(root);
    EXPECT_EQ(log, (std::vector<std::string>{"nested"}));
    root.dispose();
}
