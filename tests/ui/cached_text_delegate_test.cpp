// The cached-text delegate puts each cell's text where Qt's own delegate puts it, left- and
// right-aligned alike, and again after the text changes.

#include "CachedTextDelegate.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

#include <memory>

namespace {

constexpr QSize ViewSize{260, 120};
constexpr int PercentColumnWidth = 80;
constexpr int Tolerance = 1; // pixels

// The smallest rectangle around the pixels of `rect` that differ from its top-left pixel.
QRect InkIn(const QImage& image, const QRect& rect) {
    const QColor background = image.pixelColor(rect.topLeft());
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != background)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

bool Near(const QRect& a, const QRect& b) {
    return qAbs(a.left() - b.left()) <= Tolerance && qAbs(a.right() - b.right()) <= Tolerance &&
           qAbs(a.top() - b.top()) <= Tolerance && qAbs(a.bottom() - b.bottom()) <= Tolerance;
}

std::unique_ptr<QTreeWidget> MakeView(bool cached) {
    auto view = std::make_unique<QTreeWidget>();
    view->setHeaderLabels({"Тип", "Вероятность"});
    view->setRootIsDecorated(false);
    view->header()->setStretchLastSection(false);
    view->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    view->header()->resizeSection(1, PercentColumnWidth);
    if (cached)
        view->setItemDelegate(new TCachedTextDelegate(view.get()));
    view->resize(ViewSize);
    return view;
}

} // namespace

class CachedTextDelegateTest : public QObject {
    Q_OBJECT

private:
    void fill(QTreeWidget& view, const QString& name, const QString& percent) {
        view.clear();
        auto* item = new QTreeWidgetItem(&view, {name, percent});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }

    // The ink of each cell of the first row, as the view draws it.
    QList<QRect> inkOfFirstRow(QTreeWidget& view) {
        const QImage image = view.viewport()->grab().toImage();
        QList<QRect> ink;
        for (int column = 0; column < view.columnCount(); ++column)
            ink.append(InkIn(image, view.visualItemRect(view.topLevelItem(0))
                                        .intersected(QRect(view.columnViewportPosition(column), 0,
                                                           view.columnWidth(column),
                                                           view.viewport()->height()))));
        return ink;
    }

private slots:
    void drawsTextsWhereQtDoes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("percent");
        QTest::newRow("a short name, blanks before the digit") << "Дюма, ISFP"
                                                               << "  6%";
        QTest::newRow("the longest name, three digits") << "Максим Горький, ISTJ"
                                                        << "100%";
    }
    void drawsTextsWhereQtDoes() {
        QFETCH(QString, name);
        QFETCH(QString, percent);
        auto plain = MakeView(false);
        auto cached = MakeView(true);
        fill(*plain, name, percent);
        fill(*cached, name, percent);
        const QList<QRect> expected = inkOfFirstRow(*plain);
        const QList<QRect> drawn = inkOfFirstRow(*cached);
        for (int column = 0; column < expected.size(); ++column) {
            QVERIFY(!expected[column].isEmpty());
            QVERIFY2(Near(drawn[column], expected[column]), qPrintable(QString::number(column)));
        }
    }

    void redrawsAChangedText() {
        auto plain = MakeView(false);
        auto cached = MakeView(true);
        fill(*cached, "Дюма, ISFP", "  6%");
        inkOfFirstRow(*cached);
        fill(*cached, "Гюго, ESFJ", " 38%");
        fill(*plain, "Гюго, ESFJ", " 38%");
        const QList<QRect> expected = inkOfFirstRow(*plain);
        const QList<QRect> drawn = inkOfFirstRow(*cached);
        for (int column = 0; column < expected.size(); ++column)
            QVERIFY2(Near(drawn[column], expected[column]), qPrintable(QString::number(column)));
    }
};

QTEST_MAIN(CachedTextDelegateTest)
#include "cached_text_delegate_test.moc"
