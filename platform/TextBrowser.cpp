/*
 * Shows formatted or plain text in a QTextBrowser wrapped as a control. The constructor makes the
 * widget and takes over its link handling; the other methods reach it through Browser.
 */
#include "TextBrowser.h"

#include <QTextBrowser>
#include <QUrl>

namespace {

// The cast is unchecked and relies on the constructor having passed a QTextBrowser to TControl.
QTextBrowser* Browser(QWidget* widget) {
    return static_cast<QTextBrowser*>(widget);
}

} // namespace

TTextBrowser::TTextBrowser(TForm& owner) : TControl(owner, new QTextBrowser(ClientAreaOf(owner))) {
    QTextBrowser* browser = Browser(Widget());
    // Only the page's own anchors are followed; a link elsewhere would empty the page.
    browser->setOpenLinks(false);
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        // "#intro" has a fragment and no path, so the page scrolls; "page.html#intro" has a path
        // and is ignored.
        if (url.hasFragment() && url.path().isEmpty())
            browser->scrollToAnchor(url.fragment());
    });
    browser->setTabChangesFocus(true);
    browser->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
}

void TTextBrowser::SetHtml(const String& html) {
    Browser(Widget())->setHtml(html);
}

void TTextBrowser::SetPlainText(const String& text) {
    Browser(Widget())->setPlainText(text);
}

String TTextBrowser::PlainText() const {
    return Browser(Widget())->toPlainText();
}

String TTextBrowser::DocumentTitle() const {
    return Browser(Widget())->documentTitle();
}
