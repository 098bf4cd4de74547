/*
 * Moves program text between the try-it window's editor and files on disk, and words the outcome
 * for the message line. The keeping file, which depends on whether an exercise is in the editor,
 * and the files picked in dialogs share the same two helpers. Reading returns either the text or a
 * reason; a failed write arrives as EFCreateError, which the callers turn into a message.
 */
#include "tryit/TryItFiles.h"

#include "Exceptions.h"
#include "FileFailure.h"
#include "Utf8Path.h"
#include "WholeFile.h"
#include "tryit/TryItForm.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// The longest program the editor takes from a file, in bytes.
constexpr std::size_t kLongestProgram = std::size_t{1} << 20;

// Why a file cannot be read as a program.
String UnreadableReason(const String& fileName) {
    std::error_code error;
    const auto status = std::filesystem::status(PathOf(fileName), error);
    // The order matters: a missing path and a folder would also fail the regular-file test, so
    // they have to be named before it.
    if (!std::filesystem::exists(status))
        return "takový soubor neexistuje";
    if (std::filesystem::is_directory(status))
        return "pod tímto jménem je složka";
    if (!std::filesystem::is_regular_file(status))
        return "to není obyčejný soubor";
    return "soubor nelze číst, nemáte k němu přístup";
}

// The program in the file, as UTF-8 (a byte-order mark dropped), or the reason it cannot be
// had.
bool ReadProgram(const String& fileName, String& program, String& reason) {
    std::error_code error;
    std::ifstream file;
    // Anything but a regular file leaves the stream closed, so it ends in the same failure branch
    // as a file that would not open.
    if (std::filesystem::is_regular_file(PathOf(fileName), error))
        file.open(PathOf(fileName), std::ios::binary);
    if (!file.is_open()) {
        reason = UnreadableReason(fileName);
        return false;
    }
    // One byte more than the limit is asked for, so an overlong file shows without being read
    // whole: 1,048,576 bytes pass, while 1,048,577 or more fill the buffer and are refused.
    std::string bytes(kLongestProgram + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Reaching the end early is the normal case, so the count of bytes read decides, not the
    // stream's state. An empty file gives an empty program and succeeds.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLongestProgram) {
        reason = "soubor je na program příliš dlouhý";
        return false;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    program = String::fromStdString(bytes);
    return true;
}

void WriteProgram(const String& fileName, const String& program) {
    WriteWholeFile(fileName, program.toUtf8());
}

// Where the code in the editor is kept: the exercise's file, or free drawing's.
String CodeFileInUse(const TTryItForm& form) {
    return form.ExerciseCodeFile.isEmpty() ? form.KeptCodeFile : form.ExerciseCodeFile;
}

} // namespace

// LessonStep, Angle and CurveValue are not declared in this text, so the form's Setting has to
// supply them. At LessonStep 90 the sine is 1, so the point lies 90 pixels right of OriginX and
// half of YAxisRange above OriginY.
String StarterProgram() {
    return "// Cvičení z poslední lekce: body sinusovky spojte\n"
           "// čarou. V kroku 1 zavolejte MoveTo(x, y), v dalších\n"
           "// LineTo(x, y); barvu čáry nastavíte přes\n"
           "// canvas->Pen.Color. Nebo nakreslete třeba\n"
           "// Sin(2 * Angle).\n"
           "// F5 nebo Ctrl+Enter program spustí, F8 ho krokuje.\n"
           "TCanvas* canvas = Image1->Canvas();\n"
           "for (LessonStep = 1; LessonStep < 360; LessonStep++) {\n"
           "    Angle = LessonStep * std::numbers::pi / 180;\n"
           "    CurveValue = Sin(Angle) * (YAxisRange / 2);\n"
           "    int x = OriginX + LessonStep;\n"
           "    int y = Round(OriginY - CurveValue);\n"
           "    canvas->SetPixel(x, y, clRed);\n"
           "}\n";
}

void KeepCode(TTryItForm& form) {
    const String file = CodeFileInUse(form);
    if (file.isEmpty())
        return;
    try {
        std::error_code error; // a folder that cannot be made fails the write, which says why
        std::filesystem::create_directories(PathOf(file).parent_path(), error);
        WriteProgram(file, form.Editor->Text());
    } catch (const EFCreateError& e) {
        form.Say(String("Kód se nepodařilo uschovat do souboru „%1“: %2.")
                     .arg(file, FileFailureReason(e.Code())));
    }
}

void RestoreCode(TTryItForm& form) {
    const String file = CodeFileInUse(form);
    String program, reason;
    // The tests stop at the first that fails, so reason stays empty when there is no file name or
    // no file yet, and the start code comes without a message. Only a file that exists but cannot
    // be read fills it.
    const bool kept = !file.isEmpty() && std::filesystem::exists(PathOf(file)) &&
                      ReadProgram(file, program, reason);
    const String start =
        form.ExerciseCodeFile.isEmpty() ? StarterProgram() : form.ExerciseStartCode;
    form.Editor->SetText(kept ? program : start);
    if (!reason.isEmpty())
        form.Say(String("Uschovaný kód se nepodařilo načíst (%1), editor má výchozí cvičení.")
                     .arg(reason));
}

// The chosen file gets a copy: the form's keeping file stays the same, and KeepCode goes on
// writing there.
void SaveCodeAs(TTryItForm& form) {
    if (!form.CodeSaveDialog->Execute())
        return;
    const String fileName = form.CodeSaveDialog->FileName;
    try {
        WriteProgram(fileName, form.Editor->Text());
        form.Say(String("Program je uložen v souboru „%1“.").arg(fileName));
    } catch (const EFCreateError& e) {
        form.Say(String("Program se nepodařilo uložit do souboru „%1“: %2. Kód v editoru "
                        "zůstává.")
                     .arg(fileName, FileFailureReason(e.Code())));
    }
}

void OpenCodeFile(TTryItForm& form) {
    if (!form.CodeOpenDialog->Execute())
        return;
    const String fileName = form.CodeOpenDialog->FileName;
    String program, reason;
    // The file is read in full before the editor is touched, so a refusal leaves the learner's
    // code as it was.
    if (!ReadProgram(fileName, program, reason)) {
        form.Say(String("Soubor „%1“ se nepodařilo otevřít: %2. Kód v editoru zůstává.")
                     .arg(fileName, reason));
        return;
    }
    form.Editor->SetText(program);
    // The opened text becomes the kept code of the current exercise or of free drawing; later
    // edits are kept there, not in the opened file.
    KeepCode(form);
    form.Say(String("Program je načten ze souboru „%1“.").arg(fileName));
}

void TellTryItPictureKept(TTryItForm& form, const String& news) {
    form.Say(news);
}

void TellTryItPictureSaveFailure(TTryItForm& form, const String& fileName, std::error_code reason) {
    form.Say(String("Obrázek se nepodařilo uložit do souboru „%1“: %2.")
                 .arg(fileName, FileFailureReason(reason)));
}
