#pragma once

#include "Control.h"
#include "StringType.h"

// A read-only page of formatted text (a subset of HTML, with its own styles), which the
// reader scrolls and whose links to its own anchors it follows. Links to other files or
// the web are not followed: the page is all there is.
class TTextBrowser : public TControl {
  public:
    explicit TTextBrowser(TForm& owner);

    // Shows an HTML page from its top.
    void SetHtml(const String& html);
    // Shows a plain text, as it is, from its top.
    void SetPlainText(const String& text);
    // The page's text as a reader sees it, without its markup.
    String PlainText() const;
    // The page's title (its <title>), empty for a plain text.
    String DocumentTitle() const;
};
