#pragma once

// What engine control keeps of the engine for the other subsystems: the engine pictures, whether
// the engine exists, the picture size of the current mode, and the flags the pump and the
// transmit, tone and mode handlers pass to each other; the modes, tone and notch, the auto-save
// and TX to FTP settings, and the last engine word read back.

#include <cstdint>
#include <string>

#include "common/variant.h"
#include "platform/gdi/gdi.h"

namespace pictavo {

// Where every pump tick draws the received picture: the RX box, or the large view with the
// spectrum in its corner while that is shown.
inline constexpr gdi::RECT kRxBox{0, 0, 320, 256};
inline constexpr gdi::RECT kLargeRxBox{110, 7, 730, 506};
inline constexpr gdi::RECT kLargeSpectrumBox{44, 480, 110, 612};

struct EngineState {
    std::int32_t hDibTx = 0; // the engine's 800 x 616 transmit picture
    std::int32_t hDibRx = 0;
    std::int32_t hDibLevel = 0;
    std::int32_t hDibSpectrum = 0;
    std::int32_t hDibWaterfall = 0;
    // From hvxCreate to hvxDelete: engine calls are made only meanwhile.
    bool engineExists = false;
    int gPicWidth = 0;
    int gPicHeight = 0;
    // The size of the picture last received. Transmitting rewrites gPicWidth and gPicHeight with
    // the TX mode's size, which must not change how the received picture is shown or copied.
    int rxPicWidth = 0;
    int rxPicHeight = 0;
    gdi::RECT rxPictureArea() const { return {0, 0, rxPicWidth, rxPicHeight}; }
    // The box the pump's last drawing of a tick went to.
    const gdi::RECT& rxDisplayBox() const { return gLargeRxView == 1 ? kLargeSpectrumBox : kRxBox; }
    // Canvas rows per mode line, for the TX progress lines.
    double gTxLineScale = 0;
    // 1 asks the pump to write the TX mode's name into the mode list.
    int gTxModeChanged = 0;
    // 1 while the tone button is held.
    int gToneOn = 0;
    // 1 after the auto-save folder box was edited: auto-saves then show the strip's newest page.
    int gRxShowNewest = 0;

    // The TX and RX modes, the tone, the notch and the large RX view.
    Variant gTxMode;
    Variant gRxMode;
    Variant gToneHz;
    std::int32_t gNotchHz = 0;
    int gLargeRxView = 0;

    // Auto-save of received pictures, and the folder of TX to FTP.
    Variant gAutoSaveMax;
    Variant gAutoSaveQuality;
    std::string gAutoSaveDir;
    std::string gFtpDir;

    // "LastTXImage.bmp" is there but could not be loaded: shutdown leaves it as it is.
    bool lastTxPictureUnreadable = false;

    // The last control or tune word read back, or a message box's answer.
    std::int32_t gEngineResult = 0;
};

} // namespace pictavo
