#include "app/PictureCommands.h"

#include "Clipboard.h"
#include "Exceptions.h"
#include "window/Unit1.h"

#include <cerrno>

namespace {

String Reason(std::error_code reason) {
    if (reason == std::errc::permission_denied || reason == std::errc::operation_not_permitted ||
        reason == std::errc::read_only_file_system)
        return "do této složky nelze zapisovat";
    if (reason == std::errc::no_space_on_device || reason == std::errc::file_too_large
#ifdef EDQUOT
        || reason == std::error_code(EDQUOT, std::generic_category())
#endif
    )
        return "na disku není dost místa";
    if (reason == std::errc::no_such_file_or_directory || reason == std::errc::not_a_directory)
        return "taková složka neexistuje";
    if (reason == std::errc::is_a_directory)
        return "pod tímto jménem už je složka";
    if (reason == std::errc::filename_too_long)
        return "jméno souboru je příliš dlouhé";
    return "systém hlásí: " + String::fromStdString(reason.message());
}

} // namespace

String SaveFailureMessage(const String& fileName, std::error_code reason) {
    return String("Obrázek se nepodařilo uložit do souboru „%1“: %2. Obrázek na ploše "
                  "zůstává, můžete ho uložit jinam.")
        .arg(fileName, Reason(reason));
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
