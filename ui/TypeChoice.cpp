// SPDX-License-Identifier: MIT
#include "TypeChoice.h"

#include "AutoSizeLabel.h"
#include "Language.h"
#include "MainFormDesign.h"
#include "TraitMark.h"
#include "result_list.h"
#include "type_comparison.h"
#include "type_summary_wording.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QTreeWidget>

using MainFormDesign::TypeColumn;

namespace {

// An item with no TypeRole data, such as a row not yet filled, yields no type rather than 0, so it
// never matches a chosen type.
std::optional<int> TypeOf(const QTreeWidgetItem& item) {
    const QVariant type = item.data(TypeColumn, TTypeChoice::TypeRole);
    return type.isValid() ? std::optional(type.toInt()) : std::nullopt;
}

} // namespace

// The rows are copied by value, so their sliders and labels must outlive this object; each mark is
// a child of its left pole label's parent.
TTypeChoice::TTypeChoice(QTreeWidget* list, const std::array<Row, tarvel::TraitCount>& rows,
                         QObject* parent)
    : QObject(parent), list_(list), listArea_(list->viewport()), rows_(rows) {
    setObjectName(QStringLiteral("TypeChoice"));
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        const TAutoSizeLabel* label = rows_[trait].LeftPole;
        auto* mark = new TTraitMark(label->parentWidget());
        mark->setObjectName(QStringLiteral("Mark%1").arg(trait));
        // Centres the mark on its label's height: a label 20 high with a mark Size of 12, say,
        // puts it 4 pixels below the label's top.
        mark->move(MarkLeft, label->y() + (label->height() - TTraitMark::Size) / 2);
        mark->show();
        marks_[trait] = mark;
    }
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &TTypeChoice::ListSelectionChanged);
    // Key presses reach the list itself and mouse presses reach its viewport, so the filter
    // watches both.
    list_->installEventFilter(this);
    listArea_->installEventFilter(this);
}

void TTypeChoice::Clear() {
    // With nothing chosen the marks, underlines and summaries are already clear, so the selection
    // is left untouched.
    if (!chosen_)
        return;
    // Reset first: the emptied selection then returns early in ListSelectionChanged, and
    // ShowSummary, seeing no choice, blanks every row.
    chosen_.reset();
    list_->clearSelection();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        marks_[trait]->SetAgreement(std::nullopt);
        rows_[trait].LeftPole->SetUnderlined(false);
        rows_[trait].RightPole->SetUnderlined(false);
    }
    ShowSummary({});
}

void TTypeChoice::Update(const tarvel::ResultList& listed) {
    // When KeptChoice reports false, the whole display is cleared; otherwise it is redrawn for the
    // current ratings.
    if (!tarvel::KeptChoice(listed, chosen_)) {
        Clear();
        return;
    }
    Show();
}

// The list shows the listed types, so the chosen one has its row.
void TTypeChoice::Show() {
    // Unchecked because Show runs only after chosen_ is set, from ListSelectionChanged or from
    // Update once KeptChoice passed.
    const int type = *chosen_;
    QTreeWidgetItem* item = ItemOf(type);
    // Selecting the row re-enters ListSelectionChanged, which returns at once, since the type is
    // already chosen.
    if (list_->currentItem() != item || !item->isSelected())
        list_->setCurrentItem(item);

    // Read from the sliders now, not from the last calculation, so the marks follow a slider even
    // when nothing is recalculated.
    tarvel::RatingArray ratings{};
    for (int trait = 0; trait < tarvel::TraitCount; ++trait)
        ratings[trait] = rows_[trait].Slider->value();
    const tarvel::TypeComparison comparison = tarvel::CompareWithType(ratings, type);
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        // Exactly one pole per row is underlined: the right one whenever the type does not hold
        // the left.
        const bool typeHasLeftPole = tarvel::TraitMatrix[trait][type] == tarvel::LeftPole;
        marks_[trait]->SetAgreement(comparison.Traits[trait]);
        rows_[trait].LeftPole->SetUnderlined(typeHasLeftPole);
        rows_[trait].RightPole->SetUnderlined(!typeHasLeftPole);
    }
    ShowSummary(
        QString::fromStdString(tarvel::TypeSummaryText(ratings, type, TranslatedLanguage())));
}

bool TTypeChoice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && chosen_) {
        Clear();
        return true;
    }
    if (watched == listArea_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // A left press outside every item drops the choice, yet the event still goes on, so the
        // list handles the press too.
        if (press->button() == Qt::LeftButton && !list_->itemAt(press->position().toPoint()))
            Clear();
    }
    return QObject::eventFilter(watched, event);
}

// An empty selection comes from refilling the list as well as from the user, so it never drops
// the choice: that is left to Clear() and to Update(listed).
void TTypeChoice::ListSelectionChanged() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty())
        return;
    const std::optional<int> type = TypeOf(*selected.front());
    // Reselecting the chosen type's row, as Show does, changes nothing.
    if (!type || chosen_ == type)
        return;
    chosen_ = type;
    Show();
}

QTreeWidgetItem* TTypeChoice::ItemOf(int type) const {
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        if (TypeOf(*item) == type)
            return item;
    }
    // Null when the type has no row in the list.
    return nullptr;
}

// On the chosen type's row only; the other rows, which may have carried it before a refill reused
// them, lose it.
void TTypeChoice::ShowSummary(const QString& summary) {
    for (int row = 0; row < list_->topLevelItemCount(); ++row) {
        QTreeWidgetItem* item = list_->topLevelItem(row);
        // With nothing chosen the comparison fails on every row, so each gets an empty string.
        const QString text = chosen_ && TypeOf(*item) == chosen_ ? summary : QString();
        // Written only on change, so unchanged rows send no data-changed notice and do not
        // repaint.
        if (item->data(TypeColumn, SummaryRole).toString() != text)
            item->setData(TypeColumn, SummaryRole, text);
    }
}
