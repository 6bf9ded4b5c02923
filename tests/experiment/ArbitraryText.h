#pragma once

// Arbitrary characters and strings for the tests of the pupil's input, from
// a seeded generator so that every failure can be replayed: any 16-bit unit
// (lone surrogates and non-characters included), control characters, the
// digits, commas and full stops the fields are about, look-alikes of them
// from other scripts, letters of many scripts, and characters beyond the
// 16-bit range as surrogate pairs.

#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <array>
#include <iterator>

class ArbitraryText {
public:
    explicit ArbitraryText(quint32 seed) : rng_(seed) {}

    QRandomGenerator& rng() { return rng_; }
    int below(int n) { return int(rng_.bounded(quint32(n))); }
    bool oneIn(int n) { return below(n) == 0; }

    QChar anyChar() {
        const int kind = below(100);
        if (kind < 20)
            return QChar(char16_t(rng_.bounded(0x10000u)));
        if (kind < 32)
            return QChar(char16_t(below(32)));
        if (kind < 35)
            return oneIn(2) ? QChar(char16_t(127)) : QChar(char16_t(0x80 + below(32)));
        if (kind < 40)
            return QChar(char16_t(8)); // Backspace
        if (kind < 58)
            return QChar(char16_t(u'0' + below(10)));
        if (kind < 66)
            return oneIn(2) ? QChar(u',') : QChar(u'.');
        if (kind < 76)
            return QChar(char16_t(32 + below(95))); // printable ASCII
        if (kind < 86)
            return fromScript();
        return lookAlike();
    }

    // Mostly short strings, now and then one of up to maxLength units;
    // surrogate pairs (whole or broken) among them.
    QString anyString(int maxLength) {
        const int length = oneIn(4) ? below(maxLength + 1) : below(std::min(maxLength, 12) + 1);
        QString s;
        s.reserve(length + 1);
        while (s.size() < length) {
            if (oneIn(12)) {
                const char32_t beyond = 0x10000 + rng_.bounded(0x100000u);
                s += QString::fromUcs4(&beyond, 1);
            } else {
                s += anyChar();
            }
        }
        return s;
    }

    // Readable form of a string for failure messages: printable ASCII as
    // it is, everything else as \uXXXX; long strings shortened.
    static QString describe(const QString& s) {
        QString out;
        const qsizetype shown = std::min<qsizetype>(s.size(), 40);
        for (qsizetype i = 0; i < shown; ++i) {
            const char16_t c = s.at(i).unicode();
            if (c >= 32 && c < 127 && c != u'\\')
                out += QChar(c);
            else
                out += QStringLiteral("\\u%1").arg(int(c), 4, 16, QLatin1Char('0'));
        }
        if (s.size() > shown)
            out += QStringLiteral("... (%1 units)").arg(s.size());
        return u'"' + out + u'"';
    }

private:
    QChar fromScript() {
        struct Range {
            char16_t first;
            char16_t last;
        };
        static constexpr std::array<Range, 12> scripts{{
            {0x0410, 0x044F}, // Cyrillic letters
            {0x0400, 0x04FF}, // the whole Cyrillic block
            {0x0370, 0x03FF}, // Greek
            {0x0590, 0x05FF}, // Hebrew
            {0x0600, 0x06FF}, // Arabic, its digits and separators included
            {0x0900, 0x097F}, // Devanagari, its digits included
            {0x0E00, 0x0E7F}, // Thai
            {0x3040, 0x30FF}, // Kana
            {0x4E00, 0x9FFF}, // CJK ideographs
            {0xAC00, 0xD7A3}, // Hangul
            {0xFF00, 0xFFEF}, // full-width forms
            {0x0300, 0x036F}, // combining marks
        }};
        const Range& r = scripts[std::size_t(below(int(scripts.size())))];
        return QChar(char16_t(r.first + below(r.last - r.first + 1)));
    }

    QChar lookAlike() {
        static constexpr char16_t chars[] = {
            0xFF0C, 0xFF0E, 0x066B, 0x066C, 0x060C, 0x2024, 0x00B7, 0x201A, 0xFE50, 0xFE52,
            0x3001, 0x3002, 0x002C, 0x002E, 0x0660, 0x0661, 0x06F0, 0x0966, 0xFF10, 0xFF11,
            0x00B2, 0x00B9, 0x2070, 0x2080, 0x2460, 0x00BD, 0x2212, 0x00A0, 0x2007, 0x200B,
            0x200E, 0x202E, 0xFEFF, 0x2028, 0xFFFD, 0xFFFE, 0xFFFF, 0xD800, 0xDBFF, 0xDC00,
            0xDFFF, 0x0000, 0x007F, 0x0085, 0x0301, 0x0435, 0x0415, 0x0417, 0x0431, 0x039F,
        };
        return QChar(chars[below(int(std::size(chars)))]);
    }

    QRandomGenerator rng_;
};
