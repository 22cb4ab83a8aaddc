// SPDX-License-Identifier: MIT
// Writes a manual page with the traits and types in both languages put in place of its marker
// line, so the page lists the names of the core's tables as tarvel-estimate prints them.
// Usage: tarvel-man-tables PAGE.in PAGE

#include "table_names.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using tarvel::Language;
using tarvel::TableNamesIn;

constexpr std::string_view Marker = ".\\\" The traits and types are listed here at build time.";

// Text as roff shows it: a minus sign and a backslash escaped, a line never taken for a request.
std::string Roff(std::string_view text) {
    std::string out = text.starts_with('.') || text.starts_with('\'') ? "\\&" : "";
    for (const char c : text) {
        if (c == '-') {
            out += "\\-";
        } else if (c == '\\') {
            out += "\\e";
        } else {
            out += c;
        }
    }
    return out;
}

std::string Listing() {
    const tarvel::TableNames& russian = TableNamesIn(Language::Russian);
    const tarvel::TableNames& english = TableNamesIn(Language::English);
    std::ostringstream out;
    out << ".SH TRAITS\n"
           "The fields of a rating text, one per trait, in order.\n"
           "A rating from \\-4 to \\-1 leans to the left pole, one from 1 to 4 to the right pole.\n"
           "Each field lists its left and right pole as\n"
           ".B \\-\\-language ru\n"
           "(the default) names them, then as\n"
           ".B \\-\\-language en\n"
           "does.\n";
    for (int trait = 0; trait < tarvel::TraitCount; ++trait) {
        out << ".TP\n.B " << trait + 1 << "\n"
            << Roff(russian.leftPoles[trait]) << " (\\-) \\(em " << Roff(russian.rightPoles[trait])
            << " (+)\n.br\n"
            << Roff(english.leftPoles[trait]) << " (\\-) \\(em " << Roff(english.rightPoles[trait])
            << " (+)\n";
    }
    out << ".SH TYPES\n"
           "The types, numbered as in\n"
           ".BR \\-\\-format=json ,\n"
           "with the codes that head the columns of\n"
           ".BR \\-\\-format=tsv ,\n"
           "and their names in Russian and in English.\n";
    for (int type = 0; type < tarvel::TypeCount; ++type) {
        out << ".TP\n.B \"" << type << "  " << tarvel::TypeCode(type) << "\"\n"
            << Roff(russian.types[type]) << "\n.br\n"
            << Roff(english.types[type]) << "\n";
    }
    return out.str();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: tarvel-man-tables PAGE.in PAGE\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    bool marked = false;
    for (std::string line; std::getline(in, line);) {
        if (line == Marker) {
            out << Listing();
            marked = true;
        } else {
            out << line << '\n';
        }
    }
    out.close();
    if (!in.eof() || !out || !marked) {
        std::fprintf(stderr, "tarvel-man-tables: %s: %s\n", argv[1],
                     marked ? "cannot be read or written" : "no marker line");
        return 1;
    }
    return 0;
}
