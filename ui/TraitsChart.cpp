// SPDX-License-Identifier: MIT
#include "TraitsChart.h"

#include "ComparisonTexts.h"
#include "TableTexts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace {

// Context of the translate() lookups, the same one the literals below are marked with.
constexpr char Context[] = "TraitsChart";
// One slot for each rating from −MaxRating to MaxRating: with a MaxRating of 4, nine slots, −4 at
// step 0 and 0 at step 4.
constexpr int Steps = 2 * tarvel::MaxRating + 1;
constexpr int SlotCharacters = 4; // each rating's column is this many average characters wide
constexpr int PngPixelRatio = 2;  // sharp on a high-density screen and when zoomed in a post
constexpr double BarShare = 0.7;  // of a slot's width and of a row's height

QString Translated(const char* text) {
    return QCoreApplication::translate(Context, text);
}

// Every measure comes from the font: the margin is one line spacing, a trait row is two, and each
// name column is as wide as the widest pole name on its side.
struct Layout {
    int margin;
    int line;
    int leftWidth;
    int rightWidth;
    int slot;
    int row;

    explicit Layout(const QFont& font) {
        const QFontMetrics metrics(font);
        line = metrics.lineSpacing();
        margin = line;
        slot = SlotCharacters * metrics.averageCharWidth();
        row = 2 * line;
        leftWidth = rightWidth = 0;
        for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
            leftWidth = std::max(leftWidth, metrics.horizontalAdvance(LeftPoleName(trait)));
            rightWidth = std::max(rightWidth, metrics.horizontalAdvance(RightPoleName(trait)));
        }
    }

    // The x of the scale's first slot, after the left names and a margin on each side of them.
    int ScaleLeft() const { return margin + leftWidth + margin; }
    int Top() const { return margin + 2 * line; }
    // Below the rows, two lines hold the step labels before the last margin.
    QSize Size() const {
        return {ScaleLeft() + Steps * slot + margin + rightWidth + margin,
                Top() + tarvel::TraitCount * row + 2 * line + margin};
    }
};

using Counts = std::array<std::array<int, Steps>, tarvel::TraitCount>;

Counts CountRatings(std::span<const tarvel::RatingArray> ratings) {
    Counts counts{};
    // Rating r counts at index r + MaxRating, so each rating must lie from −MaxRating to MaxRating
    // to stay inside its row.
    for (const tarvel::RatingArray& rating : ratings)
        for (int trait = 0; trait < tarvel::TraitCount; ++trait)
            ++counts[trait][rating[trait] + tarvel::MaxRating];
    return counts;
}

} // namespace

QString TraitsChartFilter() {
    return Translated(QT_TRANSLATE_NOOP("TraitsChart", "Изображение PNG (*.png)"));
}

QSize TraitsChartSize(const QFont& font) {
    return Layout(font).Size();
}

// One maximum for the whole chart, so that a column's height means as many raters in every row.
void PaintTraitsChart(QPainter& painter, const QSize& size,
                      std::span<const tarvel::RatingArray> ratings, const QPalette& palette) {
    const Layout layout(painter.font());
    const Counts counts = CountRatings(ratings);
    // most starts at 1 so the division below never meets 0, and it skips the 0 column so many
    // unrated traits do not shrink every other bar; that column is clamped to full height instead.
    int most = 1;
    for (const auto& row : counts)
        for (int step = 0; step < Steps; ++step)
            if (step != tarvel::MaxRating)
                most = std::max(most, row[step]);
    painter.fillRect(QRect(QPoint(0, 0), size), palette.color(QPalette::Base));
    const QColor text = palette.color(QPalette::Text);
    const QColor bar = palette.color(QPalette::Highlight);
    const QColor open = palette.color(QPalette::Mid);
    painter.setPen(text);
    painter.drawText(
        QRect(layout.margin, layout.margin, size.width() - 2 * layout.margin, layout.line),
        Qt::AlignLeft | Qt::AlignVCenter,
        Translated(
            QT_TRANSLATE_NOOP("TraitsChart", "Оценки признаков: оценщиков %1, у 0 — без оценки"))
            .arg(ratings.size()));
    const int scaleLeft = layout.ScaleLeft();
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        const int top = layout.Top() + trait * layout.row;
        painter.setPen(text);
        painter.drawText(QRect(layout.margin, top, layout.leftWidth, layout.row),
                         Qt::AlignRight | Qt::AlignVCenter, LeftPoleName(trait));
        painter.drawText(QRect(scaleLeft + Steps * layout.slot + layout.margin, top,
                               layout.rightWidth, layout.row),
                         Qt::AlignLeft | Qt::AlignVCenter, RightPoleName(trait));
        painter.setPen(open);
        // The baseline sits on the row's last pixel, where every bar stands.
        painter.drawLine(scaleLeft, top + layout.row - 1, scaleLeft + Steps * layout.slot,
                         top + layout.row - 1);
        for (int step = 0; step < Steps; ++step) {
            const int count = counts[trait][step];
            if (count == 0)
                continue;
            // Heights scale by most: with a 40-pixel row and BarShare 0.7, a full bar is 28
            // pixels, and a count of 3 with a most of 6 gives 14; any count above 0 shows at least
            // one pixel.
            const int height =
                std::max(1, static_cast<int>(layout.row * BarShare * std::min(count, most) / most));
            const int width = static_cast<int>(layout.slot * BarShare);
            // Centred in its slot, with (slot − width) / 2 on each side.
            const QRect column(scaleLeft + step * layout.slot + (layout.slot - width) / 2,
                               top + layout.row - 1 - height, width, height);
            // The 0 column, for traits left unrated, takes the baseline's Mid colour rather than
            // the highlight.
            painter.fillRect(column, step == tarvel::MaxRating ? open : bar);
        }
    }
    painter.setPen(text);
    const int labels = layout.Top() + tarvel::TraitCount * layout.row;
    // Labels run from −MaxRating at step 0 up to MaxRating.
    for (int step = 0; step < Steps; ++step)
        painter.drawText(QRect(scaleLeft + step * layout.slot, labels, layout.slot, layout.line),
                         Qt::AlignCenter, compared::SignedRating(step - tarvel::MaxRating));
}

std::optional<QString> SaveTraitsChart(const QString& path,
                                       std::span<const tarvel::RatingArray> ratings,
                                       const QPalette& palette) {
    // A default font, not any widget's, so the saved chart's layout does not depend on the window.
    const QFont font;
    const QSize size = TraitsChartSize(font);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image has twice the pixels on each side, and the device pixel ratio lets the painter
    // still draw in the logical size.
    QImage image(size * PngPixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PngPixelRatio);
    {
        // The painter's scope closes before the image is encoded.
        QPainter painter(&image);
        painter.setFont(font);
        PaintTraitsChart(painter, size, ratings, palette);
    }
    // Encoded in memory first, so a failure to encode leaves any file at path untouched.
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        return writer.errorString();
    QSaveFile file(path);
    // A short write or a failed commit returns before the save file replaces anything at path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}
