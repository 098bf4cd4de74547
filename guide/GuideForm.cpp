/*
 * Fills one reusable window with the guide's HTML, or with a Czech sentence that says why there is
 * none. OpenGuide makes the window if the global pointer is still null, has the file read again,
 * then shows the window and gives the page the keyboard. A failed read travels back as a short
 * reason in a string, which becomes the end of that sentence.
 */
#include "guide/GuideForm.h"

#include "Application.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

TGuideForm* GuideForm = nullptr;

namespace {

constexpr std::size_t kLongestGuide = std::size_t{1024} * 1024;

// The guide's page as UTF-8 (a byte-order mark dropped), or nothing when it cannot be had;
// `reason` then says why.
std::optional<String> ReadGuide(String& reason) {
    std::error_code error;
    const std::filesystem::path path(kGuideFile);
    if (!std::filesystem::exists(path, error)) {
        reason = "nebyl nalezen";
        return std::nullopt;
    }
    // A folder under this name leaves the stream closed, and so is reported as unreadable rather
    // than missing.
    std::ifstream file;
    if (std::filesystem::is_regular_file(path, error))
        file.open(path, std::ios::binary);
    if (!file.is_open()) {
        reason = "nelze přečíst";
        return std::nullopt;
    }
    // One byte over the limit is asked for: getting 1048577 bytes proves the file too long, while
    // exactly 1048576 passes.
    std::string bytes(kLongestGuide + 1, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.size() > kLongestGuide) {
        reason = "je příliš velký";
        return std::nullopt;
    }
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.erase(0, 3);
    return String::fromStdString(bytes);
}

void ShowGuidePage(TTextBrowser& page) {
    String reason;
    if (const std::optional<String> html = ReadGuide(reason)) {
        page.SetHtml(*html);
        return;
    }
    page.SetPlainText(String("Nápověda není k dispozici: soubor %1 ve složce s texty lekcí %2.")
                          .arg(kGuideFile, reason));
}

} // namespace

TGuideForm::TGuideForm(FormHost& host) : TForm(host) {
    SetCaption("Nápověda – Kreslení grafů");
    SetClientSize(720, 560);
    Page = Own<TTextBrowser>(*this);
    Page->SetBounds(0, 0, 720, 560);
    Page->SetAccessibleName("Nápověda");
    Page->SetTabOrder(0);
    AddShortCut("Esc", [this](TObject*) { Close(); });
}

void OpenGuide() {
    if (!GuideForm)
        Application->CreateForm(GuideForm);
    ShowGuidePage(*GuideForm->Page);
    GuideForm->ShowActive();
    GuideForm->Page->SetFocus();
}
