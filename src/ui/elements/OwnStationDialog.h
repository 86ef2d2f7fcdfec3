#pragma once
// The shared shape of the own-station dialogs shown in a toast: rows stacked
// vertically on one shared horizontal row layout, a header row (spacer, wrapped
// title, spacer), an add and a cancel button. Subclasses fill their rows and
// keep their own open flag and toast.
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Button;
class DefaultListItemRenderer;
class Event;
class HorizontalLayout;
class Label;
class PickerList;
class Toast;
}

class OwnStationDialog : public engine::LayoutGroup {
public:
    ~OwnStationDialog() override;

    std::vector<engine::Button*> buttons;
    std::vector<engine::Label*> labels;
    std::vector<engine::LayoutGroup*> groups;
    engine::Button* addButton = nullptr;

    // The picker's item renderer: a default renderer showing "header".
    static std::shared_ptr<engine::DefaultListItemRenderer> comboItemRender();

protected:
    explicit OwnStationDialog(const std::string& titleKey);
    // A new row on the shared row layout, added below the others.
    engine::LayoutGroup* AddRow();
    // A picker whose items are PickerEntry values.
    static std::shared_ptr<engine::PickerList> MakePicker();
    // The add and the cancel button, in this order, into the row.
    void AddButtons(engine::LayoutGroup* row, const std::string& addKey, const std::string& cancelKey,
                    double percentWidth);
    virtual void addButton_triggeredHandler(engine::Event& e) = 0;
    virtual void cancelButton_triggeredHandler(engine::Event& e) = 0;
    // Closes the toast (deferred disposal of this dialog) when there is one.
    static void CloseToast(std::weak_ptr<engine::FeathersControl>& toast);
    static engine::Toast* ToastOf(const std::weak_ptr<engine::FeathersControl>& toast);
    // Releases buttons, labels, the given picker and the rows.
    void ReleaseControls(engine::PickerList*& picker);

private:
    std::shared_ptr<engine::HorizontalLayout> rowLayout_;
};
