/*
 * Shows lines of text in a QListWidget that allows no editing. New contents are merged into the
 * existing rows instead of rebuilding the list, which would lose the current line.
 */
#include "ListBox.h"

#include <QAbstractItemView>
#include <QListWidget>

TListBox::TListBox(TForm& owner) : TControl(owner, new QListWidget(ClientAreaOf(owner))) {
    auto* list = static_cast<QListWidget*>(Widget());
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFocusPolicy(Qt::StrongFocus);
}

std::vector<String> TListBox::Items() const {
    const auto* list = static_cast<const QListWidget*>(Widget());
    std::vector<String> items;
    items.reserve(static_cast<std::size_t>(list->count()));
    for (int row = 0; row < list->count(); ++row)
        items.push_back(list->item(row)->text());
    return items;
}

void TListBox::SetItems(const std::vector<String>& items) {
    auto* list = static_cast<QListWidget*>(Widget());
    const auto count = static_cast<int>(items.size());
    // Surplus rows go from the end: from five lines to three, rows 4 and 3 are removed. takeItem
    // hands over ownership, so the item must be deleted here.
    while (list->count() > count)
        delete list->takeItem(list->count() - 1);
    for (int row = 0; row < count; ++row) {
        const String& text = items[static_cast<std::size_t>(row)];
        if (row < list->count()) {
            if (list->item(row)->text() != text)
                list->item(row)->setText(text); // in place: the current line stays
        } else {
            list->addItem(text);
        }
    }
}
