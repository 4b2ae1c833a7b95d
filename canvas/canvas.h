#pragma once

// The transmit canvas: SET, OOPS, the mouse on the canvas, the edit modes, the drops, the rotate,
// flip and resize buttons and the crop window. Ends its steps with the transmit picture's commit
// and TX copy, and calls the tools, the library and the logbook. Wires the events of its own
// buttons.

#include <random>
#include <string>
#include <vector>

#include "common/app_state.h"
#include "common/engine.h"
#include "logbook/headers.h"
#include "picture/canvas_controls.h"
#include "picture/transmit_picture.h"
#include "tools/tools.h"

namespace pictavo {

class FormCrop;
class Library;

class Canvas {
public:
    Canvas(FormMain& form, FormCrop& crop, AppState& state, Engine& hvx, TransmitPicture& picture, Tools& tools,
           Headers& headers, Library& library);

    // SET: the commit that other subsystems run too.
    void Command47_Click();
    // The dragged thumbnail's picture onto the canvas, made permanent: a narrower picture than the
    // canvas at full height centred on black, any other stretched over the whole canvas.
    void picturecorrectaspect();

    // The canvas mouse: each event tries the tools in their order.
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp(int button, int shift, float x, float y);
    // The Crop toggle.
    void Label24_Click();
    // The mode switches: Overlays, Pic in Pic, Follow Mouse and 4 pics in 1.
    void Option6_Click();
    void Option7_Click();
    void Check18_Click();
    void Check19_Click();
    // Paste TX.
    void Command22_Click();
    // The rotate and flip buttons.
    void Command44_MouseDown();
    void Command46_MouseDown();
    void Command28_MouseDown();
    void Command29_MouseDown();
    // Bigger, Smaller and the Things size bar.
    void Command6_MouseDown();
    void Command10_MouseDown();
    void VScroll4_Change();
    // Blend: the pending picture or overlay mixed into the canvas under it.
    void Label14_Click();
    void BlendPictures();
    gdi::COLORREF AverageColour(gdi::COLORREF itemColour, gdi::COLORREF canvasColour) const;
    // Make overlay.
    void Label30_MouseDown();
    // A held repeat button is let go.
    void releaseRepeatButton();

    // What a drag lands on the canvas does: the kind its source recorded, the edit mode and the
    // tools decide, rule by rule in a fixed order.
    void Picture1_DragDrop(float x, float y);
    // While a drag passes over the canvas (state vbEnter, vbLeave or vbOver): the source's drag
    // icon shows what a drop would do.
    void Picture1_DragOver(int state);
    // Files dropped from the desktop: the first one is placed by the edit mode.
    void Picture1_OLEDragDrop(const std::vector<std::string>& files, float x, float y);

private:
    void endToolsForPictureMode();
    void endFixCol();
    void markPictureModeFrames();
    bool cropToolOn() const; // the Crop label is red
    void rightPress(bool patFil);
    void placeText(float x, float y);
    void addTextEffects();

    // The drawing tools on the canvas.
    void previewShapeAt(float x, float y);
    void growDirtyBoxByShape(float x, float y);
    int penWidthFromText() const;
    void startStroke(float x, float y);
    void continueStroke(float x, float y);
    forms::Colour currentDrawingColour() const;
    void repairNoiseLine(int button, float y);
    void pickFillColour(float x, float y);

    // Overlays and Pic in Pic placed by the mouse.
    float centredLeft(float x) const;
    float centredTop(float y) const;
    bool followMouse() const;
    void placeItem(int button, float x, float y);
    void moveItemTo(float x, float y);
    void followOverlay(float x, float y);
    void followPicInPic(float x, float y);

    // The crop window.
    struct CropBox {
        float size; // width in pixels
        float x, y; // anchor: the middle of the box's top half-square
    };
    void wireCropWindow();
    void FormCrop_Load();
    float cropBoxHeightRatio() const;
    void keepCropBoxInPicture();
    void drawCropBox();
    void chooseCrop(forms::CommandButton& choice);
    void resizeCropBox(float factor);
    void cropBox_MouseDown(int button, float x, float y);
    void cropBox_MouseMove(int button, float x, float y);
    void cropWindowToTx();
    void cancelCropWindow();

    bool dirtyBoxEmpty() const;
    void holdRepeatButton();
    void resizeStep(bool bigger);
    void resizePicture(bool bigger);
    void resizeText(bool bigger);
    void flip(float left, float top, float width, float height);
    void catchUpRotation();
    void pasteAsItem();
    void pasteOverCanvas();

    // The crop by rubber band.
    void cropStart(float x, float y);
    void dragCropBand(float x, float y);
    void cropToBand(float x, float y);

    // SET pressed: the Follow Mouse backing copy.
    void Command47_MouseDown(int button, int shift, float x, float y);
    // OOPS: between the pictures before and after the last drop.
    void Command31_Click();
    // One of those pictures on the canvas with its headers, and as the canvas's backing copies.
    void showOopsPicture(const forms::ImageBox& stored);

    // SET past its first two tests; the TX position lines are hidden around it.
    void commitPendingItem();
    void commitThing();
    void commitOverlay();
    bool commitDrawing(); // false when it ends SET itself
    void commitPicInPic();
    void commitText();

    void showStretchBar();

    // The drop rules, in the order the canvas drop tries them.
    void dropCallSign(float x, float y);
    void dropFskId(float x, float y);
    void dropText(forms::Control& source, const std::string& text, float x, float y);
    // Try again while a graduated or striped style is being tried on the pending text.
    void tryStyleAgain();
    void showEnlargedPreview();
    void dropHeaderStrip(float x, float y);
    void keepPictureBeforeDrop();
    void dropColourFill(float x, float y);
    void dropPatternFill(float x, float y);
    // currentColour: the current colour as it was before the drop, back once the scan ends.
    void fillColourUnder(float x, float y, const std::string& currentColour);
    void showFillPointers();
    void setPasteSizeForDrop();
    void dropItemPlacement(float x, float y);
    void dropInPlainMode(float x, float y);
    // The picture a drop of the recorded kind places: the dragged thumbnail's, or for another kind
    // what the item store holds.
    forms::Picture droppedItemPicture() const;
    void previewDroppedItem();
    // An overlay frame: tested on the picture in Image6, previewed over the canvas when it is one.
    bool placeOverlayFrame();
    bool isOverlayFrame();
    void previewOverlayFrame();
    // The plain canvas: a thumbnail fitted over it, or the canvas committed again.
    void dropThumbnail();
    void recommitCanvas();
    // The desktop drop's steps: the first file read, then placed as an item, a quarter or fitted.
    forms::Picture readDroppedFile(const std::string& file);
    void placeFileAsItem(const forms::Picture& picture, float x, float y);
    void placeFileInQuarter(const forms::Picture& picture, float x, float y);
    void placeFileFitted(const forms::Picture& picture);
    float pasteSizeUnderHeaderMaker(float size) const;
    void moveToQuarterUnder(float x, float y);
    // A library thumbnail dropped with the library open and "With Crop" on goes to the crop window;
    // false when the drop is not one.
    bool libraryDropWithCrop();
    void nudgePenColour();

    CanvasControls c_;
    FormMain& main_;
    FormCrop& crop_;
    CropBox cropBox_{};
    CanvasState& s_;
    StateOf<CanvasState> app_;
    Engine& hvx_;
    TransmitPicture& picture_;
    Tools& tools_;
    Headers& headers_;
    Library& library_;
    std::mt19937 random_;
};

} // namespace pictavo
