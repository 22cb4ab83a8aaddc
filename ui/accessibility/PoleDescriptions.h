// SPDX-License-Identifier: MIT
#pragma once
// What each pole of a trait looks like in a person, in a sentence or two: the tooltip and the
// accessible description of the pole labels, translated from the core's table.

#include <QString>

class QWidget;

// The description of one pole (tarvel::LeftPole or tarvel::RightPole) of a trait, translated.
QString PoleDescription(int trait, int pole);

// Gives a pole label its description, to hover over and to a screen reader.
void DescribePole(QWidget& label, int trait, int pole);
