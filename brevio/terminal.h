#pragma once

// Brevio's code module: start-up, the 200 ms poll and shutdown (lifecycle.cpp), the picture view
// and tuning displays (displays.cpp) and the commands (commands.cpp), over one window and one engine.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "brevio/brevio_main.h"
#include "brevio/engine.h"
#include "brevio/helpers.h"
#include "brevio/window_state.h"

namespace brevio {

class Terminal {
public:
    // Wires the window's events; the engine is first called by Form_Load.
    Terminal(BrevioMain& form, Engine& engine);

    // Lifecycle.
    void Form_Load();
    void Form_Unload();
    void Timer_Timer();
    void UpdateControls();
    void UpdateRxMode();
    void UpdateTxMode();

    // Displays.
    void TabStrip_Click();
    void PBPIC_Paint();
    void PBSPEC_Paint();
    void PBWATER_Paint();
    void PBLEVEL_Paint();
    void PBFQ_Paint();
    void DrawFreqMark(std::int32_t hz);
    void PBSPEC_MouseDown(int button, int shift, float x, float y);
    void PBSPEC_MouseMove(int button, int shift, float x, float y);
    void PBWATER_MouseDown(int button, int shift, float x, float y);
    void PBWATER_MouseMove(int button, int shift, float x, float y);
    void DrawTxCursor(std::int32_t row);
    void UpdateTxCursor(int move);
    void ShowSampleFreqs();

    // Commands.
    void BRX_Click();
    void BTX_Click();
    void BTUNE_Click();
    void BTUNE_MouseDown(int button, int shift, float x, float y);
    void BRESYNC_Click();
    void CbRX_Click();
    void CbTX_Click();
    void KL_Click();
    void KLO_Click();
    void KE_Click();
    void KC_Click();
    void KP_Click();
    void KV1_Click();
    void KV2_Click();
    void KV3_Click();
    void KS_Click();
    void TB_ButtonClick(forms::ToolbarButton& button);
    void UpdateViewMenu();

    const WindowState& state() const { return s_; }
    const ModeList& modes() const { return modes_; }
    // True once a failure has ended the program: the window is closed and the engine left alone.
    bool ended() const { return ended_; }

private:
    void wireEvents();
    // Runs a handler; a failure ends the program after it is reported in a message.
    void guarded(const std::function<void()>& handler);
    void endAfterFailure(const std::string& message);
    // Once at start: an operator must not take the engine's loopback device for the radio.
    void reportSoundProblem();
    void tellReports();

    std::int32_t selectedMode(const forms::ComboBox& list) const;
    void selectMode(forms::ComboBox& list, std::int32_t mode);
    void showTxTab();
    bool clipboardHasBitmap() const;
    // The two load commands: a picture file laid onto the TX picture by draw.
    void loadPictureOntoTx(const std::function<void(gdi::HBITMAP picture, RECT& size)>& draw);
    void setTuneControl(std::int32_t word);
    // The TX picture just composed is kept; a new TX mode takes the kept picture, whole.
    void keepComposedTx();
    void fitComposedTxToMode();

    BrevioMain& form_;
    Engine& engine_;
    WindowState s_;
    ModeList modes_;
    bool ended_ = false;
    // Reports of the engine not yet told, and whether a box is telling them.
    std::deque<std::string> reports_;
    bool telling_ = false;
};

} // namespace brevio
