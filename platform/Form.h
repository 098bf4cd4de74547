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

// A top-level window. Its Width and Height are the outer size, frame and title bar
// included; setting them sizes the window as it first comes up, and from then on the
// user and the window manager size it. Its own Canvas draws straight onto the client
// area and keeps nothing: what it drew stays only until the window system next repaints
// that part of the window.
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
    const TFont& Font() const { return font_; }
    TCanvas* Canvas();
    FormHost& Host() const { return host_; }

    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    void DoCreate();
    void Show();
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
    std::vector<TControl*> tabOrder_;
};
