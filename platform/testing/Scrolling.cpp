#include "Scrolling.h"

#include "NativeWidget.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>

bool ShowsAllOfIt(const TControl& control) {
    auto* area = qobject_cast<QAbstractScrollArea*>(NativeWidget(control));
    if (!area)
        return true;               // it cannot scroll
    QApplication::processEvents(); // the text laid out anew and the bars fitted to it
    return area->horizontalScrollBar()->maximum() == 0 && area->verticalScrollBar()->maximum() == 0;
}
