#include "ui/elements/ParamsPanel.h"

#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "ui/elements/Tools.h"

ParamsPanel::ParamsPanel() {
    auto l = std::make_shared<engine::VerticalLayout>();
    l->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    l->verticalAlign = engine::VerticalAlign::MIDDLE;
    l->gap = 0;
    setLayout(l);
}

ParamsPanel::~ParamsPanel() = default;

void ParamsPanel::Init(uint32_t color, int32_t count) {
    if (count != prevParamsCount) Destroy();
    ParamLabels.clear();
    int32_t n = count < 1 ? 1 : count;
    prevParamsCount = n;

    auto rows = std::make_shared<engine::LayoutGroup>();
    auto rl = std::make_shared<engine::HorizontalLayout>();
    rl->setPadding(1);
    rl->gap = 1;
    rl->horizontalAlign = engine::HorizontalAlign::JUSTIFY;
    rl->verticalAlign = engine::VerticalAlign::MIDDLE;
    rl->requestedColumnCount = 2;
    rl->distributeWidths = true;
    rows->setLayout(rl);
    rows->setTouchable(false);
    Rows = addChild(rows);

    LeftRows = Rows->addChild(Tools::CreateRowLayout(n, 3, 3, "center", true));

    auto column = std::make_shared<engine::LayoutGroup>();
    auto cl = std::make_shared<engine::VerticalLayout>();
    cl->horizontalAlign = engine::HorizontalAlign::CENTER;
    cl->verticalAlign = engine::VerticalAlign::TOP;
    cl->gap = 1;
    column->setLayout(cl);
    auto* valueColumn = Rows->addChild(column);

    HeaderLabel = LeftRows->addChild(Tools::CreateLabel("", 10, color));
    for (int32_t i = 0; i < n; ++i) ParamLabels.push_back(valueColumn->addChild(Tools::CreateLabel("", 10, color)));
}

void ParamsPanel::SetValues(const std::string& header, uint32_t color, const std::vector<std::string>& values,
                            const std::vector<uint32_t>& colors) {
    if (prevParamsCount != static_cast<int32_t>(values.size())) Init(color, static_cast<int32_t>(values.size()));
    if (HeaderLabel) {
        Tools::SetLabelColor(HeaderLabel, color);
        HeaderLabel->setText(header);
    }
    for (std::size_t i = 0; i < ParamLabels.size() && i < values.size(); ++i) {
        if (!ParamLabels[i]) continue;
        ParamLabels[i]->setText(values[i]);
        Tools::SetLabelColor(ParamLabels[i], i < colors.size() ? colors[i] : color);
    }
    if (values.empty() && !ParamLabels.empty() && ParamLabels[0]) {
        ParamLabels[0]->setText("- - -");
        Tools::SetLabelColor(ParamLabels[0], color);
    }
}

void ParamsPanel::Destroy() {
    for (auto*& l : ParamLabels) {
        if (l && l->parent()) l->parent()->removeChild(l, true);
        l = nullptr;
    }
    ParamLabels.clear();
    if (HeaderLabel && HeaderLabel->parent()) HeaderLabel->parent()->removeChild(HeaderLabel, true);
    HeaderLabel = nullptr;
    if (LeftRows && LeftRows->parent()) LeftRows->parent()->removeChild(LeftRows, true);
    LeftRows = nullptr;
    if (Rows && Rows->parent()) Rows->parent()->removeChild(Rows, true);
    Rows = nullptr;
}

void ParamsPanel::dispose() {
    if (isDisposed()) return;
    Destroy();
    if (parent()) {
        auto keep = parent()->removeChild(this, false);
        (void)keep;
    }
    engine::LayoutGroup::dispose();
}
