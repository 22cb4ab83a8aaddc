// SPDX-License-Identifier: MIT
#pragma once
// What is wrong with a rating text or ratings file, in the window's language, followed by what a
// rating text looks like, for the messages of opening, pasting and dropping.

#include "rating_error.h"

#include <QString>

// The fault alone: "строка 3: поле 7 «abc» — не целое число".
QString RatingFaultText(const tarvel::RatingError& error);

// "строка 3: поле 7 «abc» — не целое число." and, on a line of its own, the form of a rating text.
QString RatingErrorText(const tarvel::RatingError& error);
