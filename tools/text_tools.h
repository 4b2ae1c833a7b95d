#pragma once

// The text tool on the main window: the text block printed on the canvas with its outline, shadow
// and background, the Normal, Grad and Striped styles, the attribute controls, the orientation and
// the rotation steps, Text mode and the text box, the fonts and the four saved fonts. Wires the
// events of its own controls.

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "platform/forms/types.h"
#include "tools/tools.h"

namespace forms {
class CheckBox;
class CommandButton;
class Label;
class PictureBox;
} // namespace forms

namespace pictavo {

class FormMain;
class PictureAutoSave;
class TransmitPicture;

// The pen colour of colour button index (0 to 11, Label1 to Label12) when it shows colour.
forms::Colour PenColourOf(int buttonIndex, forms::Colour buttonColour);

// One row of the Globe: the chord of the circle at canvas row y.
struct GlobeChord {
    int left;
    int y;
    int width;
};

class TextTools : public Tools {
public:
    TextTools(FormMain& form, AppState& state, Engine& hvx, TransmitPicture& picture, PictureAutoSave& autoSave);

    // A colour button pressed with Ctrl while the header maker is open: the new pen colour becomes
    // the header's back colour. The header maker is the logbook's, made after the tools, so the
    // logbook sets this when it is made.
    std::function<void()> headerColourChosen;

    // What the logbook's stamps change of the tools' state: while the QSL or date text is laid out
    // the text renderers run without SET; the stamp's lines are the text block's first lines.
    void beginStampText();
    void endStampText();
    void takeTextLines(const std::vector<std::string>& lines);
    void takeCurrentColour(const std::string& text) final;
    void colourPicked(std::int32_t colour) final;
    void endColourDrag() final;
    void endTrial() final;
    void levelText() final;
    void growShape(bool bigger) final;
    // The Things shape's start size, the ellipse's aspect and the size bar's last value.
    void startShapeValues();
    void stretchLines(double by) final;
    void stepKeptFontSize(bool bigger) final;
    void shapeSizeBarMoved(int value) final;

    // The text block (text_block.cpp).
    void DrawTextBlock() final;
    // Prints gWorkText at (x, y) in a font made for the text angle.
    void textrotate(float x, float y);

    // Outline, shadow and background (outline_shadow.cpp).
    void Check15_Click() final;
    void Check17_Click() final;
    void Check16_Click();

    // The styles (styled_text.cpp).
    void Label34_Click();
    void Label36_Click() final;
    void RenderStyledText() final;
    void Timer2_Timer();

    // The attribute controls (text_attributes.cpp).
    void Check6_Click();
    void Check13_Click();
    void Check14_Click();
    void Label47_Click();
    void HScroll4_Change();
    void HScroll5_Change();
    void Text13_MouseDown(int button, int shift, float x, float y);
    void VScroll1_Change();
    void VScroll3_Change();

    // Orientation and rotation (orientation.cpp); the QSL layout turns vertical text back.
    void Label31_Click();
    void rotateclockwise() final;
    void rotateanticlockwise() final;

    // Text mode, shadow direction and the text box (text_mode.cpp).
    void Option1_Click() final;
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    // Option2_MouseUp to Option5_MouseUp: the shadow shown again in the picked direction.
    void shadowDirection_MouseUp();
    void Text1_Change();
    void Text1_DblClick();
    void Text1_MouseDown(int button, int shift, float x, float y);
    void Text1_MouseUp(int button, int shift, float x, float y);

    // Fonts and saved fonts (fonts.cpp).
    void changefont_Click();
    void savefontandcolor_Click();
    // Saved-font slot k (0 to 3, F1 to F4): the left button chooses it, the right one stores it.
    void savedFont_MouseDown(int slot, int button);
    // The four saved-font buttons back to their resting colour.
    void fontbutton();

    // The colour buttons and saved colours (colour_buttons.cpp). Button index 0 to 11 is Label1
    // to Label12; slot 0 to 3 is C1 to C4 (Check20 to Check23).
    void colourButton_MouseDown(int index, int button, int shift);
    void savecolor_Click();
    void saveColourBox_Click(int slot);
    void Check24_Click();

    // Things (things.cpp).
    void Combo1_Click() final;
    void previewShape() final;
    void Combo1_GotFocus();
    void Combo1_LostFocus();

    // Draw mode and the drawing and fill tools (drawing_tools.cpp, fills.cpp).
    void Option8_Click();
    void HScroll1_Change();
    void Label29_Click();       // Fix Col
    void Label73_Click();       // Remove noise lines
    void Label32_Click() final; // PatFil
    void Label38_Click() final; // ColFill
    void Label35_Click();       // Dejag
    // The PatFil scan, run by the canvas's drop.
    void FillPickedColour() final;

    // The image-processing panel and the blend ratio (processing_panel.cpp).
    void Command13_Click(); // on the canvas, or close
    void Command49_Click(); // on the received picture, or close
    void optProcessor_Click(int index);
    void HScroll6_Change();
    void PicbufEdit_PictureChanged();
    void Command39_Click(); // Sharpen
    void Command41_Click(); // Soften
    void Command42_Click(); // Grey
    void Command43_Click(); // Neg
    void Command50_Click(); // Noise
    void Command40_Click(); // Restore
    void ResetScrollDefaults();
    void Command38_Click() final; // Accept
    void takeIntoReceivedPicture(const forms::Picture& accepted);
    void Command27_Click(); // Cancel
    void HScroll7_Change();

private:
    void wireEvents();
    void wireRenderingEvents();
    void wireAttributeEvents();
    void wireModeEvents();
    void wireFontEvents();
    void wireColourEvents();
    void wireThingsEvents();
    void wireDrawingEvents();
    void wirePanelEvents();

    // colour_buttons.cpp
    forms::Label& colourButton(int index);

    // things.cpp
    void drawShape(const std::string& shape);
    void drawCommittedThing(const std::string& thing);
    void drawGlobe();
    std::vector<GlobeChord> globeChords(forms::Colour marker) const;

    // drawing_tools.cpp, fills.cpp
    void turnVerticalTextOff();
    long normalisedFillTarget();
    void endFillScan();

    // processing_panel.cpp
    void hidePanel();
    // Frame9 at (left, top), the three buffers above it, in the window's units.
    void placePanel(float left, float top);
    void loadPanelBuffers(const forms::Picture& picture);
    void openPanel();
    void filterApplied();
    void closePanelAtRest();

    // text_block.cpp
    // The pending text printed with its first line at (x, y), the placement point left as it is.
    void drawTextBlockAt(float x, float y);
    int splitPendingText();
    void printLines(int count, float x, float y);
    void printColumns(int count, float x, float y);

    // outline_shadow.cpp
    // Check15_MouseUp and Check17_MouseUp: an effect switched off leaves the text with the other.
    // The left button's release comes before the box changes, so its redraw waits for the click.
    void effectBox_MouseUp(const forms::CheckBox& box, int button);
    void afterEffectBoxClick(const forms::CheckBox& box, void (TextTools::*otherEffect)());
    void redrawWithoutEffectOf(const forms::CheckBox& box, void (TextTools::*otherEffect)());
    void stampOutline(float x, float y);
    // The direction of the shadow's steps by the chosen option button, each part -1, 0 or 1.
    struct ShadowStep {
        float dx;
        float dy;
    };
    ShadowStep chosenShadowStep() const;

    // styled_text.cpp
    void drawGradBands(int red, int green, int blue, int backRed, int backGreen, int backBlue);
    void drawStripes(int red, int green, int blue, int backRed, int backGreen, int backBlue);
    int randomStep();

    // orientation.cpp
    void rotateStep(bool clockwise);
    void rotateText(bool clockwise);
    void rotatePicture(bool clockwise);
    void takeCanvasAsRotationBase();

    // fonts.cpp
    bool chooseFont();
    void SaveFontSlot(int slot);
    forms::CommandButton& savedFontButton(int slot);

    // Shared steps.
    void armSet();
    void setIdle();
    bool backgroundIsOn() const;
    void focusTextBox();
    // Clears the canvas's drawing layer and renders the pending text again: Try while a trial is
    // shown, else the text with its shadow and outline.
    void rerender();
    void fullRedraw();
    // While a text is pending: Try while a trial is shown, else render.
    void showPendingAgain(void (TextTools::*render)());
    void shadowAndOutlineAgain();
    // The outline colour swatch takes the colour button the outline slider points at.
    void showOutlineColour();
    float canvasFontSize() const;

    FormMain& f_;
    StateOf<ToolsState> app_;
    const CanvasState& c_;
    ToolsState& t_;
    Engine& hvx_;
    TransmitPicture& picture_;
    PictureAutoSave& autoSave_;
    std::mt19937 random_;
    const forms::CheckBox* releasedEffectBox_ = nullptr;
};

} // namespace pictavo
