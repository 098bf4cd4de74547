/*
 * Puts into words what became of the picture. Good news goes to the passing notice; a failed save
 * is thrown as an Exception whose text names the file and the reason.
 */
#include "app/PictureCommands.h"

#include "Exceptions.h"
#include "FileFailure.h"
#include "controls/CourseControls.h"

String SaveFailureMessage(const String& fileName, std::error_code reason) {
    return String("Obrázek se nepodařilo uložit do souboru „%1“: %2. Obrázek na ploše "
                  "zůstává, můžete ho uložit jinam.")
        .arg(fileName, FileFailureReason(reason));
}

void TellPictureKept(const String& news) {
    ShowPassingNotice(news);
}

void ReportPictureSaveFailure(const String& fileName, std::error_code reason) {
    throw Exception(SaveFailureMessage(fileName, reason));
}
