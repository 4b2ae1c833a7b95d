#pragma once

// The tool-tip table: the tips of 88 controls copied once at start-up, so that the "Tool Tips ON"
// entry can hide them (empty texts) and show them again.

#include <span>

#include "common/app_state.h"

namespace pictavo {

class FormMain;

struct ToolTipRow {
    int index; // in gToolTipText
    const char* control;
};

// The 88 rows in index order.
std::span<const ToolTipRow> ToolTipRows();

class ToolTips {
public:
    ToolTips(FormMain& form, ShellState& state);

    // Start-up: the copies, then the saved choice.
    void capture();
    void applySaved();

    void tooltipson_Click();

private:
    FormMain& form_;
    ShellState& state_;
};

} // namespace pictavo
