/*
 * Gathers references to the main window's controls into one struct, so that canvas code can work
 * on them without the whole form.
 */
#include "picture/canvas_controls.h"

#include "windows/form_main.h"

namespace pictavo {

CanvasControls canvasControlsOf(FormMain& f)
{
    // Filled by position: the order must match the member order in CanvasControls. Two swapped
    // controls of the same type still compile and would be used for each other. The references are
    // valid only while the form lives.
    return CanvasControls{
        f.Picture1,  f.Picture2,  f.Picture3,  f.Picture13, f.Picture21,     f.Picture22,    f.Image6,   f.Image13,
        f.Image14,   f.Command47, f.Command12, f.Command31, f.Command3,      f.Command22,    f.Command6, f.Command10,
        f.Command44, f.Command46, f.Command28, f.Command29, f.Line1,         f.Line2,        f.Option1,  f.Option6,
        f.Option7,   f.Option8,   f.Check15,   f.Check17,   f.Check18,       f.Check19,      f.Label31,  f.Label32,
        f.Label34,   f.Label73,   f.Label24,   f.Label29,   f.Label30,       f.Label14,      f.Label38,  f.Label48,
        f.HScroll1,  f.Text6,     f.Drive1,    f.Shape1,    f.Shape2,        f.Shape3,       f.Label70,  f.Label71,
        f.Label72,   f.VScroll3,  f.VScroll4,  f.Combo1,    f.makeheader,    f.makeheader16, f.Frame9,   f.Frame7,
        f.Timer2,    f.Text1,     f.Text3,     f.Label56,   f.PicbufVisible,
    };
}

} // namespace pictavo
