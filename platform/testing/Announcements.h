#pragma once

#include "StringType.h"

#include <initializer_list>
#include <vector>

class QWidget;
class TControl;
class TForm;

// The name a screen reader reads for the control, as the toolkit's accessibility gives it.
String AccessibleNameRead(const TControl& control);
// The value it reads, as of a list the item chosen.
String AccessibleValueRead(const TControl& control);

// What a screen reader hears of a control's description: every change of it that the
// toolkit announces, from the recorder's making to its end, each with the description as
// it was then. Qt announces only while a screen reader listens; the recorder listens as
// one does. One recorder at a time.
class DescriptionAnnouncements {
  public:
    explicit DescriptionAnnouncements(const TControl& control);
    DescriptionAnnouncements(const DescriptionAnnouncements&) = delete;
    DescriptionAnnouncements& operator=(const DescriptionAnnouncements&) = delete;
    ~DescriptionAnnouncements();

    // Whether the toolkit announces to the recorder at all; false leaves it deaf.
    bool Listening() const { return listening_; }
    // The announced descriptions, in order, a description told twice twice.
    const std::vector<String>& Told() const { return told_; }
    void Clear() { told_.clear(); }

    struct Hook;

  private:
    const TControl& control_;
    bool listening_ = false;
    std::vector<String> told_;
};

// Everything the toolkit announces while the recorder lives, of any control of any window:
// the window each announcement comes from. One recorder of either kind at a time.
class AllAnnouncements {
  public:
    AllAnnouncements();
    AllAnnouncements(const AllAnnouncements&) = delete;
    AllAnnouncements& operator=(const AllAnnouncements&) = delete;
    ~AllAnnouncements();

    bool Listening() const { return listening_; }
    int Count() const { return static_cast<int>(windows_.size()); }
    // How many came from a window that is none of these forms'.
    int FromOtherWindows(std::initializer_list<const TForm*> forms) const;

  private:
    friend struct DescriptionAnnouncements::Hook;
    bool listening_ = false;
    std::vector<const QWidget*> windows_;
};
