// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/WordMatch.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace modCommon {

namespace {

bool zIsAsciiWordChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

char16_t zAsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

bool zIsMark(char32_t cp)
{
    const QChar::Category category = QChar::category(cp);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// Qt folds case one character for one. Where the full folding of a character is several (ß is
// ss), so is its capital form, and that form lowered is its folding.
QString zFullFold(const QString &text)
{
    QString out;
    for (const char32_t cp : text.toUcs4()) {
        const QString one = QString::fromUcs4(&cp, 1);
        const QString upper = one.toUpper();
        out += upper.toUcs4().size() > 1 ? upper.toLower().toCaseFolded() : one;
    }
    return out;
}

// What a character that is not ASCII becomes once decomposed and folded: the letters and digits
// kept, 0 for a gap; marks leave nothing. Each is worked out once for each thread: a text in
// another script is all such characters, and few different ones.
const std::u32string &zFoldedChar(char32_t cp)
{
    thread_local std::unordered_map<char32_t, std::u32string> known;
    if (const auto found = known.find(cp); found != known.end())
        return found->second;
    std::u32string parts;
    const QString one = zFullFold(QString::fromUcs4(&cp, 1).normalized(QString::NormalizationForm_KD).toCaseFolded());
    for (const char32_t part : one.toUcs4()) {
        if (!zIsMark(part))
            parts.push_back(QChar::isLetterOrNumber(part) ? part : U'\0');
    }
    return known.emplace(cp, std::move(parts)).first->second;
}

// Builds folded text: the characters kept, one space for each run of others between them.
class Folding {
public:
    Folding(QString &out, std::vector<qsizetype> *origins) : m_out(out), m_origins(origins) {}

    void zGap() { m_gap = true; }

    void zPut(char32_t cp, qsizetype from)
    {
        if (m_gap && !m_out.isEmpty())
            zAppend(u' ', from);
        m_gap = false;
        if (QChar::requiresSurrogates(cp)) {
            zAppend(QChar::highSurrogate(cp), from);
            zAppend(QChar::lowSurrogate(cp), from);
        } else {
            zAppend(char16_t(cp), from);
        }
    }

    void zTakeEach(QStringView text)
    {
        for (qsizetype i = 0; i < text.size();) {
            const char16_t c = text[i].unicode();
            if (c < 0x80) {
                if (zIsAsciiWordChar(c))
                    zPut(zAsciiLower(c), i);
                else
                    zGap();
                ++i;
                continue;
            }
            qsizetype length = 1;
            char32_t cp = c;
            if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                cp = QChar::surrogateToUcs4(c, text[i + 1].unicode());
                length = 2;
            }
            for (const char32_t part : zFoldedChar(cp)) {
                if (part)
                    zPut(part, i);
                else
                    zGap();
            }
            i += length;
        }
    }

private:
    void zAppend(QChar c, qsizetype from)
    {
        m_out.append(c);
        if (m_origins)
            m_origins->push_back(from);
    }

    QString &m_out;
    std::vector<qsizetype> *m_origins;
    bool m_gap = false;
};

// Where the character that ends at or goes on past place at ends: past a low surrogate and
// the marks that were dropped from it.
qsizetype zCharacterEnd(QStringView text, qsizetype at)
{
    while (at < text.size()) {
        char32_t cp = text[at].unicode();
        qsizetype length = 1;
        if (text[at].isLowSurrogate()) {
            ++at;
            continue;
        }
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[at], text[at + 1]);
            length = 2;
        }
        if (!zIsMark(cp))
            break;
        at += length;
    }
    return at;
}

} // namespace

QString zFoldText(QStringView text, std::vector<qsizetype> *origins)
{
    QString out;
    out.reserve(text.size());
    if (origins)
        origins->clear();
    Folding(out, origins).zTakeEach(text);
    return out;
}

QByteArray zFoldUtf8(QStringView text)
{
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
    if (!ascii)
        return zFoldText(text).toUtf8();
    QByteArray out;
    out.reserve(text.size());
    bool gap = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!zIsAsciiWordChar(c)) {
            gap = true;
            continue;
        }
        if (gap && !out.isEmpty())
            out.append(' ');
        gap = false;
        out.append(char(zAsciiLower(c)));
    }
    return out;
}

QStringList zSearchWords(const QString &strTyped)
{
    QStringList words = zFoldText(strTyped).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    words.removeDuplicates();
    return words;
}

std::vector<TextPlace> zWordPlaces(QStringView text, const QStringList &words)
{
    std::vector<qsizetype> origins;
    const QString folded = zFoldText(text, &origins);
    std::vector<TextPlace> places;
    for (const QString &w : words) {
        if (w.isEmpty())
            continue;
        for (qsizetype at = folded.indexOf(w); at >= 0; at = folded.indexOf(w, at + 1)) {
            // A word that begins or ends inside what one character folded to takes that whole character.
            const qsizetype end = zCharacterEnd(text, origins[size_t(at + w.size() - 1)] + 1);
            places.emplace_back(origins[size_t(at)], end);
        }
    }
    std::sort(places.begin(), places.end());
    std::vector<TextPlace> joined;
    for (const TextPlace &p : places) {
        if (!joined.empty() && p.first <= joined.back().second)
            joined.back().second = qMax(joined.back().second, p.second);
        else
            joined.push_back(p);
    }
    return joined;
}

} // namespace modCommon
