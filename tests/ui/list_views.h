// SPDX-License-Identifier: MIT
#pragma once
// Two-column lists of names and percentages as the result list shows them, for the tests of its
// cell painter and its rows: made with or without the cached-text delegate, filled, rewritten in
// place, and painted onto an image as a window's backing store is painted.

#include "CachedTextDelegate.h"

#include <QColor>
#include <QHeaderView>
#include <QImage>
#include <QList>
#include <QMetaType>
#include <QTreeWidget>

#include <memory>
#include <utility>

inline constexpr QSize ViewSize{260, 120};
inline constexpr int PercentColumnWidth = 80;
inline constexpr int TypeColumn = 0;
inline constexpr int PercentColumn = 1;
// A highlight no text is drawn in, which the bars take their colour from.
inline constexpr QColor Highlight{255, 0, 0};

template <typename View = QTreeWidget> std::unique_ptr<View> MakeView(bool cachedText) {
    auto view = std::make_unique<View>();
    view->setHeaderLabels({"Тип", "Вероятность"});
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(TypeColumn, QHeaderView::Stretch);
    view->header()->resizeSection(PercentColumn, PercentColumnWidth);
    if (cachedText)
        view->setItemDelegate(new TCachedTextDelegate(view.get()));
    QPalette palette = view->palette();
    palette.setColor(QPalette::Highlight, Highlight);
    view->setPalette(palette);
    view->resize(ViewSize);
    return view;
}

inline void AddRow(QTreeWidget& view, const QString& name, const QString& percent, int barPercent) {
    auto* item = new QTreeWidgetItem(&view, {name, percent});
    item->setTextAlignment(PercentColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setData(PercentColumn, TCachedTextDelegate::BarPercentRole, barPercent);
}

inline QString PercentText(int percent) {
    return QStringLiteral("%1%").arg(percent, 3);
}

inline QImage PaintedOntoImage(QWidget& view) {
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view.render(&image);
    return image;
}

// The rows of a list before and after a change, as the main window rewrites them in place.
struct ListState {
    QList<std::pair<QString, int>> rows;
    int selectedRow = -1;
    QColor highlight = Highlight;
};
Q_DECLARE_METATYPE(ListState)

inline void Show(QTreeWidget& view, const ListState& state) {
    while (view.topLevelItemCount() < state.rows.size())
        AddRow(view, QString(), QString(), 0);
    for (int row = 0; row < state.rows.size(); ++row) {
        QTreeWidgetItem* item = view.topLevelItem(row);
        const auto& [name, percent] = state.rows[row];
        item->setText(TypeColumn, name);
        item->setText(PercentColumn, PercentText(percent));
        item->setData(PercentColumn, TCachedTextDelegate::BarPercentRole, percent);
        item->setSelected(row == state.selectedRow);
    }
    QPalette palette = view.palette();
    palette.setColor(QPalette::Highlight, state.highlight);
    view.setPalette(palette);
}

// The list `View` painted after showing `before` and then `after`, beside a list without kept rows
// painted once with `after`: the two images a copy must not tell apart.
template <typename View>
std::pair<QImage, QImage> RepaintedAndFresh(const ListState& before, const ListState& after) {
    auto repainted = MakeView<View>(true);
    Show(*repainted, before);
    PaintedOntoImage(*repainted);
    Show(*repainted, after);
    auto fresh = MakeView(true);
    Show(*fresh, after);
    return {PaintedOntoImage(*repainted), PaintedOntoImage(*fresh)};
}
