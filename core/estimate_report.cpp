// SPDX-License-Identifier: MIT
#include "estimate_report.h"

#include "estimator.h"
#include "typology_tables.h"

namespace tarvel {

void AppendReport(const ResultList& resultList, std::int32_t influencingBases, std::string& out) {
    for (auto entry = resultList.end(); entry != resultList.begin();) {
        --entry;
        out += TypeNames[entry->Type];
        out += '\t';
        out += entry->Text();
        out += "%\n";
    }
    out += InfluencingBasesText(influencingBases);
    out += "\n\n";
}

} // namespace tarvel
