// SPDX-License-Identifier: MIT
#include "estimation.h"

#include "estimate_report.h"
#include "rating_check.h"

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

bool Estimation::Run(std::string_view text, std::string_view source, long number) {
    if (const std::optional<RatingError> error = CheckRatingText(text)) {
        return Reject(source, number, EnglishRatingError(*error));
    }
    estimator_.EstimateTypes(text, resultList_);
    AppendReport(resultList_, estimator_.InfluencingBases(), out_);
    return out_.size() < FlushThreshold || Flush();
}

bool Estimation::Reject(std::string_view source, long number, std::string_view reason) {
    rejected_ = true;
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
