#pragma once

#include "Canvas.h"
#include "Font.h"
#include "Object.h"
#include "Timer.h"

#include <QImage>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

// A top-level window. Its Width and Height are the outer size, frame and title bar
// included. Its own Canvas draws straight onto the client area and keeps nothing: what
// it drew stays only until the window system next repaints that part of the window.
class TForm : public TObject {
  public:
    TForm();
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

    void SetOnCreate(TNotifyEvent handler) { onCreate_ = std::move(handler); }
    void DoCreate();
    void Show();
    QWidget* Window() const;

  protected:
    // The parent of the form's controls.
    QWidget* ClientArea() const;
    template <class Component, class... Args> Component* Own(Args&&... args) {
        auto component = std::make_unique<Component>(std::forward<Args>(args)...);
        Component* raw = component.get();
        components_.push_back(std::move(component));
        return raw;
    }
    TTimer* NewTimer();

  private:
    class View;
    void ApplyOuterSize();

    std::vector<std::unique_ptr<TObject>> components_;
    std::unique_ptr<View> view_;
    TFont font_;
    std::unique_ptr<TCanvas> canvas_;
    TNotifyEvent onCreate_;
    QSize outerSize_;
};
