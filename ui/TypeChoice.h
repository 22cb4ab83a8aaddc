// SPDX-License-Identifier: MIT
#pragma once
// The type chosen in the result list and what the trait rows show of it. A click on a row or the
// arrow keys in the list choose a type; Esc in the list, a click on its empty area or Clear()
// drop it, and so does a calculation after which the type is no longer listed. While a type is
// chosen every row shows a mark beside its left pole (agrees, contradicts, open), the type's pole
// label is underlined, and the type's row carries the comparison as its tooltip and accessible
// description.
//
// The choice is a type, not an item: the list may be refilled or its items reused for other
// types, so the type's row is found again by the index each item carries in TypeRole.

#include "typology_tables.h"

#include <QObject>

#include <array>
#include <optional>

namespace tarvel {
class ResultList;
}

class QSlider;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TAutoSizeLabel;
class TTraitMark;

class TTypeChoice : public QObject {
    Q_OBJECT

public:
    // Data role of the list's type column: the type index of the row.
    static constexpr int TypeRole = Qt::UserRole + 1;
    // Data role of the list's type column: the comparison of the chosen type's row, which the row
    // shows as the tooltip and accessible description of every column; empty on the other rows.
    static constexpr int SummaryRole = Qt::UserRole + 2;
    static constexpr int MarkLeft = 4; // pixels from the left edge of the rows' panel

    struct Row {
        const QSlider* Slider;
        TAutoSizeLabel* LeftPole;
        TAutoSizeLabel* RightPole;
    };

    // Places a mark in each row, beside its left pole label.
    TTypeChoice(QTreeWidget* list, const std::array<Row, tarvel::TraitCount>& rows,
                QObject* parent);

    std::optional<int> ChosenType() const { return chosen_; }

    void Clear();
    // Brings the rows and the list up to the ratings and to `listed`, the types the list shows;
    // run once by every calculation, and by a slider change that calculates nothing.
    void Update(const tarvel::ResultList& listed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ListSelectionChanged();
    // The marks, underlines and summary of the chosen type.
    void Show();
    QTreeWidgetItem* ItemOf(int type) const;
    void ShowSummary(const QString& summary);

    QTreeWidget* list_;
    // The list's viewport, which gets its mouse presses. Kept, since the filter still sees events
    // while the list is being destroyed, when its own members are no longer to be called.
    QWidget* listArea_;
    std::array<Row, tarvel::TraitCount> rows_;
    std::array<TTraitMark*, tarvel::TraitCount> marks_{};
    std::optional<int> chosen_;
};
