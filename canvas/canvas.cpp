/*
 * Connects the events of the canvas and its buttons to the handlers of Canvas, each call wrapped
 * in skipOnError so that a failing handler does not throw into the forms library. The constructor
 * binds references to the shared state and the other subsystems first and then assigns the
 * closures. The handlers work on the same CanvasState, so what one event records, such as the kind
 * of a drag, is there for the next.
 */
#include "canvas/canvas.h"

#include <algorithm>
#include <cmath>

#include "common/step_guard.h"
#include "halvexcore/halvexcore.h"
#include "picture/canvas_model.h"
#include "picture/engine_pictures.h"
#include "windows/form_main.h"

namespace pictavo {

// All arguments but the controls' set are kept as references, so they must outlive the canvas. s_
// refers into the state object itself, not to a copy.
Canvas::Canvas(FormMain& form, FormCrop& crop, AppState& state, Engine& hvx, TransmitPicture& picture, Tools& tools,
               Headers& headers, Library& library)
    : c_(canvasControlsOf(form)),
      main_(form),
      crop_(crop),
      s_(state.canvas),
      app_(state),
      hvx_(hvx),
      picture_(picture),
      tools_(tools),
      headers_(headers),
      library_(library),
      random_(std::random_device{}())
{
    c_.Picture1.MouseDown = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Picture1_MouseDown(button, shift, x, y); });
    };
    c_.Picture1.MouseMove = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Picture1_MouseMove(button, shift, x, y); });
    };
    c_.Picture1.MouseUp = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Picture1_MouseUp(button, shift, x, y); });
    };
    // The source control is not passed on: the drop goes by the kind recorded in the state when
    // the drag began.
    c_.Picture1.DragDrop = [this](forms::Control&, float x, float y) { skipOnError([&] { Picture1_DragDrop(x, y); }); };
    c_.Picture1.DragOver = [this](forms::Control&, float, float, int state) {
        skipOnError([&] { Picture1_DragOver(state); });
    };
    // In manual mode the control does not place dropped data itself but raises OLEDragDrop, which
    // the closure below needs.
    c_.Picture1.setOLEDropMode(forms::vbOLEDropManual);
    c_.Picture1.OLEDragDrop = [this](const std::vector<std::string>& files, int&, int, int, float x, float y) {
        skipOnError([&] { Picture1_OLEDragDrop(files, x, y); });
    };
    c_.Label24.Click = [this] { skipOnError([&] { Label24_Click(); }); };
    // Runs in the body, where crop_ and c_ are already bound.
    wireCropWindow();
    c_.Command22.Click = [this] { skipOnError([&] { Command22_Click(); }); };
    // These buttons act on the press, not on Click, so holding one can repeat its step. The
    // matching MouseUp must stay wired, as it is what ends the repeat; Command44 and Command46
    // work the same way.
    c_.Command6.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command6_MouseDown(); }); };
    c_.Command10.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command10_MouseDown(); }); };
    c_.Command6.MouseUp = [this](int, int, float, float) { skipOnError([&] { releaseRepeatButton(); }); };
    c_.Command10.MouseUp = [this](int, int, float, float) { skipOnError([&] { releaseRepeatButton(); }); };
    c_.VScroll4.Change = [this] { skipOnError([&] { VScroll4_Change(); }); };
    c_.Label14.Click = [this] { skipOnError([&] { Label14_Click(); }); };
    c_.Label30.MouseDown = [this](int, int, float, float) { skipOnError([&] { Label30_MouseDown(); }); };
    c_.Command44.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command44_MouseDown(); }); };
    c_.Command46.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command46_MouseDown(); }); };
    c_.Command44.MouseUp = [this](int, int, float, float) { skipOnError([&] { releaseRepeatButton(); }); };
    c_.Command46.MouseUp = [this](int, int, float, float) { skipOnError([&] { releaseRepeatButton(); }); };
    // Command28 and Command29 have no MouseUp, so no repeat may be started from their handlers.
    c_.Command28.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command28_MouseDown(); }); };
    c_.Command29.MouseDown = [this](int, int, float, float) { skipOnError([&] { Command29_MouseDown(); }); };
    c_.Option6.Click = [this] { skipOnError([&] { Option6_Click(); }); };
    c_.Option7.Click = [this] { skipOnError([&] { Option7_Click(); }); };
    c_.Check18.Click = [this] { skipOnError([&] { Check18_Click(); }); };
    c_.Check19.Click = [this] { skipOnError([&] { Check19_Click(); }); };
    // The press comes before the Click, so its handler prepares the state that the commit finds.
    // BlendPictures calls Command47_Click directly, and then this step does not run.
    c_.Command47.MouseDown = [this](int button, int shift, float x, float y) {
        skipOnError([&] { Command47_MouseDown(button, shift, x, y); });
    };
    c_.Command47.Click = [this] { skipOnError([&] { Command47_Click(); }); };
    c_.Command31.Click = [this] { skipOnError([&] { Command31_Click(); }); };
}

// Only ever shows the bar; when the text is not vertical its visibility stays as it is.
void Canvas::showStretchBar()
{
    if (main_.textVertical())
        c_.VScroll3.setVisible(true);
}

} // namespace pictavo
