// SPDX-License-Identifier: GPL-3.0-or-later
// The note file's reader and writer, byte for byte.
#include "TestFixture.h"

#include "note/NoteFile.h"
#include "platform/Failure.h"

#include <QtTest>

using namespace note;

namespace {

// Checks the note format in both directions: notes are encoded and compared with stored fixture
// files, the same kind of files are parsed and compared field by field, and texts are sent through
// both steps to see that they come back unchanged. Separate tests take the lower layer alone,
// where text becomes Windows-1252 or UTF-8 bytes and back. Failing input is checked by the failure
// number it gives. Most tests are driven by a table of rows, and the constants and helpers in
// front supply the small note "T" dated "D" that the inline cases build on.
const QByteArray kTop = "[LUMVIK NOTE]\r\n[HEADER] T\r\n[DATESPECIFIC] D\r\n";
const QByteArray kFontLine = "[FONTDATA] \"Arial\" \"9\" \"False\" \"False\"\r\n";

// Leaves the font size and both style flags at the defaults of NoteContent. Tests using it rely on
// those being 8, not bold and not italic, so a changed default shows up in roundTrip and in the
// font line comparisons.
NoteContent zNote(const QString &text)
{
    NoteContent note;
    note.title = QStringLiteral("T");
    note.date = QStringLiteral("D");
    note.fontName = QStringLiteral("MS Sans Serif");
    note.text = text;
    return note;
}

// Splitting at the line feed alone leaves the carriage return at the end of each piece, so an
// expected line has to end in \r.
QList<QByteArray> zLines(const QByteArray &bytes) { return bytes.split('\n'); }

} // namespace

// Qt Test runs each private slot as a test and first calls the slot of the same name with _data,
// if there is one, to fill its table. QFETCH looks a column up by name and type, so the two slots
// of a pair must be changed together.
class TestNoteFile : public TestFixture {
    Q_OBJECT

private slots:
    // The style flags are bool here because the writer turns them into the words True and False.
    // Sizes need the f suffix: the column is float, and a plain 8.0 would be a double, which the
    // table rejects.
    void writeFixtures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<float>("fontSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<QString>("text");

        const QString ms = QStringLiteral("MS Sans Serif");
        QTest::newRow("example note") << "shopping.sav"
                                      << "Shopping"
                                      << "03/18/96" << ms << 8.0f << false << false << "Milk\nBread";
        QTest::newRow("no title and no date keep the space after the bracket")
            << "untitled.sav"
            << ""
            << ""
            << "Arial" << 10.0f << true << false << "No title, no date";
        QTest::newRow("empty text is one empty line") << "empty-text.sav"
                                                      << "Blank"
                                                      << "03/18/96" << ms << 8.0f << false << false << "";
        QTest::newRow("text lines holding marker words") << "marker-words-in-text.sav"
                                                         << "Minutes"
                                                         << "03/18/96" << ms << 8.0f << false << false
                                                         << "[HEADER] x\nMeeting [HEADER] notes\n[DATESPECIFIC] "
                                                            "01/01/99\n[FONTDATA] \"Arial\" \"9\" \"True\" \"True\"\n"
                                                            "[LUMVIK NOTE]";
        // The writer keeps trailing spaces, while readFixtures expects "Shopping" from this same
        // file. Title and date therefore do not survive a round trip exactly when they end in
        // spaces.
        QTest::newRow("title and date written with their trailing spaces")
            << "title-trailing-spaces.sav"
            << "Shopping   "
            << "03/18/96  " << ms << 8.0f << false << false << "Milk";
        QTest::newRow("only Windows-1252 characters: 1252 bytes")
            << "cp1252.sav" << QStringLiteral("Café") << "03/18/96" << ms << 8.0f << false << false
            << QStringLiteral("Café crème € 5");
        QTest::newRow("a character beyond Windows-1252: the whole file in UTF-8")
            << "utf8.sav"
            << "Reise"
            << "03/18/96" << ms << 8.0f << false << false << QStringLiteral("Zürich – 東京");
    }
    void writeFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, fontName);
        QFETCH(float, fontSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(QString, text);
        NoteContent note;
        note.title = title;
        note.date = date;
        note.fontName = fontName;
        note.fontSize = fontSize;
        note.fontBold = bold;
        note.fontItalic = italic;
        note.text = text;
        const QByteArray expected = TestEnv::fixture(fixture);
        // An empty fixture ends the row here, so the mismatch is not mistaken for wrong output
        // from the writer.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(zEncodeNote(note), expected);
    }

    // The style columns are strings because the reader hands over the words as found and does not
    // turn them into bool. That keeps an absent word, read as "", distinct from "False".
    void readFixtures_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<QString>("bold");
        QTest::addColumn<QString>("italic");
        QTest::addColumn<QString>("text");

        const QString ms = QStringLiteral("MS Sans Serif");
        QTest::newRow("example note") << "shopping.sav"
                                      << "Shopping"
                                      << "03/18/96" << ms << 8 << "False"
                                      << "False"
                                      << "Milk\nBread";
        QTest::newRow("no title and no date") << "untitled.sav"
                                              << ""
                                              << ""
                                              << "Arial" << 10 << "True"
                                              << "False"
                                              << "No title, no date";
        QTest::newRow("empty text") << "empty-text.sav"
                                    << "Blank"
                                    << "03/18/96" << ms << 8 << "False"
                                    << "False"
                                    << "";
        QTest::newRow("older marker") << "old-marker.sav"
                                      << "Old one"
                                      << "12/31/95"
                                      << "Courier New" << 12 << "False"
                                      << "True"
                                      << "Written long ago";
        // Without a font line the reader reports an empty name, size 0 and empty style words. It
        // puts no default font in their place, so its user has to recognise these values.
        QTest::newRow("no font line") << "no-font-line.sav"
                                      << "Fontless"
                                      << "03/18/96"
                                      << "" << 0 << ""
                                      << ""
                                      << "Just text";
        // This row expects the same result as a file with no font line. It is not a general pardon
        // for empty words: in readFailures an empty size after the name Arial is a type mismatch.
        QTest::newRow("font line with empty words") << "font-empty-words.sav"
                                                    << "Plain"
                                                    << ""
                                                    << "" << 0 << ""
                                                    << ""
                                                    << "Defaults please";
        // Header lines are recognised by their marker, not by their position, although the writer
        // has a fixed order.
        QTest::newRow("header lines in another order") << "reordered-header.sav"
                                                       << "Turned around"
                                                       << "01/02/97"
                                                       << "Times New Roman" << 14 << "True"
                                                       << "True"
                                                       << "Still the text";
        QTest::newRow("text lines holding marker words") << "marker-words-in-text.sav"
                                                         << "Minutes"
                                                         << "03/18/96" << ms << 8 << "False"
                                                         << "False"
                                                         << "[HEADER] x\nMeeting [HEADER] notes\n[DATESPECIFIC] "
                                                            "01/01/99\n[FONTDATA] \"Arial\" \"9\" \"True\" \"True\"\n"
                                                            "[LUMVIK NOTE]";
        QTest::newRow("title and date read without trailing spaces") << "title-trailing-spaces.sav"
                                                                     << "Shopping"
                                                                     << "03/18/96" << ms << 8 << "False"
                                                                     << "False"
                                                                     << "Milk";
        QTest::newRow("Windows-1252 bytes")
            << "cp1252.sav" << QStringLiteral("Café") << "03/18/96" << ms << 8 << "False"
            << "False" << QStringLiteral("Café crème € 5");
        QTest::newRow("UTF-8 bytes") << "utf8.sav"
                                     << "Reise"
                                     << "03/18/96" << ms << 8 << "False"
                                     << "False" << QStringLiteral("Zürich – 東京");
    }
    void readFixtures()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, title);
        QFETCH(QString, date);
        QFETCH(QString, fontName);
        QFETCH(int, fontSize);
        QFETCH(QString, bold);
        QFETCH(QString, italic);
        QFETCH(QString, text);
        const QByteArray bytes = TestEnv::fixture(fixture);
        // Parsing no bytes at all is itself a failure, as readFailures shows, so a fixture problem
        // is caught before the parser can raise it.
        QVERIFY(!bytes.isEmpty());
        const ReadNote read = zParseNote(bytes);
        QCOMPARE(read.title, title);
        QCOMPARE(read.date, date);
        QCOMPARE(read.fontName, fontName);
        QCOMPARE(int(read.fontSize), fontSize);
        QCOMPARE(read.boldText, bold);
        QCOMPARE(read.italicText, italic);
        QCOMPARE(read.text, text);
    }
    // Each line is placed between kTop and the text "Milk", so the test also shows that the font
    // line is consumed and does not leak into the text.
    void readFontLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("fontName");
        QTest::addColumn<int>("fontSize");
        QTest::newRow("spaces around the words")
            << QByteArray("[FONTDATA]    \"Arial\" \"9\" \"True\" \"False\"   ") << "Arial" << 9;
        // The size word has no closing quote. This yields 0 without a failure, unlike a properly
        // quoted word that is empty or not a number.
        QTest::newRow("a size word that cannot be taken reads as 0")
            << QByteArray("[FONTDATA] \"Arial\" \"9") << "Arial" << 0;
    }
    void readFontLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, fontName);
        QFETCH(int, fontSize);
        const ReadNote read = zParseNote(kTop + line + "\r\nMilk\r\n");
        QCOMPARE(read.fontName, fontName);
        QCOMPARE(int(read.fontSize), fontSize);
        QCOMPARE(read.text, QStringLiteral("Milk"));
    }

    // The expected numbers are cast to int because the column is declared as int and a table
    // accepts only values of the declared type.
    void readFailures_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::newRow("empty file") << QByteArray() << int(platform::err::InputPastEnd);
        QTest::newRow("empty size word") << kTop + "[FONTDATA] \"Arial\" \"\" \"False\" \"False\"\r\n"
                                         << int(platform::err::TypeMismatch);
        QTest::newRow("size word not a number") << kTop + "[FONTDATA] \"Arial\" \"abc\" \"False\" \"False\"\r\n"
                                                << int(platform::err::TypeMismatch);
        // The limit is that of a signed 16-bit number, 32767. 40000 would still fit an unsigned
        // one, but has to overflow here.
        QTest::newRow("size beyond 16 bits") << kTop + "[FONTDATA] \"Arial\" \"40000\" \"False\" \"False\"\r\n"
                                             << int(platform::err::Overflow);
    }
    void readFailures()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        // The parser's result is dropped on purpose; only the failure raised inside the lambda
        // counts.
        QCOMPARE(zFailureNumber([&] { zParseNote(bytes); }), number);
    }

    // The writer ends the last line too, so the reader must take off exactly one line break.
    // "Milk" and "Milk\n" have to give different files, and "" must stay distinct from "\n".
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("one line") << "Milk";
        QTest::newRow("two lines") << "Milk\nBread";
        QTest::newRow("trailing line break") << "Milk\nBread\n";
        QTest::newRow("two trailing line breaks") << "Milk\n\n";
        QTest::newRow("leading line break") << "\nMilk";
        QTest::newRow("empty lines inside") << "Milk\n\n\nBread";
        QTest::newRow("one line break only") << "\n";
        QTest::newRow("line breaks only") << "\n\n\n";
        QTest::newRow("spaces and tabs kept") << "  indented \t\n   \n";
        // The written header already holds title, date and font, so a marker at the start of the
        // text must not be taken as another header line. If it were, the title would turn into "x"
        // and the line would vanish from the text.
        QTest::newRow("begins with a header line") << "[HEADER] x";
        QTest::newRow("begins with a header line, more after") << "[HEADER] x\nrest";
        QTest::newRow("begins with a date line") << "[DATESPECIFIC] 01/01/99\nrest";
        QTest::newRow("begins with a font line") << "[FONTDATA] \"Arial\" \"9\" \"True\" \"True\"";
        QTest::newRow("a bare font marker") << "[FONTDATA]";
        QTest::newRow("marker words inside lines") << "Meeting [HEADER] notes\nsee [FONTDATA] below";
        QTest::newRow("file markers") << "[LUMVIK NOTE]\n[DABBIT! NOTE]\n";
        QTest::newRow("all block kinds after an empty line") << "\n[HEADER] a\n[DATESPECIFIC] b\n[FONTDATA] \"c\"";
        QTest::newRow("Windows-1252 characters") << QStringLiteral("Café crème € 5 „quoted“ – œ Ÿ");
        QTest::newRow("beyond Windows-1252") << QStringLiteral("Zürich – 東京\n");
        QTest::newRow("outside the basic plane") << QStringLiteral("smile 😀");
        // In Windows-1252 the first two characters would be the bytes C3 A9, which are valid UTF-8
        // for "é". The text survives only if the writer notices this and uses UTF-8.
        QTest::newRow("Windows-1252 bytes that look like UTF-8") << QStringLiteral("Ã© and Â£");
        // Starting with a QString makes each + append a character; two bare QChar values would not
        // join into a string.
        QTest::newRow("undefined Windows-1252 positions")
            << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D);
        QTest::newRow("another C1 code point") << QString(QChar(0x80)) + QStringLiteral("x");
        // The character sits behind the header lines, not at the start of the file, so the
        // skipping of a leading byte order mark must not remove it.
        QTest::newRow("byte order mark character") << QString(QChar(0xFEFF)) + QStringLiteral("x");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const ReadNote read = zParseNote(zEncodeNote(zNote(text)));
        QCOMPARE(read.text, text);
        QCOMPARE(read.title, QStringLiteral("T"));
        QCOMPARE(read.date, QStringLiteral("D"));
        QCOMPARE(read.fontName, QStringLiteral("MS Sans Serif"));
        QCOMPARE(int(read.fontSize), 8);
    }

    // A CR reaching the text (pasted from elsewhere) must not become a line of its own.
    void carriageReturnsInText()
    {
        // Both \r\n and a lone \r count as one line break, so this text has three lines, not four.
        const QByteArray bytes = zEncodeNote(zNote(QStringLiteral("a\r\nb\rc")));
        // Beginning the expected ending with the last word of the font line pins down where the
        // text starts, so an extra empty line before "a" would be noticed.
        QVERIFY(bytes.endsWith("\"False\"\r\na\r\nb\r\nc\r\n"));
        QCOMPARE(zParseNote(bytes).text, QStringLiteral("a\nb\nc"));
    }

    // Halves go to the even neighbour. Rounding halves up would give 11 for 10.5 while still
    // giving 12 for 11.5, so the first row is the one that tells the two rules apart.
    void fontSizeRounding_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("10.5 to the even 10") << 10.5f << QByteArray("10");
        QTest::newRow("11.5 to the even 12") << 11.5f << QByteArray("12");
        QTest::newRow("below half") << 9.4f << QByteArray("9");
        QTest::newRow("above half") << 9.6f << QByteArray("10");
    }
    void fontSizeRounding()
    {
        QFETCH(float, size);
        QFETCH(QByteArray, word);
        NoteContent note = zNote(QStringLiteral("x"));
        note.fontSize = size;
        const QByteArray bytes = zEncodeNote(note);
        // Index 3 is the font line, after the file marker, the title and the date.
        QCOMPARE(zLines(bytes).at(3), "[FONTDATA] \"MS Sans Serif\" \"" + word + "\" \"False\" \"False\"\r");
        QCOMPARE(QByteArray::number(zParseNote(bytes).fontSize), word);
    }

    // The writer has the same upper limit as the reader and fails instead of storing a size that
    // could not be read back.
    void writeSizeOutOfRange()
    {
        NoteContent note = zNote(QStringLiteral("x"));
        note.fontSize = 40000;
        QCOMPARE(zFailureNumber([&] { zEncodeNote(note); }), int(platform::err::Overflow));
    }

    // Each row is checked in both directions, so the bytes must also be recognised as the right
    // encoding. Line ends pass through unchanged at this level, as the first row shows.
    void encodeBytes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ASCII") << "Milk\r\n" << QByteArray("Milk\r\n");
        // Each accented letter becomes one byte equal to its code point, é being E9. The bytes
        // that follow do not continue a UTF-8 sequence, so decoding falls back to Windows-1252.
        QTest::newRow("Latin-1 letters as single bytes")
            << QStringLiteral("Café crème ÿ") << QByteArray("Caf\xe9 cr\xe8me \xff");
        // Here byte and code point differ, for instance 80 for U+20AC. The five positions left
        // out, 81, 8D, 8F, 90 and 9D, have no character and get the next row.
        QTest::newRow("the characters at 0x80 to 0x9F")
            << QStringLiteral("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ")
            << QByteArray("\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8a\x8b\x8c\x8e\x91\x92\x93\x94\x95\x96\x97\x98\x99"
                          "\x9a\x9b\x9c\x9e\x9f");
        QTest::newRow("undefined positions stand for their C1 code points")
            << QString(QChar(0x81)) + QChar(0x8D) + QChar(0x8F) + QChar(0x90) + QChar(0x9D)
            << QByteArray("\x81\x8d\x8f\x90\x9d");
        // Byte 80 already means the euro sign, so U+0080 has no single byte of its own and takes
        // two in UTF-8.
        QTest::newRow("another C1 code point needs UTF-8") << QString(QChar(0x80)) << QByteArray("\xc2\x80");
        // Alone, é would be the single byte E9. The encoding is chosen for the whole text, so it
        // becomes C3 A9 here.
        QTest::newRow("one character beyond 1252 makes the whole text UTF-8")
            << QStringLiteral("é東") << QByteArray("\xc3\xa9\xe6\x9d\xb1");
        // QString holds this character as two surrogates. They must be joined into one four-byte
        // sequence, not encoded separately.
        QTest::newRow("outside the basic plane") << QStringLiteral("😀") << QByteArray("\xf0\x9f\x98\x80");
        QTest::newRow("1252 bytes that would read as UTF-8 are written as UTF-8")
            << QStringLiteral("Ã©") << QByteArray("\xc3\x83\xc2\xa9");
    }
    void encodeBytes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(zEncodeNoteBytes(text), bytes);
        QCOMPARE(zDecodeNoteBytes(bytes), text);
    }

    // Only decoding is checked, because a skipped byte order mark is gone from the text and
    // encoding it again need not restore the bytes. When adding rows, note that a hex escape
    // swallows all hex digits after it, so a letter from a to f cannot follow directly.
    void decodeBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("a leading byte order mark is skipped")
            << QByteArray("\xef\xbb\xbfZ\xc3\xbcrich") << QStringLiteral("Zürich");
        QTest::newRow("only the first byte order mark is skipped")
            << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx") << QString(QChar(0xFEFF)) + QStringLiteral("x");
        // C3 needs a following byte from 80 to BF, and 28 is not one. Both bytes are then read
        // singly, as Ã and an opening bracket.
        QTest::newRow("invalid UTF-8 reads as 1252") << QByteArray("\xc3\x28") << QStringLiteral("Ã(");
        // C0 AF would spell the slash, 2F, in two bytes where one is enough, a form UTF-8 forbids.
        QTest::newRow("overlong form is no UTF-8") << QByteArray("\xc0\xaf") << QStringLiteral("À¯");
        // The three bytes would give U+D800, half of a surrogate pair. Read singly they are í, a
        // no-break space and the euro sign.
        QTest::newRow("encoded surrogate is no UTF-8") << QByteArray("\xed\xa0\x80") << QStringLiteral("í\u00a0€");
        QTest::newRow("cut-off sequence at the end") << QByteArray("Z\xc3") << QStringLiteral("ZÃ");
        // The mark does not settle the encoding. E9 at the end is an incomplete sequence, so
        // everything is read as Windows-1252 and the mark's three bytes stay as visible
        // characters.
        QTest::newRow("byte order mark before 1252 bytes") << QByteArray("\xef\xbb\xbf\xe9") << QStringLiteral("ï»¿é");
    }
    void decodeBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(zDecodeNoteBytes(bytes), text);
    }

    // A marker counts wherever it stands in the line, but only in its exact letter case.
    void hasMarker_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("marked");
        QTest::newRow("marker") << "[LUMVIK NOTE]" << true;
        QTest::newRow("older marker") << "[DABBIT! NOTE]" << true;
        QTest::newRow("marker anywhere in the line") << "junk [LUMVIK NOTE] junk" << true;
        QTest::newRow("other letter case") << "[Lumvik Note]" << false;
        QTest::newRow("a header line") << "[HEADER] Shopping" << false;
        QTest::newRow("empty line") << "" << false;
    }
    void hasMarker()
    {
        QFETCH(QString, line);
        QFETCH(bool, marked);
        QCOMPARE(zHasMarker(line), marked);
    }
};

// Supplies main, which creates the application object and runs the slots. The generated moc file
// has to be included after the class because Q_OBJECT is used in a source file, not in a header.
QTEST_MAIN(TestNoteFile)
#include "tst_notefile.moc"
