// Writes the catalogues' template, po/quotra.pot, from the program's own
// list of the texts it translates: maketemplate FILE.

#include "interaction/messages.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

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
        if (t.english.find("%s") != std::string_view::npos)
            out << "#, c-format\n";
        if (!t.context.empty())
            out << "msgctxt " << quoted(t.context) << '\n';
        out << "msgid " << quoted(t.english) << "\nmsgstr \"\"\n";
    }
    out.close();
    if (!out) {
        std::cerr << "maketemplate: could not write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
