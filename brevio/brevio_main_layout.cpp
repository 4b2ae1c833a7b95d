#include "brevio/brevio_main.h"

#include "brevio/toolbar_images.h"

namespace brevio {

namespace {

using forms::Kind;

// Every box measures in pixels and keeps what is drawn into it between repaints.
const std::vector<forms::Property> pixelBox = {
    {"ScaleMode", forms::vbPixels}, {"AutoRedraw", true}, {"BorderStyle", 0}, {"BackColor", 0x000000}};

std::vector<forms::Property> with(std::vector<forms::Property> props, std::vector<forms::Property> more)
{
    props.insert(props.end(), more.begin(), more.end());
    return props;
}

forms::FormLayout makeLayout()
{
    return forms::FormLayout{
        "BrevioMain",
        "Brevio",
        {{"ClientWidth", 630 * 15}, {"ClientHeight", 289 * 15}, {"ScaleMode", forms::vbPixels}, {"BorderStyle", 1}},
        {
            {Kind::TabStrip, "TabStrip", -1, "BrevioMain", 0, 0, 337, 289, "", {{"Tabs", {"Sync", "RX", "TX"}}}},
            {Kind::PictureBox, "PBPIC", -1, "BrevioMain", 1, 24, 334, 262, "", pixelBox},
            {Kind::PictureBox, "PBLEVEL", -1, "BrevioMain", 344, 22, 33, 121, "", pixelBox},
            {Kind::PictureBox, "PBFQ", -1, "BrevioMain", 378, 4, 249, 17, "",
             with(pixelBox,
                  {{"BackColor", forms::vbButtonFace}, {"ForeColor", forms::vbButtonText}, {"FontTransparent", true}})},
            {Kind::PictureBox, "PBSPEC", -1, "BrevioMain", 378, 22, 249, 87, "", pixelBox},
            {Kind::PictureBox, "PBWATER", -1, "BrevioMain", 378, 110, 249, 33, "", pixelBox},

            {Kind::Frame, "FrameRX", -1, "BrevioMain", 344, 144, 284, 73, "RX"},
            {Kind::ComboBox, "CbRX", -1, "FrameRX", 8, 16, 100, 23, "", {{"Style", 2}}},
            {Kind::CommandButton, "BRX", -1, "FrameRX", 112, 16, 47, 25, "RX"},
            {Kind::CommandButton, "BRESYNC", -1, "FrameRX", 160, 16, 47, 25, "Sync"},
            {Kind::CommandButton, "BCPY", -1, "FrameRX", 229, 16, 47, 25, "Copy"},
            {Kind::Label, "LID", -1, "FrameRX", 112, 48, 89, 17, "FSKID"},
            {Kind::ImageList, "TBImg", -1, "FrameRX", 0, 0, 0, 0, "", {{"ImageWidth", 16}, {"ImageHeight", 16}}},
            {Kind::Toolbar,
             "TB",
             -1,
             "FrameRX",
             8,
             40,
             81,
             26,
             "",
             {{"ImageList", "TBImg"}, {"Buttons", {"1:1", "1:2", "0:3"}}}},

            {Kind::Frame, "FrameTX", -1, "BrevioMain", 344, 216, 284, 73, "TX"},
            {Kind::ComboBox, "CbTX", -1, "FrameTX", 8, 16, 100, 23, "", {{"Style", 2}}},
            {Kind::CommandButton, "BTX", -1, "FrameTX", 112, 16, 47, 25, "TX"},
            {Kind::CommandButton, "BTUNE", -1, "FrameTX", 160, 16, 47, 25, "Tune"},
            {Kind::CommandButton, "BPASTE", -1, "FrameTX", 229, 16, 47, 25, "Paste"},
            {Kind::CommandButton, "BOPEN", -1, "FrameTX", 229, 41, 47, 25, "Load"},
            {Kind::Label, "LSTX", -1, "FrameTX", 8, 48, 105, 17, "LSTX"},

            {Kind::Timer, "Timer", -1, "BrevioMain", 0, 0, 0, 0, "", {{"Interval", 200}, {"Enabled", true}}},

            {Kind::Menu, "KF", -1, "BrevioMain", 0, 0, 0, 0, "&File"},
            {Kind::Menu, "KL", -1, "KF", 0, 0, 0, 0, "&Load image"},
            {Kind::Menu, "KLO", -1, "KF", 0, 0, 0, 0, "&Overlay image"},
            {Kind::Menu, "KE", -1, "BrevioMain", 0, 0, 0, 0, "&Edit"},
            {Kind::Menu, "KC", -1, "KE", 0, 0, 0, 0, "&Copy from RX image"},
            {Kind::Menu, "KP", -1, "KE", 0, 0, 0, 0, "&Paste to TX image"},
            {Kind::Menu, "KV", -1, "BrevioMain", 0, 0, 0, 0, "&View"},
            {Kind::Menu, "KV1", -1, "KV", 0, 0, 0, 0, "Spectram OFF"},
            {Kind::Menu, "KV2", -1, "KV", 0, 0, 0, 0, "Spectram FFT"},
            {Kind::Menu, "KV3", -1, "KV", 0, 0, 0, 0, "Spectram FM decoder"},
            {Kind::Menu, "KO", -1, "BrevioMain", 0, 0, 0, 0, "&Option"},
            {Kind::Menu, "KS", -1, "KO", 0, 0, 0, 0, "&Setup SSTV engine"},
        },
    };
}

} // namespace

const forms::FormLayout& brevioMainLayout()
{
    static const forms::FormLayout layout = makeLayout();
    return layout;
}

BrevioMain::BrevioMain()
    : Form(brevioMainLayout()),
      TabStrip(control<forms::TabStrip>("TabStrip")),
      PBPIC(control<forms::PictureBox>("PBPIC")),
      PBLEVEL(control<forms::PictureBox>("PBLEVEL")),
      PBFQ(control<forms::PictureBox>("PBFQ")),
      PBSPEC(control<forms::PictureBox>("PBSPEC")),
      PBWATER(control<forms::PictureBox>("PBWATER")),
      FrameRX(control<forms::Frame>("FrameRX")),
      CbRX(control<forms::ComboBox>("CbRX")),
      BRX(control<forms::CommandButton>("BRX")),
      BRESYNC(control<forms::CommandButton>("BRESYNC")),
      BCPY(control<forms::CommandButton>("BCPY")),
      LID(control<forms::Label>("LID")),
      TBImg(control<forms::ImageList>("TBImg")),
      TB(control<forms::Toolbar>("TB")),
      FrameTX(control<forms::Frame>("FrameTX")),
      CbTX(control<forms::ComboBox>("CbTX")),
      BTX(control<forms::CommandButton>("BTX")),
      BTUNE(control<forms::CommandButton>("BTUNE")),
      BPASTE(control<forms::CommandButton>("BPASTE")),
      BOPEN(control<forms::CommandButton>("BOPEN")),
      LSTX(control<forms::Label>("LSTX")),
      Timer(control<forms::Timer>("Timer")),
      KF(control<forms::Menu>("KF")),
      KL(control<forms::Menu>("KL")),
      KLO(control<forms::Menu>("KLO")),
      KE(control<forms::Menu>("KE")),
      KC(control<forms::Menu>("KC")),
      KP(control<forms::Menu>("KP")),
      KV(control<forms::Menu>("KV")),
      KV1(control<forms::Menu>("KV1")),
      KV2(control<forms::Menu>("KV2")),
      KV3(control<forms::Menu>("KV3")),
      KO(control<forms::Menu>("KO")),
      KS(control<forms::Menu>("KS"))
{
    addToolbarImages(TBImg);
    OpenDialog.setDialogTitle("Load image");
    OpenDialog.setFilter("Picture files(bmp, jpg)|*.bmp;*.jpg");
}

} // namespace brevio
