// The PatFil scan: every canvas pixel of the colour under the drop point takes the pattern's pixel
// or the dragged colour.

#include <algorithm>
#include <string>

#include "common/number_text.h"
#include "common/step_guard.h"
#include "common/tool_colours.h"
#include "picture/canvas_model.h"
#include "tools/text_tools.h"
#include "windows/form_main.h"

namespace pictavo {

using namespace canvas_ops;

namespace {
constexpr int kHeaderRowsFrom = 220;
constexpr int kLastRow = 255;
constexpr int kScanColumns = 340;
constexpr int kRowsPerStar = 5;
} // namespace

long TextTools::normalisedFillTarget()
{
    // The canvas stores colours in its own form: the target is what it gives back for entry 7.
    const float probe = 0;
    const long kept = f_.Picture1.Point(probe, probe);
    f_.Picture1.PSet(probe, probe, t_.currentColour().value_or(forms::vbBlack));
    const long target = f_.Picture1.Point(probe, probe);
    t_.gTextSettings[7] = std::to_string(target);
    f_.Picture1.PSet(probe, probe, static_cast<forms::Colour>(kept));
    return target;
}

void TextTools::FillPickedColour()
{
    f_.Picture1.setDrawWidth(1);
    persistenceOn(f_.Picture1);
    persistenceOn(f_.Picture2);
    // Whatever ends the scan, the tools come back to rest.
    const ScopeExit restore([this] { endFillScan(); });
    hold(f_.Image13, f_.Picture1.Image());
    const long target = normalisedFillTarget();
    f_.Label33.setVisible(true);

    const bool header = f_.headerMakerOpen();
    const bool colourDrag = t_.gToolState == ToolColourDrag;
    // Points beyond the picture hold no colour: the scan stays inside it.
    const int columns = std::min(kScanColumns, static_cast<int>(f_.Picture1.ScaleWidth()));
    const int lastRow = std::min(kLastRow, static_cast<int>(f_.Picture1.ScaleHeight()) - 1);
    for (int y = header ? kHeaderRowsFrom : 0; y <= lastRow; ++y) {
        const float row = static_cast<float>(y);
        for (int x = 0; x < columns; ++x) {
            const float column = static_cast<float>(x);
            if (f_.Picture1.Point(column, row) != target)
                continue;
            const long paint = colourDrag ? t_.gPickedColour : f_.Picture2.Point(column, row);
            if (paint >= 0)
                f_.Picture1.PSet(column, row, static_cast<forms::Colour>(paint));
        }
        // The scan gives events no turn, so no other command changes the canvas half way.
        if ((y + 1) % kRowsPerStar == 0) {
            f_.Label33.setCaption(f_.Label33.Caption() + "*");
            if (header)
                f_.Label33.setCaption(f_.Label33.Caption() + "******");
        }
    }
    skipOnError([&] { hold(f_.Image14, f_.Picture1.Image()); });
}

void TextTools::endFillScan()
{
    skipOnError([&] {
        persistenceOff(f_.Picture1);
        persistenceOff(f_.Picture2);
    });
    skipOnError([&] {
        f_.Label33.setCaption("");
        f_.Label33.setVisible(false);
    });
    skipOnError([&] { turnVerticalTextOff(); });
    // PatFil ends after one fill.
    skipOnError([&] { f_.Label32.setBackColor(ColourToolOff); });
    t_.gToolState = ToolIdle;
    skipOnError([&] { f_.Picture1.setMousePointer(forms::vbDefault); });
}

} // namespace pictavo
