/*
 * Joins a popup menu, two items and a save dialog to an image surface. Each item's handler fetches
 * the surface's picture anew, gives up if there is none, and reports the outcome through the
 * optional callbacks. Captions, filter and proposed name are set once, in the constructor; after
 * that the dialog object keeps its own state between saves.
 */
#include "PictureMenu.h"

#include "Clipboard.h"
#include "Dialogs.h"
#include "Exceptions.h"
#include "Image.h"
#include "Menus.h"

TPictureMenu::TPictureMenu(TForm& owner, TImage& surface, const String& proposedName)
    : surface_(surface), menu_(std::make_unique<TPopupMenu>(owner)),
      saveItem_(std::make_unique<TMenuItem>(*menu_)),
      copyItem_(std::make_unique<TMenuItem>(*menu_)),
      dialog_(std::make_unique<TSaveDialog>(owner)) {
    saveItem_->SetCaption("Uložit obrázek…");
    saveItem_->SetOnClick([this](TObject*) { Save(); });
    copyItem_->SetCaption("Kopírovat obrázek");
    copyItem_->SetShortCut("Ctrl+C", TShortCutScope::PopupControl);
    copyItem_->SetOnClick([this](TObject*) { Copy(); });
    surface_.SetPopupMenu(menu_.get());
    dialog_->Title = "Uložit obrázek";
    dialog_->InitialDir = UserPicturesFolder();
    dialog_->FileName = proposedName;
    dialog_->Filter = "Obrázek PNG (*.png)";
    dialog_->DefaultExt = "png";
}

TPictureMenu::~TPictureMenu() = default;

void TPictureMenu::Save() {
    const TBitmap* picture = surface_.Picture();
    // The picture is tested first, so that no dialog opens with nothing to save.
    if (!picture || !dialog_->Execute())
        return;
    const String fileName = dialog_->FileName;
    try {
        // Only EFCreateError goes to OnSaveFailed; other exceptions pass on to the caller, and
        // OnKept is not run.
        picture->SaveToFile(fileName);
    } catch (const EFCreateError& e) {
        if (OnSaveFailed)
            OnSaveFailed(fileName, e.Code());
        return;
    }
    if (OnKept)
        OnKept("Obrázek uložen: " + fileName);
}

void TPictureMenu::Copy() {
    const TBitmap* picture = surface_.Picture();
    if (!picture)
        return;
    Clipboard().Assign(*picture);
    if (OnKept)
        OnKept("Obrázek zkopírován do schránky");
}

void TPictureMenu::FollowPicture() {
    const bool picture = surface_.Picture() != nullptr;
    saveItem_->SetEnabled(picture);
    copyItem_->SetEnabled(picture);
}
