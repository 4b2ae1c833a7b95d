#pragma once

// Brevio's one window: its controls, built from the layout table, under the names the handlers use.

#include "platform/forms/common_dialog.h"
#include "platform/forms/forms.h"

namespace brevio {

const forms::FormLayout& brevioMainLayout();

class BrevioMain : public forms::Form {
public:
    BrevioMain();

    forms::TabStrip& TabStrip;
    forms::PictureBox& PBPIC;
    forms::PictureBox& PBLEVEL;
    forms::PictureBox& PBFQ;
    forms::PictureBox& PBSPEC;
    forms::PictureBox& PBWATER;

    forms::Frame& FrameRX;
    forms::ComboBox& CbRX;
    forms::CommandButton& BRX;
    forms::CommandButton& BRESYNC;
    forms::CommandButton& BCPY;
    forms::Label& LID;
    forms::ImageList& TBImg;
    forms::Toolbar& TB;

    forms::Frame& FrameTX;
    forms::ComboBox& CbTX;
    forms::CommandButton& BTX;
    forms::CommandButton& BTUNE;
    forms::CommandButton& BPASTE;
    forms::CommandButton& BOPEN;
    forms::Label& LSTX;

    forms::Timer& Timer;
    forms::CommonDialog OpenDialog;

    forms::Menu& KF;
    forms::Menu& KL;
    forms::Menu& KLO;
    forms::Menu& KE;
    forms::Menu& KC;
    forms::Menu& KP;
    forms::Menu& KV;
    forms::Menu& KV1;
    forms::Menu& KV2;
    forms::Menu& KV3;
    forms::Menu& KO;
    forms::Menu& KS;
};

} // namespace brevio
