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

void SayError(std::string_view message) {
    std::string text = "tarvel-estimate: ";
    text += message;
    text += '\n';
    // Nowhere is left to report a failure of standard error itself.
    while (::write(STDERR_FILENO, text.data(), text.size()) < 0 && errno == EINTR) {
    }
}

Estimation::Estimation(OutputFormat format, Language language)
    : format_(format), language_(language) {
    if (format_ == OutputFormat::Tsv) {
        AppendTsvHeader(out_);
    }
}

bool Estimation::Run(std::string_view text, std::string_view source, long number) {
    if (const std::optional<RatingError> error = CheckRatingText(text)) {
        return Reject(source, number, EnglishRatingError(*error));
    }
    estimator_.EstimateTypes(text, resultList_);
    const std::int32_t bases = estimator_.InfluencingBases();
    switch (format_) {
    case OutputFormat::Text:
        AppendReport(resultList_, bases, language_, out_);
        break;
    case OutputFormat::Tsv:
        AppendTsvEstimate(number, estimator_.Ratings(), resultList_, bases, out_);
        break;
    case OutputFormat::Json:
        AppendJsonEstimate(number, estimator_.Ratings(), resultList_, bases, language_, out_);
        break;
    }
    return out_.size() < FlushThreshold || Flush();
}

bool Estimation::Reject(std::string_view source, long number, std::string_view reason) {
    rejected_ = true;
    switch (format_) {
    case OutputFormat::Text:
        break;
    case OutputFormat::Tsv:
        AppendTsvRejection(number, reason, out_);
        break;
    case OutputFormat::Json:
        AppendJsonRejection(number, reason, out_);
        break;
    }
    // The reports before it go out first, so both streams on one terminal keep the input's order.
    if (!Flush()) {
        return false;
    }
    SayError(std::string(source) + ' ' + std::to_string(number) + ": " + std::string(reason));
    return true;
}

bool Estimation::Flush() {
    if (out_.empty()) {
        return true;
    }
    const bool written =
        std::fwrite(out_.data(), 1, out_.size(), stdout) == out_.size() && std::fflush(stdout) == 0;
    out_.clear();
    return written;
}

} // namespace tarvel::cli
