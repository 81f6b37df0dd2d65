// Padding, label captions, database Nulls and number checks on texts.
#include "link/TextHelpers.h"

// Small text conversions that keep no state and raise no error: a width of zero or less gives an
// empty text, and text that is not a number counts as out of range.
QString PadLeft(const QString& value, int n) {
    if (n <= 0)
        return QString();
    // Filling before cutting covers both cases: with n 3, "7" gains two blanks in front, while
    // "12345" keeps its end, "345".
    return (QString(n, QLatin1Char(' ')) + value).right(n);
}

QString PadRight(const QString& value, int n) {
    if (n <= 0)
        return QString();
    return (value + QString(n, QLatin1Char(' '))).left(n);
}

QString ToLabelText(const QString& text) {
    QString out;
    out.reserve(text.size() * 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            out += QStringLiteral("&&");
        else if (c == QLatin1Char(' '))
            out += QChar(0xA0);
        else
            out += c;
    }
    return out;
}

QString NullToEmpty(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

bool IsNumInRange(const QString& text, double low, double high) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return false;
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && low <= value && value <= high;
}
