// SPDX-License-Identifier: MIT
#include "comparison_report.h"

#include "agreement_alpha.h"
#include "comparison_words.h"
#include "json_report.h"
#include "rating_check.h"
#include "ratings_comparison.h"

#include <charconv>
#include <vector>

namespace tarvel::cli {
namespace {

// Both figures are worked out once per report from the same ratings, and each format reads them
// from here.
struct Figures {
    RatingsComparison comparison;
    AgreementAlpha alpha;
};

// The names are dropped and the ratings kept in the raters' order, since the comparison and the
// alpha take bare rating arrays.
Figures FiguresOf(std::span<const NamedRatings> raters) {
    std::vector<RatingArray> ratings;
    ratings.reserve(raters.size());
    for (const NamedRatings& rater : raters)
        ratings.push_back(rater.ratings);
    return {CompareRatings(ratings), TraitsAlpha(ratings)};
}

// The shortest decimal that reads back as the same double.
std::string Decimal(double value) {
    // to_chars writes no terminator; its ptr marks the end of the written digits, and the string
    // is built from that range.
    char digits[32];
    return {digits, std::to_chars(digits, digits + sizeof digits, value).ptr};
}

// One line per trait with its two poles and the accord, then the most leading type if there is
// one, and the alpha last.
std::string TextReport(std::span<const NamedRatings> raters, const Figures& figures,
                       Language language) {
    const TableNames& names = TableNamesIn(language);
    std::string out;
    for (int trait = 0; trait < TraitCount; ++trait) {
        out += names.leftPoles[trait];
        out += " — ";
        out += names.rightPoles[trait];
        out += ": ";
        out += AccordText(figures.comparison.traits[trait], trait, language);
        out += '\n';
    }
    const std::string mostLeading =
        MostLeadingText(figures.comparison, static_cast<int>(raters.size()), language);
    // An empty text adds no line, so the report gets no blank line in its place.
    if (!mostLeading.empty())
        out += mostLeading + '\n';
    return out + AlphaText(figures.alpha, language) + '\n';
}

// A cell holds no tab or line break: a name's are shown as escapes.
std::string TsvReport(std::span<const NamedRatings> raters, const Figures& figures,
                      Language language) {
    // Five fixed columns, then one per rater in the same order as the ratings written in each
    // trait row below.
    std::string out = "trait\tleft\tright\tunrated\tagreement";
    for (const NamedRatings& rater : raters)
        out += '\t' + ShownText(rater.name);
    out += '\n';
    for (int trait = 0; trait < TraitCount; ++trait) {
        const TraitComparison& accord = figures.comparison.traits[trait];
        out += TraitCodes[trait];
        // Left, right and unrated counts, in the order the header names them.
        for (const int count : {accord.leftCount, accord.rightCount, accord.unratedCount})
            out += '\t' + std::to_string(count);
        out += '\t' + AccordText(accord, trait, language);
        for (const NamedRatings& rater : raters)
            out += '\t' + std::to_string(rater.ratings[trait]);
        out += '\n';
    }
    out += "\ntype\traters\n";
    for (int type = 0; type < TypeCount; ++type)
        out += std::string(TypeCode(type)) + '\t' +
               std::to_string(figures.comparison.leadingRatings[type]) + '\n';
    out += "\nalpha\traters\tratings\n";
    // Without an alpha its cell stays empty, while the raters and ratings counts are still
    // written.
    out += figures.alpha.alpha ? Decimal(*figures.alpha.alpha) : std::string();
    out += '\t' + std::to_string(figures.alpha.raters) + '\t' +
           std::to_string(figures.alpha.ratings) + '\n';
    return out;
}

std::string JsonReport(std::span<const NamedRatings> raters, const Figures& figures,
                       Language language) {
    // Built by hand: strings go through AppendJsonString for escaping, numbers through to_string.
    std::string out = "{\"raters\": [";
    for (std::size_t index = 0; index < raters.size(); ++index) {
        // A separator before every element but the first, so the array has no trailing comma.
        out += index == 0 ? "" : ", ";
        AppendJsonString(raters[index].name, out);
    }
    out += "], \"traits\": [";
    for (int trait = 0; trait < TraitCount; ++trait) {
        const TraitComparison& accord = figures.comparison.traits[trait];
        out += trait == 0 ? "{\"code\": " : ", {\"code\": ";
        AppendJsonString(TraitCodes[trait], out);
        out += ", \"ratings\": [";
        for (std::size_t index = 0; index < raters.size(); ++index) {
            out += index == 0 ? "" : ",";
            out += std::to_string(raters[index].ratings[trait]);
        }
        out += "], \"left\": " + std::to_string(accord.leftCount) +
               ", \"right\": " + std::to_string(accord.rightCount) +
               ", \"unrated\": " + std::to_string(accord.unratedCount) + ", \"agreement\": ";
        AppendJsonString(AccordText(accord, trait, language), out);
        out += '}';
    }
    out += "], \"leading\": [";
    for (int type = 0; type < TypeCount; ++type) {
        out += type == 0 ? "{\"code\": " : ", {\"code\": ";
        AppendJsonString(TypeCode(type), out);
        out += ", \"raters\": " + std::to_string(figures.comparison.leadingRatings[type]) + '}';
    }
    out += "], \"alpha\": ";
    // A missing alpha becomes JSON null rather than a number.
    out += figures.alpha.alpha ? Decimal(*figures.alpha.alpha) : "null";
    out += ", \"paired\": {\"raters\": " + std::to_string(figures.alpha.raters) +
           ", \"ratings\": " + std::to_string(figures.alpha.ratings) + "}}\n";
    return out;
}

} // namespace

std::string ComparisonReport(std::span<const NamedRatings> raters, OutputFormat format,
                             Language language) {
    // The figures are computed before the format is chosen, so each format reports the same
    // numbers.
    const Figures figures = FiguresOf(raters);
    switch (format) {
    case OutputFormat::Tsv:
        return TsvReport(raters, figures, language);
    case OutputFormat::Json:
        return JsonReport(raters, figures, language);
    // Text breaks out to the return after the switch, so any value outside the three cases also
    // gets the text report.
    case OutputFormat::Text:
        break;
    }
    return TextReport(raters, figures, language);
}

} // namespace tarvel::cli
