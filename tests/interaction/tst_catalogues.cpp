// The translators' catalogues as the program reads them, each language's
// catalogue complete and sound, the choice of language from the user's, and
// the mnemonics of each language's letters.

#include "fakeview.h"

#include "interaction/catalogue.h"
#include "interaction/controls.h"
#include "interaction/keys.h"
#include "interaction/language.h"
#include "interaction/messages.h"
#include "po/catalogues.h"

#include <QTest>

#include <set>

using namespace quotra;

// Holds the parser of translators' catalogues to its rules and then checks the catalogues the
// program carries. Short hand-written texts go through Tcatalogue::parse and come back either as a
// list of entries or as the exact text of a Tcatalogueerror. Each real catalogue is then parsed,
// compared in both directions with translatabletexts() and set as the current language, so that
// the mnemonics are judged as the buttons will have them. The last two tests choose a language
// from a list of wishes and send Alt presses through a fake view. The current language is shared
// by the whole process, so cleanup() puts it back after each row.
Q_DECLARE_METATYPE(quotra::Tcontrol)

class tst_catalogues : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls cleanup() after every data row, also after one that failed, so a language set
    // by complete() or keys() can't leak into the next row.
    void cleanup() { setlanguage(languages[0]); }
    void read_data();
    void read();
    void refused_data();
    void refused();
    void complete_data();
    void complete();
    void choice_data();
    void choice();
    void keys_data();
    void keys();
};

namespace {

// The size is passed on, so the view needs no closing zero, and the bytes are read as UTF-8.
QString qtext(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The catalogue's entries as "context|English=translation", one a line.
QString entries(const Tcatalogue &c)
{
    // The lines keep the order of messages(), so the expected texts below check the catalogue's
    // sorting as well as its content.
    QStringList lines;
    for (const Tmessage &m : c.messages())
        lines << qtext(m.context + "|" + m.english + "=" + m.translation);
    return lines.join(QLatin1Char('\n'));
}

// The code must be one that languageof() knows, since its result is dereferenced unchecked. A
// catalogue that doesn't parse throws out of here and fails the calling test.
void speak(std::string_view code)
{
    setlanguage(*languageof(code), Tcatalogue::parse(cataloguetext(code)));
}

} // namespace

void tst_catalogues::read_data()
{
    QTest::addColumn<QByteArray>("po");
    QTest::addColumn<QString>("entries");

    // The entry with the empty msgid is the header. It is read through headerfield() and isn't
    // among the messages, which is why no expected text below mentions it.
    const QByteArray header = "msgid \"\"\nmsgstr \"Language: de\\n\"\n\n";
    QTest::newRow("one entry") << header + "msgid \"input\"\nmsgstr \"Eingabe\"\n" << "|input=Eingabe";
    // An empty msgid makes a header only if no text continues it: here the two lines that follow
    // join to "A is missing", an ordinary entry.
    QTest::newRow("texts continued on the next lines")
        << header + "msgid \"\"\n\"A is \"\n\"missing\"\nmsgstr \"A \"\n  \"fehlt\"\n" << "|A is missing=A fehlt";
    QTest::newRow("escapes") << header + "msgid \"\\\"next\\\"\\t\\\\\\n\"\nmsgstr \"„vor“\\r\"\n"
                             << "|\"next\"\t\\\n=„vor“\r";
    QTest::newRow("a context") << header + "msgctxt \"key\"\nmsgid \"n\"\nmsgstr \"v\"\n" << "key|n=v";
    // The entry with a context comes first in the input but last in the result, because the empty
    // context sorts before "key".
    QTest::newRow("the same text in two contexts, sorted")
        << header + "msgctxt \"key\"\nmsgid \"n\"\nmsgstr \"v\"\n\nmsgid \"n\"\nmsgstr \"x\"\n" << "|n=x\nkey|n=v";
    // The fuzzy flag holds for the one entry after it; "info", which follows without a flag, is
    // kept.
    QTest::newRow("a fuzzy entry is left out")
        << header + "#, fuzzy\nmsgid \"input\"\nmsgstr \"Eingabe\"\n\nmsgid \"info\"\nmsgstr \"Info\"\n" << "|info=Info";
    QTest::newRow("an untranslated entry is left out") << header + "msgid \"input\"\nmsgstr \"\"\n" << "";
    QTest::newRow("obsolete entries are left out") << header + "#~ msgid \"input\"\n#~ msgstr \"Eingabe\"\n" << "";
    // A new msgid is enough to end the entry before it, and a flag other than fuzzy drops nothing.
    // "%s x" is listed first because '%' sorts before the letters.
    QTest::newRow("comments and entries without blank lines")
        << header + "# a translator's note\n#. the program's note\n#: design.h:12\nmsgid \"a\"\nmsgstr \"b\"\n"
                    "msgid \"c\"\nmsgstr \"d\"\n#, c-format\nmsgid \"%s x\"\nmsgstr \"x %s\"\n"
        << "|%s x=x %s\n|a=b\n|c=d";
    QTest::newRow("Windows line ends, no last line end") << header + "msgid \"a\"\r\nmsgstr \"b\"" << "|a=b";
    QTest::newRow("an empty text") << QByteArray() << "";
}

void tst_catalogues::read()
{
    QFETCH(QByteArray, po);
    QFETCH(QString, entries);
    const Tcatalogue c = Tcatalogue::parse(po.toStdString());
    // The fetched column hides the function of the same name, hence the "::".
    QCOMPARE(::entries(c), entries);
    // The row with the empty text has no header, so there is no language to compare.
    if (!po.isEmpty())
        QCOMPARE(qtext(c.headerfield("Language")), QStringLiteral("de"));
}

void tst_catalogues::refused_data()
{
    QTest::addColumn<QByteArray>("po");
    QTest::addColumn<QString>("message");

    // The messages are compared whole, line number included, so rewording one in the parser means
    // changing it here too.
    QTest::newRow("no quotes") << QByteArray("msgid input\nmsgstr \"x\"\n")
                               << "line 1: a text must stand between double quotes";
    QTest::newRow("an unescaped quote") << QByteArray("msgid \"a\"b\"\nmsgstr \"x\"\n")
                                        << "line 1: a double quote inside a text needs a backslash";
    QTest::newRow("an unknown escape") << QByteArray("msgid \"a\\q\"\nmsgstr \"x\"\n")
                                       << "line 1: an escape other than \\n, \\t, \\r, \\\" or \\\\";
    QTest::newRow("msgstr without msgid") << QByteArray("msgstr \"x\"\n") << "line 1: msgstr before msgid";
    QTest::newRow("msgid without msgstr") << QByteArray("msgid \"a\"\n\nmsgid \"b\"\nmsgstr \"c\"\n")
                                          << "line 1: an entry needs both msgid and msgstr";
    QTest::newRow("a text that continues nothing") << QByteArray("\"a\"\n") << "line 1: a text that continues no keyword";
    QTest::newRow("plural forms") << QByteArray("msgid \"a\"\nmsgid_plural \"as\"\nmsgstr[0] \"x\"\n")
                                  << "line 2: plural forms are not used by this program";
    QTest::newRow("an unknown keyword") << QByteArray("msgid \"a\"\nmsgtext \"x\"\n") << "line 2: an unknown keyword";
    // This message names the text and gives no line number, unlike the others here.
    QTest::newRow("a text translated twice") << QByteArray("msgid \"a\"\nmsgstr \"x\"\n\nmsgid \"a\"\nmsgstr \"y\"\n")
                                             << "the text \"a\" is translated twice";
    QTest::newRow("two headers") << QByteArray("msgid \"\"\nmsgstr \"a\"\n\nmsgid \"\"\nmsgstr \"b\"\n")
                                 << "line 4: a second header";
}

void tst_catalogues::refused()
{
    QFETCH(QByteArray, po);
    QFETCH(QString, message);
    try {
        (void)Tcatalogue::parse(po.toStdString());
        // Reached only when parse() returned. An exception of another type isn't caught below and
        // fails the test as well.
        QFAIL("read without an error");
    } catch (const Tcatalogueerror &e) {
        QCOMPARE(QString::fromUtf8(e.what()), message);
    }
}

void tst_catalogues::complete_data()
{
    QTest::addColumn<QString>("code");
    for (const Tlanguage &l : languages) {
        // A language added to the list gets its row without a change here. English has none, since
        // the English texts are themselves the keys that translations are looked up by.
        if (l.code != "en")
            QTest::newRow(l.code.data()) << qtext(l.code);
    }
}

// Every text translated and no other, each "%s" and "&" kept, the header's
// language its own, and each window's mnemonics distinct letters.
void tst_catalogues::complete()
{
    QFETCH(QString, code);
    const std::string_view text = cataloguetext(code.toStdString());
    // An empty text parses without an error, as a row of read_data() shows, so a catalogue that
    // wasn't built in has to be caught before parse().
    QVERIFY2(!text.empty(), "the program carries no catalogue for it");
    Tcatalogue catalogue;
    try {
        catalogue = Tcatalogue::parse(text);
    } catch (const Tcatalogueerror &e) {
        QFAIL(e.what());
    }
    QCOMPARE(qtext(catalogue.headerfield("Language")), code);

    // Faults are gathered and not reported one by one, so a single run gives a translator the
    // whole list.
    QStringList wrong;
    // Keyed by context and English text together: the same word in two contexts counts as two
    // texts, each needing its translation.
    std::set<std::pair<std::string, std::string>> known;
    for (const Ttranslatable &t : translatabletexts()) {
        known.emplace(t.context, t.english);
        // The parser drops fuzzy and untranslated entries, so these come back as null here just
        // like entries that were never written. The checks further down dereference the pointer,
        // hence the continue.
        const std::string *found = catalogue.find(t.context, t.english);
        if (!found) {
            wrong << QStringLiteral("untranslated: ") + qtext(t.english);
            continue;
        }
        const auto count = [](std::string_view s, std::string_view what) {
            qsizetype n = 0;
            // Each search starts one place after the last find, so "&&" counts as two marks.
            for (std::size_t at = s.find(what); at != std::string_view::npos; at = s.find(what, at + 1))
                ++n;
            return n;
        };
        // Only the number of each placeholder must agree, not its place: "%s x" may become "x %s",
        // since word order differs between languages.
        for (const std::string_view placeholder : {"%s", "%1", "%2"}) {
            if (count(*found, placeholder) != count(t.english, placeholder))
                wrong << QStringLiteral("placeholders changed: ") + qtext(*found);
        }
        if (count(*found, "&") != count(t.english, "&"))
            wrong << QStringLiteral("mnemonic mark changed: ") + qtext(*found);
        if (t.context == keycontext && (found->empty() || found->find(' ') != std::string::npos))
            wrong << QStringLiteral("a key that is not one letter: ") + qtext(*found);
    }
    // The opposite direction: an entry whose context and English text match nothing in the program
    // is left over from a text since changed or removed.
    for (const Tmessage &m : catalogue.messages()) {
        if (!known.count({m.context, m.english}))
            wrong << QStringLiteral("no longer a text of the program: ") + qtext(m.english);
    }

    // mnemonicof() is given only the control, so the language has to be set before the loop asks
    // for letters.
    setlanguage(*languageof(code.toStdString()), catalogue);
    std::set<char32_t> letters;
    for (const Tcontrolinfo &c : controls) {
        if (!isbutton(c.control))
            continue;
        const char32_t letter = mnemonicof(c);
        // A button without a letter is reported and never enters the set; two such buttons are
        // therefore not also reported as sharing one. insert() gives false in second when the
        // letter was there already.
        if (letter == 0 || letter == ' ')
            wrong << QStringLiteral("no mnemonic: ") + qtext(c.name);
        else if (!letters.insert(letter).second)
            wrong << QStringLiteral("a mnemonic twice: ") + QString::fromUcs4(&letter, 1);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void tst_catalogues::choice_data()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("chosen");

    QTest::newRow("nothing set") << QStringList() << "en";
    QTest::newRow("C") << QStringList{"C"} << "en";
    QTest::newRow("POSIX") << QStringList{"POSIX"} << "en";
    QTest::newRow("German of Austria, BCP 47") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("German, POSIX with codeset and modifier") << QStringList{"de_DE.ISO-8859-15@euro"} << "de";
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR"} << "pt_BR";
    // A language offered for one region serves its other regions too, so pt_PT gets pt_BR. Chinese
    // is the exception below: Taiwan and the traditional script don't get zh_CN but pass to the
    // next wish, and to English when none is left.
    QTest::newRow("Portuguese of Portugal") << QStringList{"pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN"} << "zh_CN";
    QTest::newRow("simplified Chinese of Singapore") << QStringList{"zh-Hans-SG"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan, then Japanese") << QStringList{"zh-TW", "ja-JP"} << "ja";
    QTest::newRow("traditional Chinese alone") << QStringList{"zh-Hant-HK"} << "en";
    // The order of the wishes decides: en-GB is met by English before German is looked at.
    QTest::newRow("English of Britain before German") << QStringList{"en-GB", "de-DE"} << "en";
    QTest::newRow("an unspoken language, then French") << QStringList{"sv-SE", "fr-CA"} << "fr";
    QTest::newRow("upper case") << QStringList{"UK-UA"} << "uk";
    QTest::newRow("Arabic of Egypt") << QStringList{"ar-EG"} << "ar";
    QTest::newRow("an empty name, then Turkish") << QStringList{"", "tr"} << "tr";
}

void tst_catalogues::choice()
{
    QFETCH(QStringList, wanted);
    QFETCH(QString, chosen);
    // The tags keep their order, which is the user's order of preference.
    std::vector<std::string> tags;
    for (const QString &w : wanted)
        tags.push_back(w.toStdString());
    QCOMPARE(qtext(chooselanguage(tags).code), chosen);
}

// Alt with a letter of the language presses its button, with a solution on
// display and the focus in A; on a focused push button, the plain letter.
void tst_catalogues::keys_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<Tcontrol>("focus");
    QTest::addColumn<bool>("alt");
    // 0 stands for a key whose place has no Latin letter, as with the Turkish ç.
    QTest::addColumn<int>("letter");    // of the key's place
    QTest::addColumn<int>("character"); // the layout types
    QTest::addColumn<Tcontrol>("press");

    using enum Tcontrol;
    QTest::newRow("Russian: Alt+р solves") << "ru" << aedit << true << int('h') << 0x440 << gobtn;
    QTest::newRow("Russian: Alt+С, a capital, resets") << "ru" << aedit << true << int('c') << 0x421 << resetbtn;
    QTest::newRow("Russian: Alt+е steps on") << "ru" << aedit << true << int('t') << 0x435 << upbtn;
    // The character typed decides before the key's place. The same key, with the same ы, solves in
    // the English row below, because ы is no letter of an English button and the place, S, is
    // taken instead.
    QTest::newRow("Russian: Alt with the S key types ы, no button")
        << "ru" << aedit << true << int('s') << 0x44b << none;
    QTest::newRow("Russian: р on a focused button") << "ru" << resetbtn << false << int('h') << 0x440 << gobtn;
    QTest::newRow("English on a Russian layout: Alt with the S key")
        << "en" << aedit << true << int('s') << 0x44b << gobtn;
    QTest::newRow("Ukrainian: Alt+і, the info") << "uk" << aedit << true << int('s') << 0x456 << infobtn;
    QTest::newRow("Turkish: Alt+ç solves") << "tr" << aedit << true << 0 << 0xe7 << gobtn;
    QTest::newRow("Turkish: Alt+İ steps on") << "tr" << aedit << true << int('i') << 0x130 << upbtn;
    // On a German layout the key at the place of Y types z, and it is z that finds the button.
    QTest::newRow("German: Alt+z steps back") << "de" << aedit << true << int('y') << int('z') << downbtn;
    QTest::newRow("Japanese: Alt+S solves") << "ja" << aedit << true << int('s') << int('s') << gobtn;
    QTest::newRow("Arabic: Alt+ح solves") << "ar" << aedit << true << 0 << 0x62d << gobtn;
    QTest::newRow("Arabic: Alt+ق steps back") << "ar" << aedit << true << 0 << 0x642 << downbtn;
}

void tst_catalogues::keys()
{
    QFETCH(QString, code);
    QFETCH(Tcontrol, focus);
    QFETCH(bool, alt);
    QFETCH(int, letter);
    QFETCH(int, character);
    QFETCH(Tcontrol, press);

    // The language comes first, as keypreview() has to find the letters of the language under
    // test.
    speak(code.toStdString());
    Tfakeview v;
    v.actions.resetbtnClick();
    // A solution must be on display, or the rows that expect upbtn and downbtn would get no press.
    // The focus is set afterwards, so that the row's own choice holds.
    v.solve("2", "3", "5");
    v.setactivecontrol(focus);
    Tkeypress key;
    key.alt = alt;
    key.letter = static_cast<char>(letter);
    key.character = static_cast<char32_t>(character);
    const Tmainactions::Tkeystep step = v.actions.keypreview(key);
    QCOMPARE(controlname(step.press), controlname(press));
}

// Runs with a core application only, so no display is needed.
QTEST_GUILESS_MAIN(tst_catalogues)
#include "tst_catalogues.moc"
