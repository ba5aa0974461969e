// Writes the catalogues' template, po/quotra.pot, from the program's own
// list of the texts it translates: maketemplate FILE.

#include "interaction/messages.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// Gives the text as one PO string with its surrounding quotes: a tab becomes \t, a quote \". Other
// bytes pass unchanged, so UTF-8 stays as it is.
std::string quoted(std::string_view text)
{
    std::string q = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': q += "\\\""; break;
        case '\\': q += "\\\\"; break;
        case '\n': q += "\\n"; break;
        case '\t': q += "\\t"; break;
        default: q += c;
        }
    }
    return q + '"';
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::cerr << "usage: maketemplate FILE\n";
        return 2;
    }
    // Binary mode keeps each newline a single byte on every platform.
    std::ofstream out(argv[1], std::ios::binary);
    out << "# The texts of Quotra, for its translators: each language's catalogue,\n"
           "# po/<language>.po, translates these (README.md says how).\n"
           "# Written by tools/maketemplate (cmake --build build --target pot).\n"
           "msgid \"\"\n"
           "msgstr \"\"\n"
           "\"Project-Id-Version: Quotra\\n\"\n"
           "\"MIME-Version: 1.0\\n\"\n"
           "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
           "\"Content-Transfer-Encoding: 8bit\\n\"\n";
    for (const quotra::Ttranslatable &t : quotra::translatabletexts()) {
        out << "\n#. " << t.note << '\n';
        // "%s" is tested first, so a text holding both marks is flagged c-format alone; one with
        // neither gets no flag.
        if (t.english.find("%s") != std::string_view::npos)
            out << "#, c-format\n";
        else if (t.english.find("%1") != std::string_view::npos)
            out << "#, qt-format\n";
        if (!t.context.empty())
            out << "msgctxt " << quoted(t.context) << '\n';
        // A text of several lines as PO writes it: a line a string.
        if (t.english.find('\n') != std::string_view::npos && t.english.find('\n') + 1 < t.english.size()) {
            // The empty first string joins with those below. A text whose only newline is its last
            // character takes the one-line branch instead.
            out << "msgid \"\"\n";
            for (std::size_t at = 0; at < t.english.size();) {
                // Without a further newline find gives npos; the min caps it before the + 1 could
                // wrap to 0. "ab\ncd" is cut at 3, then at 5, its size, which ends the loop.
                const std::size_t end = std::min(t.english.find('\n', at), t.english.size() - 1) + 1;
                out << quoted(t.english.substr(at, end - at)) << '\n';
                at = end;
            }
        } else {
            out << "msgid " << quoted(t.english) << '\n';
        }
        out << "msgstr \"\"\n";
    }
    // Closing flushes what is still buffered, so the check below also catches a late write error,
    // besides a failed open.
    out.close();
    if (!out) {
        std::cerr << "maketemplate: could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
