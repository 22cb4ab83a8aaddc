// SPDX-License-Identifier: MIT
#pragma once
// Kept because Qt has no widget that draws a tick, a cross or a dot in the palette's text colour.
// The small sign beside a trait row that tells how the row's rating stands to a chosen type: a
// tick where it agrees, a cross where it contradicts, a dot where the trait is open, nothing while
// no type is chosen. Shape and colour differ, so it reads without colour too; the colours come
// from the palette's text colour, so they follow a dark theme.

#include "type_comparison.h"

#include <QWidget>

#include <optional>

class TTraitMark : public QWidget {
    Q_OBJECT

public:
    static constexpr int Size = 14; // pixels, square

    explicit TTraitMark(QWidget* parent = nullptr);

    void SetAgreement(std::optional<tarvel::TraitAgreement> agreement);
    std::optional<tarvel::TraitAgreement> Agreement() const { return agreement_; }

    // The ink of each sign under a palette.
    static QColor ColourOf(tarvel::TraitAgreement agreement, const QPalette& palette);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<tarvel::TraitAgreement> agreement_;
};
