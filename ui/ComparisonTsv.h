// SPDX-License-Identifier: MIT
#pragma once
// The whole comparison as tab-separated text that a spreadsheet takes as a table, as the window
// shows it: a header row naming the ratings, a row per trait with the raters' accord and the
// ratings as plain numbers, and the rows of the types that every rating and each one leads with
// and places among its three most probable.

#include "rating_text.h"

#include <QString>
#include <QStringList>

#include <span>

// `titles` head the columns of `ratings`, one each. No cell holds a tab or a line break, and none
// begins as a formula would.
QString ComparisonTsv(const QStringList& titles, std::span<const tarvel::RatingArray> ratings);
