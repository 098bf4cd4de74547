#pragma once

#include "Object.h"
#include "StringType.h"

#include <functional>
#include <memory>
#include <system_error>

class TForm;
class TImage;
class TMenuItem;
class TPopupMenu;
class TSaveDialog;

// The drawing surface of both windows, and so every picture they keep, in pixels.
inline constexpr int kSurfaceWidth = 425;
inline constexpr int kSurfaceHeight = 457;

// A surface's right-click menu that keeps its picture: "Uložit obrázek…" saves it as a PNG
// file, pixel for pixel, through the save dialog (the proposed name in the user's pictures
// folder at first, the last choice after that); "Kopírovat obrázek" (Ctrl+C while the
// surface has the focus) puts it on the clipboard. Both do nothing while the surface has no
// picture. The window adds items of its own to Menu() and says in its own way where the
// picture went and why a save failed.
class TPictureMenu : public TObject {
  public:
    TPictureMenu(TForm& owner, TImage& surface, const String& proposedName);
    ~TPictureMenu() override;

    TPopupMenu* Menu() const { return menu_.get(); }
    TMenuItem* SaveItem() const { return saveItem_.get(); }
    TMenuItem* CopyItem() const { return copyItem_.get(); }
    TSaveDialog* Dialog() const { return dialog_.get(); }

    // Where the picture went, in a few words for the user: "Obrázek uložen: <file>",
    // "Obrázek zkopírován do schránky".
    std::function<void(const String& news)> OnKept;
    // A write that failed, and why; the picture stays and a file already under that name
    // stays as it was. The handler may throw, to report it.
    std::function<void(const String& fileName, std::error_code reason)> OnSaveFailed;

    // What the items do. Saving asks for the name and waits for the dialog.
    void Save();
    void Copy();
    // Enables both items exactly while the surface has a picture.
    void FollowPicture();

  private:
    TImage& surface_;
    std::unique_ptr<TPopupMenu> menu_;
    std::unique_ptr<TMenuItem> saveItem_;
    std::unique_ptr<TMenuItem> copyItem_;
    std::unique_ptr<TSaveDialog> dialog_;
};
