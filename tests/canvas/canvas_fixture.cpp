#include "canvas_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "platform/forms/forms.h"

namespace canvas_test {
namespace {

using forms::Kind;

const char* const kWindow = "CanvasWindow";

forms::FormLayout canvasWindowLayout()
{
    auto box = [](const char* name, float left, float width, float height, std::vector<forms::Property> props) {
        props.insert(props.begin(), forms::Property{"ScaleMode", forms::vbPixels});
        return forms::ControlDef{Kind::PictureBox, name, -1, kWindow, left, 0, width, height, "", props};
    };
    auto holder = [](const char* name) {
        return forms::ControlDef{Kind::ImageBox, name, -1, kWindow, 0, 300, 320, 256, "", {{"Visible", false}}};
    };
    auto button = [](const char* name, const char* caption, forms::Colour back) {
        return forms::ControlDef{Kind::CommandButton, name, -1, kWindow, 0, 560, 40, 20, caption,
                                 {{"Style", 1}, {"BackColor", back}}};
    };
    auto label = [](const char* name, const char* caption, forms::Colour back) {
        return forms::ControlDef{Kind::Label, name, -1, kWindow, 50, 560, 40, 20, caption, {{"BackColor", back}}};
    };
    auto option = [](const char* name, const char* caption, bool on) {
        return forms::ControlDef{Kind::OptionButton, name, -1, kWindow, 100, 560, 60, 20, caption, {{"Value", on}}};
    };
    auto check = [](const char* name, const char* caption) {
        return forms::ControlDef{Kind::CheckBox, name, -1, kWindow, 170, 560, 60, 20, caption};
    };
    return forms::FormLayout{
        kWindow,
        "Canvas",
        {{"ClientWidth", 900 * 15}, {"ClientHeight", 600 * 15}, {"ScaleMode", forms::vbPixels}},
        {
            // The canvas: 320 x 256 inside a two-pixel sunken border, as in the main window.
            box("Picture1", 0, 324, 260, {{"Appearance", 1}, {"BorderStyle", 1}, {"BackColor", 0xFFFF},
                                          {"ForeColor", 238}, {"FontTransparent", true}}),
            {Kind::Line, "Line1", -1, "Picture1", 0, 0, 0, 0, "",
             {{"X1", 2}, {"Y1", 0}, {"X2", 2}, {"Y2", 0}, {"BorderColor", 255}, {"Visible", false}}},
            {Kind::Line, "Line2", -1, "Picture1", 0, 0, 0, 0, "",
             {{"X1", 2}, {"Y1", 0}, {"X2", 2}, {"Y2", 0}, {"BorderColor", 0xC000}, {"Visible", false}}},
            box("Picture2", 330, 340, 256, {{"BorderStyle", 0}, {"AutoRedraw", true}, {"Visible", false}}),
            box("Picture3", 330, 340, 256, {{"BorderStyle", 0}, {"AutoRedraw", true}, {"Visible", false}}),
            box("Picture13", 330, 340, 256, {{"BorderStyle", 0}, {"AutoRedraw", true}, {"Visible", false}}),
            box("Picture21", 0, 800, 512, {{"Visible", false}}),
            box("Picture22", 330, 120, 96, {{"Appearance", 1}, {"BorderStyle", 1}, {"AutoRedraw", true},
                                            {"Visible", false}}),
            holder("Image6"),
            holder("Image13"),
            holder("Image14"),
            button("Command47", "SET", forms::vbButtonFace),
            button("Command12", "Undo", forms::vbButtonFace),
            button("Command31", "OOPS!!", pictavo::OopsUnarmed),
            button("Command3", "TX", 0x8080),
            option("Option1", "Text", true),
            option("Option6", "Overlays", false),
            option("Option7", "Pic in Pic", false),
            option("Option8", "Draw", false),
            check("Check15", "Outline"),
            check("Check17", "Shadow"),
            check("Check18", "Follow Mouse"),
            check("Check19", "4 pics in 1"),
            label("Label31", "Horiz", pictavo::ColourToolOff),
            label("Label32", "PatFil", pictavo::ColourToolOff),
            label("Label34", "Normal Text", pictavo::StyleNormalText),
            label("Label73", "Remove noise lines", pictavo::ColourToolOff),
            label("Label56", "", 0),
            {Kind::VScrollBar, "VScroll3", -1, kWindow, 240, 300, 17, 100, "",
             {{"Min", 0}, {"Max", 9}, {"Visible", false}}},
            {Kind::VScrollBar, "VScroll4", -1, kWindow, 260, 300, 17, 100, "",
             {{"Min", 0}, {"Max", 30}, {"Value", 9}, {"Visible", false}}},
            {Kind::ComboBox, "Combo1", -1, kWindow, 330, 560, 101, 21, "  Things",
             {{"Style", 0}, {"List", {"Ellipse", "Circle", "Box"}}}},
            {Kind::Menu, "header", -1, kWindow, 0, 0, 0, 0, "Header"},
            {Kind::Menu, "makeheader16", -1, "header", 0, 0, 0, 0, "Make Header 16 line"},
            {Kind::Menu, "makeheader", -1, "header", 0, 0, 0, 0, "Make Header 32 line"},
            {Kind::Frame, "Frame9", -1, kWindow, 600, 300, 200, 200, "", {{"Visible", false}}},
            {Kind::Timer, "Timer2", -1, kWindow, 0, 0, 0, 0, "", {{"Interval", 500}, {"Enabled", false}}},
            {Kind::TextBox, "Text1", -1, kWindow, 450, 560, 200, 21, "TYPE HERE"},
            {Kind::TextBox, "Text3", -1, kWindow, 660, 560, 100, 21, ""},
        },
    };
}

// One copy of the engine library per test program, in a program folder of its own.
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

std::string engineFolder()
{
    static const TemporaryFolder folder{[] {
        const auto dir = std::filesystem::temp_directory_path() / ("canvas-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The build's program folder: PICTAVO_PROGRAM_FOLDER, else bin/ beside the tests' folder.
        const char* built = std::getenv("PICTAVO_PROGRAM_FOLDER");
        const std::filesystem::path programFolder =
            built && *built ? std::filesystem::path(built)
                            : std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin";
        std::filesystem::copy_file(programFolder / "libhalvexcore.so", dir / "libhalvexcore.so",
                                   std::filesystem::copy_options::overwrite_existing);
        return dir;
    }()};
    return folder.path.string();
}

} // namespace

CanvasWindow::CanvasWindow() : Form(canvasWindowLayout()) {}

pictavo::CanvasControls CanvasWindow::controls()
{
    return pictavo::CanvasControls{
        control<forms::PictureBox>("Picture1"),
        control<forms::PictureBox>("Picture2"),
        control<forms::PictureBox>("Picture3"),
        control<forms::PictureBox>("Picture13"),
        control<forms::PictureBox>("Picture21"),
        control<forms::PictureBox>("Picture22"),
        control<forms::ImageBox>("Image6"),
        control<forms::ImageBox>("Image13"),
        control<forms::ImageBox>("Image14"),
        control<forms::CommandButton>("Command47"),
        control<forms::CommandButton>("Command12"),
        control<forms::CommandButton>("Command31"),
        control<forms::CommandButton>("Command3"),
        control<forms::Line>("Line1"),
        control<forms::Line>("Line2"),
        control<forms::OptionButton>("Option1"),
        control<forms::OptionButton>("Option6"),
        control<forms::OptionButton>("Option7"),
        control<forms::OptionButton>("Option8"),
        control<forms::CheckBox>("Check15"),
        control<forms::CheckBox>("Check17"),
        control<forms::CheckBox>("Check18"),
        control<forms::CheckBox>("Check19"),
        control<forms::Label>("Label31"),
        control<forms::Label>("Label32"),
        control<forms::Label>("Label34"),
        control<forms::Label>("Label73"),
        control<forms::VScrollBar>("VScroll3"),
        control<forms::VScrollBar>("VScroll4"),
        control<forms::ComboBox>("Combo1"),
        control<forms::Menu>("makeheader"),
        control<forms::Menu>("makeheader16"),
        control<forms::Frame>("Frame9"),
        control<forms::Timer>("Timer2"),
        control<forms::TextBox>("Text1"),
        control<forms::TextBox>("Text3"),
        control<forms::Label>("Label56"),
    };
}

forms::Picture plain(int width, int height, gdi::COLORREF colour)
{
    return forms::Picture::create(width, height, colour);
}

forms::Picture withPatch(int width, int height, gdi::COLORREF colour, int left, int top, int patchWidth,
                         int patchHeight, gdi::COLORREF patch)
{
    forms::Picture p = forms::Picture::create(width, height, colour);
    const gdi::PixelView v = gdi::LockBitmap(p.Handle());
    for (int y = top; y < top + patchHeight && y < height; ++y)
        for (int x = left; x < left + patchWidth && x < width; ++x)
            v.pixels[y * v.stride + x] = gdi::ColourToPixel(patch);
    return p;
}

gdi::COLORREF bitmapPixel(gdi::HBITMAP bitmap, int x, int y)
{
    const gdi::PixelView v = gdi::LockBitmap(bitmap);
    if (!v || x < 0 || y < 0 || x >= v.width || y >= v.height)
        return gdi::CLR_INVALID;
    return gdi::PixelToColour(v.pixels[y * v.stride + x]);
}

gdi::COLORREF pixelOf(const forms::Picture& picture, int x, int y) { return bitmapPixel(picture.Handle(), x, y); }

bool allOf(const forms::Picture& picture, int left, int top, int width, int height, gdi::COLORREF colour)
{
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (pixelOf(picture, x, y) != colour)
                return false;
    return true;
}

bool samePixels(const forms::Picture& a, const forms::Picture& b)
{
    if (!a || !b || a.pixelWidth() != b.pixelWidth() || a.pixelHeight() != b.pixelHeight())
        return false;
    for (int y = 0; y < a.pixelHeight(); ++y)
        for (int x = 0; x < a.pixelWidth(); ++x)
            if (pixelOf(a, x, y) != pixelOf(b, x, y))
                return false;
    return true;
}

CanvasFixture::CanvasFixture() : hvx(engineFolder())
{
    state.engine.gPicWidth = 320;
    state.engine.gPicHeight = 256;
    state.engine.hDibTx =
        hvx.call<std::int32_t (*)(std::int32_t, std::int32_t)>("hvxCreateDIB", 800, 616).value_or(0);
    state.shell.gTextSettings[7] = "238";
    fillTx(kBlack);
    canvas = std::make_unique<pictavo::Canvas>(ui, state, hvx, tools, headers);
}

CanvasFixture::~CanvasFixture()
{
    canvas.reset();
    hvx.call<std::int32_t (*)(std::int32_t)>("hvxDeleteDIB", state.engine.hDibTx);
}

void CanvasFixture::fillTx(gdi::COLORREF colour)
{
    hvx.call<std::int32_t (*)(std::int32_t, std::int32_t)>("hvxFillDIB", state.engine.hDibTx,
                                                            static_cast<std::int32_t>(colour));
}

} // namespace canvas_test
