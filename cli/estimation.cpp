// SPDX-License-Identifier: MIT
#include "estimation.h"

#include "estimate_report.h"
#include "json_report.h"
#include "rating_check.h"
#include "tsv_report.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace tarvel::cli {
namespace {

// Reports are held back and written in large blocks, so a long pipe is not slowed down by many
// small writes.
constexpr std::size_t FlushThreshold = 1 << 16;

} // namespace

// Prefixes the program name, adds a line break and writes with one call on the descriptor rather
// than through stdio; only an interrupted call is retried, any other failure or a short write is
// left as is.
void SayError(std::string_view message) {
    std::string text = "tarvel-estimate: ";
    text += message;
    text += '\n';
    // Nowhere is left to report a failure of standard error itself.
    while (::write(STDERR_FILENO, text.data(), text.size()) < 0 && errno == EINTR) {
    }
}

// textRoom_ is the longest text report for the language, reserved before each text estimate; the
// TSV header is held first, so it comes before every row and rejection.
Estimation::Estimation(OutputFormat format, Language language, Wording messages)
    : format_(format), language_(language), messages_(messages),
      textRoom_(MaxReportLength(language)) {
    if (format_ == OutputFormat::Tsv) {
        std::string header;
        AppendTsvHeader(header);
        out_.Append(header);
    }
}

// A text that fails the check is rejected and not estimated; each format writes into room reserved
// in out_ at its longest length, and Commit keeps what was written; false means only a failed
// flush.
bool Estimation::Run(std::string_view text, InputPlace place, long number) {
    if (const std::optional<RatingError> error = CheckRatingText(text)) {
        return Reject(place, number, *error);
    }
    switch (format_) {
    case OutputFormat::Text:
        estimator_.EstimateTypes(text, resultList_);
        out_.Commit(WriteReport(out_.Room(textRoom_), resultList_, estimator_.InfluencingBases(),
                                language_));
        break;
    case OutputFormat::Tsv:
        // The table lists the types in type order, so it needs no ranking.
        estimator_.EstimatePercentages(text, percentages_);
        out_.Commit(WriteTsvEstimate(out_.Room(MaxTsvEstimateLength), number, estimator_.Ratings(),
                                     percentages_, estimator_.InfluencingBases()));
        break;
    case OutputFormat::Json:
        estimator_.EstimateTypes(text, resultList_);
        out_.Commit(WriteJsonEstimate(out_.Room(MaxJsonEstimateLength), number,
                                      estimator_.Ratings(), resultList_,
                                      estimator_.InfluencingBases(), language_));
        break;
    }
    // Held output goes out only once it reaches 65536 bytes (1 << 16); the short circuit calls
    // Flush just then.
    return out_.Held().size() < FlushThreshold || Flush();
}

// The input number is the row label in the rejection and also tells WordInputPlace where the text
// came from.
bool Estimation::Reject(InputPlace place, long number, const RatingError& error) {
    const std::string reason = WordRatingError(error, messages_);
    return Refuse(std::to_string(number), false, reason,
                  WordInputPlace(place, static_cast<std::size_t>(number), reason, messages_));
}

// Unlike Run, the report is built in a string and appended; text and TSV show the name through
// ShownText, while JSON gets the raw name for its own escaping.
bool Estimation::RunNamed(const RatingArray& ratings, std::string_view name) {
    const std::string shownName = ShownText(name);
    std::string report;
    switch (format_) {
    case OutputFormat::Text:
        estimator_.EstimateTypes(ratings, resultList_);
        report = shownName + '\n';
        AppendReport(resultList_, estimator_.InfluencingBases(), language_, report);
        break;
    case OutputFormat::Tsv:
        estimator_.EstimatePercentages(ratings, percentages_);
        AppendTsvNamedEstimate(shownName, ratings, percentages_, estimator_.InfluencingBases(),
                               report);
        break;
    case OutputFormat::Json:
        estimator_.EstimateTypes(ratings, resultList_);
        AppendJsonNamedEstimate(name, ratings, resultList_, estimator_.InfluencingBases(),
                                language_, report);
        break;
    }
    out_.Append(report);
    return out_.Held().size() < FlushThreshold || Flush();
}

// The reason serves both as the row's reason and as the message on standard error.
bool Estimation::RejectNamed(std::string_view name, std::string_view reason) {
    return Refuse(name, true, reason, reason);
}

// Marks the run as having a rejection; the text format adds no row, so there the rejection shows
// only on standard error.
bool Estimation::Refuse(std::string_view input, bool named, std::string_view reason,
                        std::string_view message) {
    rejected_ = true;
    std::string report;
    switch (format_) {
    case OutputFormat::Text:
        break;
    case OutputFormat::Tsv:
        AppendTsvNamedRejection(ShownText(input), reason, report);
        break;
    case OutputFormat::Json:
        AppendJsonNamedRejection(input, reason, report, named);
        break;
    }
    out_.Append(report);
    // The reports before it go out first, so both streams on one terminal keep the input's order.
    if (!Flush()) {
        return false;
    }
    SayError(message);
    return true;
}

// out_ is emptied whether or not the write succeeded, so a failed block is never written twice;
// false on a short write or a failed fflush.
bool Estimation::Flush() {
    const std::string_view held = out_.Held();
    if (held.empty()) {
        return true;
    }
    const bool written =
        std::fwrite(held.data(), 1, held.size(), stdout) == held.size() && std::fflush(stdout) == 0;
    out_.Clear();
    return written;
}

} // namespace tarvel::cli
