#include "app/PictureCommands.h"

#include "Clipboard.h"
#include "Exceptions.h"
#include "FileFailure.h"
#include "window/Unit1.h"

String SaveFailureMessage(const String& fileName, std::error_code reason) {
    return String("Obrázek se nepodařilo uložit do souboru „%1“: %2. Obrázek na ploše "
                  "zůstává, můžete ho uložit jinam.")
        .arg(fileName, FileFailureReason(reason));
}

void SaveSurfacePicture() {
    const TBitmap* picture = Form1->Image1->Picture();
    if (!picture || !Form1->SaveDialog1->Execute())
        return;
    const String fileName = Form1->SaveDialog1->FileName;
    try {
        picture->SaveToFile(fileName);
    } catch (const EFCreateError& e) {
        throw Exception(SaveFailureMessage(fileName, e.Code()));
    }
}

void CopySurfacePicture() {
    if (const TBitmap* picture = Form1->Image1->Picture())
        Clipboard().Assign(*picture);
}
