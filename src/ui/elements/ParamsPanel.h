#pragma once
// A header on the left and a column of coloured value lines on the right. The
// lines are rebuilt when their number changes; otherwise only their texts and
// colours change. An empty list shows one "- - -" line.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace engine {
class Label;
}

class ParamsPanel : public engine::LayoutGroup {
public:
    ParamsPanel();
    ~ParamsPanel() override;

    engine::Label* HeaderLabel = nullptr;
    std::vector<engine::Label*> ParamLabels;
    engine::LayoutGroup* LeftRows = nullptr;
    engine::LayoutGroup* Rows = nullptr;
    int32_t prevParamsCount = -1;

    void dispose() override;
    virtual void Init(uint32_t color, int32_t count);
    // Missing colours fall back to `color`.
    virtual void SetValues(const std::string& header, uint32_t color, const std::vector<std::string>& values,
                           const std::vector<uint32_t>& colors);
    virtual void Destroy();
};
