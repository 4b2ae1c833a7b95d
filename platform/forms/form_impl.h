#pragma once

// Inside the forms layer: a form's window, its menu bar, its inside (a drawing surface that holds
// the controls) and the controls built from its layout.

#include <QMenuBar>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/forms/form.h"
#include "platform/forms/surface_impl.h"

namespace forms::detail {

class FormWindow;

// Asks each shown form to close, with unloadMode as the reason; one that cancels stays open.
void closeShownForms(int unloadMode);

class FormImpl : public ControlImpl {
public:
    explicit FormImpl(const FormLayout& layout);
    ~FormImpl() override;

    Form& formObject() const { return *static_cast<Form*>(owner); }

    FormLayout layout;
    SurfaceImpl surface;
    FormWindow* window = nullptr;
    QMenuBar* menuBar = nullptr;
    SurfaceView* client = nullptr;

    std::vector<std::unique_ptr<Control>> owned;
    std::vector<Control*> controls;
    ControlImpl* active = nullptr;
    std::string caption;
    FontSpec designFont; // what controls without a font of their own start with
    bool loaded = false;
    bool shownOnce = false;
    bool keyPreview = false;
    int borderStyle = 2;
    int windowState = 0;
    int startUpPosition = 0;
    bool modalRunning = false;
    bool suppressEvents = false; // while the form returns to its start state

    void build(); // the controls of the layout, then the form's start properties
    QMenuBar& ensureMenuBar();
    int menuBarHeight() const;
    void setActive(ControlImpl* next);
    bool queryClose(int unloadMode); // QueryUnload then Unload; false when cancelled
    void finishUnload();

    bool applyProperty(const std::string& name, const PropValue& value) override;
    void applyCaption(const std::string& caption) override;
    void placeWidget() override;
    void backColorChanged() override;
    void refresh() override { surface.refresh(); }
    void applyFont() override;
    void applyVisible() override;
    void resetToDesign() override;
    bool isContainer() const override { return true; }
    QWidget* childArea() const override;
    Scale childScale() const override { return surface.scale(); }
    Scale ownScale() const override { return surface.scale(); }

    void clientResized(); // from the window system or code
};

// Non-client parts of a window in pixels, so that Width and Height in twips mean the outer size.
constexpr int kWindowFrameX = 8;
constexpr int kWindowFrameY = 30;
constexpr int kMenuBarHeight = 20;

} // namespace forms::detail
