// SPDX-License-Identifier: MIT
#pragma once
// One run of tarvel-estimate: each text estimated into a report on standard output, or named in a
// message on standard error.

#include "estimator.h"
#include "rating_error_wording.h"
#include "report_buffer.h"
#include "result_list.h"
#include "table_names.h"

#include <string>
#include <string_view>

namespace tarvel::cli {

// Says "tarvel-estimate: <message>" on standard error in one write(2), so the lines of two
// programs that share a terminal or a log never mix mid-line.
void SayError(std::string_view message);

// How the reports are written: the window's lines, a table of tab-separated values, JSON Lines.
enum class OutputFormat { Text, Tsv, Json };

class Estimation {
public:
    // The table's header, when the format has one, goes out with the first reports. The names
    // are in `language`, the reasons for a rejection in `messages`.
    Estimation(OutputFormat format, Language language, Wording messages);

    // Estimates one text, or says why it is not a rating text. `place` and `number` name the text
    // in messages: "line 3", "argument 2". False once standard output has failed.
    bool Run(std::string_view text, InputPlace place, long number);
    // Says that the text named by `place` and `number` is rejected for `error`; a table or JSON
    // report keeps its place with the same reason.
    bool Reject(InputPlace place, long number, const RatingError& error);
    // Estimates ratings named rather than numbered, a table's row by its name or a file by its
    // path: the text report begins with the name's line, a table row and a JSON object name it as
    // their input.
    bool RunNamed(const RatingArray& ratings, std::string_view name);
    // Says that the ratings `name` stands for are rejected: `reason` names them already.
    bool RejectNamed(std::string_view name, std::string_view reason);
    // Writes the reports held back so far; false once standard output has failed, with errno set.
    bool Flush();

    bool Rejected() const { return rejected_; }

private:
    // The rejection of the input named `input`, a number or, when `named`, a name: a table or JSON
    // report keeps its place with `reason`, and standard error says `message`.
    bool Refuse(std::string_view input, bool named, std::string_view reason,
                std::string_view message);

    OutputFormat format_;
    Language language_;
    Wording messages_;
    std::size_t textRoom_;
    TypeEstimator estimator_;
    ResultList resultList_;
    TypePercentages percentages_{};
    ReportBuffer out_;
    bool rejected_ = false;
};

} // namespace tarvel::cli
