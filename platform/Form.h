#pragma once

#include "Canvas.h"
#include "Font.h"
#include "FormHost.h"
#include "Object.h"
#include "Timer.h"

#include <QSize>
#include <QString>
#include <memory>
#include <vector>

class QWidget;
class TControl;

// While one lives, the forms made are windows that are never shown, made only for what they
// draw: neither they nor their controls tell a screen reader anything.
class UnseenFormsScope {
  public:
    UnseenFormsScope();
    UnseenFormsScope(const UnseenFormsScope&) = delete;
    UnseenFormsScope& operator=(const UnseenFormsScope&) = delete;
    ~UnseenFormsScope();
};

// A top-level window. Its Width and Height are the outer size, frame and title bar
// included; setting them sizes the window as it first comes up, and from then on the
// user and the window manager size it. Its own Canvas draws straight onto the client
// area and keeps nothing: what it drew stays only until the window system next repaints
// that part of the window.
//
// The form can be zoomed: everything in it, its canvas and its controls' fonts included, is
// shown scaled, while every size and position it and its controls report, and every
// coordinate its canvas takes, stays in designed pixels.
class TForm : public TObject {
  public:
    explicit TForm(FormHost& host);
    ~TForm() override;

    QString Caption() const;
    void SetCaption(const QString& caption);
    int Width() const;
    int Height() const;
    void SetWidth(int width);
    void SetHeight(int height);
    void SetClientSize(int width, int height);
    // The client size as designed (SetClientSize).
    QSize DesignedClientSize() const { return designedClient_; }

    // The zoom in percent (100: as designed). In the window's normal state its size follows
    // the zoom; maximised or full screen it keeps the size it has.
    int Zoom() const { return zoom_; }
    void SetZoom(int percent);
    // Zooms `steps` of Zoom::kSteps larger (smaller when negative), and never beyond the
    // largest step at which the window fits where it is (RoomForClient): in its normal
    // state it grows from the size it has, maximised or full screen its designed client fits.
    void StepZoom(int steps);
    bool FullScreen() const;
    // Neither maximised, minimised nor full screen: the window's size is its own.
    bool InNormalState() const;
    void SetFullScreen(bool fullScreen);
    // The size of the screen that shows the window.
    QSize ScreenSize() const;
    // The client area's size now, in designed pixels.
    QSize ClientSize() const;
    // The largest client area, in screen pixels, that the window can have where it is: full
    // screen the whole screen, else the screen's free area (no panels) less the frame.
    QSize RoomForClient() const;
    // The wheel turned with Ctrl held over any part of the window, in notches: positive
    // away from the user. The controls under the pointer do not see it.
    void SetOnZoomWheel(std::function<void(int notches)> handler);
    const TFont& Font() const { return font_; }
    TCanvas* Canvas();
    FormHost& Host() const { return host_; }

    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    // Runs when the window closes, before the application learns of it.
    void SetOnClose(TNotifyEvent handler) { onClose_ = std::move(handler); }
    void DoCreate();
    void Show();
    // Shows the window on top of the others, as the active one.
    void ShowActive();
    bool Visible() const;
    // Closes the window as its close box does.
    void Close();
    // Repaints the whole window at once, as the window system asks when it is uncovered:
    // what the form's own canvas drew is gone afterwards.
    void Repaint();

  protected:
    // Creates a component that lives as long as the form: Own<TButton>(*this).
    template <class Component, class... Args> Component* Own(Args&&... args) {
        auto component = std::make_unique<Component>(std::forward<Args>(args)...);
        Component* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }
    TTimer* NewTimer();
    // Keys, e.g. "Alt+Up", that run `handler` from anywhere in the window, through the
    // dispatcher as a click does.
    void AddShortCut(const QString& keys, TNotifyEvent handler);

  private:
    class View;
    friend class TControl;
    friend QWidget* NativeWidget(const TForm& form);

    void SetOuterSize(const QSize& outer);
    void ResizeClient(const QSize& size);
    int TabOrderOf(const TControl& control) const;
    void PlaceInTabOrder(TControl& control, int order);

    FormHost& host_;
    std::vector<std::unique_ptr<TObject>> components_;
    std::unique_ptr<View> view_;
    TFont font_;
    std::unique_ptr<TCanvas> canvas_;
    TNotifyEvent onCreate_;
    TNotifyEvent onClose_;
    std::vector<TControl*> tabOrder_;
    std::vector<TControl*> controls_;
    int zoom_ = 100;
    QSize designedClient_;
    QSize clientBeforeFullScreen_; // in designed pixels, to come back to
};
