// SPDX-License-Identifier: MIT
#include "ComparisonTsv.h"

#include "ComparisonTexts.h"
#include "SpokenTexts.h"
#include "TableTexts.h"
#include "ratings_comparison.h"

namespace {

constexpr char TsvSeparator[] = "\t";
constexpr char CellListSeparator[] = "; ";

// A spreadsheet would take a cell beginning with one of these for a formula.
bool StartsAsFormula(const QString& text) {
    // Only these three leading characters are checked; other text passes unchanged.
    return text.startsWith(u'=') || text.startsWith(u'+') || text.startsWith(u'@');
}

// Line breaks and tabs become spaces first, so a cell can never split a row or a column. The
// formula check runs after that: "=A1" becomes "'=A1".
QString TsvCell(QString text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    }
    if (StartsAsFormula(text))
        text.prepend(u'\'');
    return text;
}

QString TsvRow(const QStringList& cells) {
    QStringList safe;
    for (const QString& cell : cells)
        safe.append(TsvCell(cell));
    // Every row ends in a line break, including the last row.
    return safe.join(QString::fromUtf8(TsvSeparator)) + u'\n';
}

} // namespace

QString ComparisonTsv(const QStringList& titles, std::span<const tarvel::RatingArray> ratings) {
    const tarvel::RatingsComparison comparison = tarvel::CompareRatings(ratings);
    QString tsv = TsvRow(QStringList{compared::TraitHeader(), compared::AccordHeader()} + titles);
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        QStringList row{spoken::PolePair(LeftPoleName(trait), RightPoleName(trait)),
                        compared::Accord(comparison.traits[trait], trait)};
        // The ratings go in through QString::number, with an ASCII minus, so a spreadsheet reads
        // them as numbers; they never begin with a plus.
        for (const tarvel::RatingArray& rating : ratings)
            row.append(QString::number(rating[trait]));
        tsv += TsvRow(row);
    }
    const QString separator = QString::fromUtf8(CellListSeparator);
    // Each row starts with its header and the types all raters share. Lists inside a cell are
    // joined with "; " because the tab separates the columns.
    QStringList leading{compared::LeadingHeader(),
                        compared::CommonTypes(comparison.commonLeading, separator)};
    QStringList topThree{compared::TopThreeHeader(),
                         compared::CommonTypes(comparison.commonAnswer, separator)};
    // Each estimate adds one cell to both rows, so both rows grow by the same count.
    for (const tarvel::RatingEstimate& estimate : comparison.estimates) {
        leading.append(compared::ListedTypes(estimate.leading, separator));
        topThree.append(compared::ListedTypes(estimate.topThree, separator));
    }
    return tsv + TsvRow(leading) + TsvRow(topThree);
}
