/*
 * Turns a variant tree into JSON text by walking it depth first and appending to one string. The
 * stored type picks the form, and lists and maps call the same routine for their elements. A value
 * that cannot be written adds to the error text without stopping the walk, and an empty error text
 * at the end is what counts as success.
 */
#include "jsonwriter.h"

#include <QDebug>
#include <QStringList>

#include <cmath>

bool JsonWriter::stringify(const QVariant &value)
{
    m_result.clear();
    m_errorString.clear();
    write(value);
    return m_errorString.isEmpty();
}

QString JsonWriter::result() const
{
    return m_result;
}

QString JsonWriter::errorString() const
{
    return m_errorString;
}

QString JsonWriter::escapeString(const QVariant &value)
{
    const QString text = value.toString();
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar ch : text) {
        const ushort unit = ch.unicode();
        switch (unit) {
        case 0x08: escaped += QLatin1String("\\b"); break;
        case 0x0c: escaped += QLatin1String("\\f"); break;
        case 0x0a: escaped += QLatin1String("\\n"); break;
        case 0x0d: escaped += QLatin1String("\\r"); break;
        case 0x09: escaped += QLatin1String("\\t"); break;
        case '"': escaped += QLatin1String("\\\""); break;
        case '\\': escaped += QLatin1String("\\\\"); break;
        case '/': escaped += QLatin1String("\\/"); break;
        default:
            // Everything above ASCII leaves as an escape, one per UTF-16 unit.
            if (unit < 0x80)
                escaped += ch;
            else
                escaped += QStringLiteral("\\u%1").arg(unit, 4, 16, QLatin1Char('0'));
            break;
        }
    }
    return escaped;
}

void JsonWriter::write(const QVariant &value)
{
    // The stored type decides, not what the value could convert to: the string "12" would pass the
    // number conversion below, but is matched here first and stays quoted.
    switch (value.userType()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList: {
        m_result += QLatin1Char('[');
        bool first = true;
        for (const QVariant &element : value.toList()) {
            if (!first)
                m_result += QLatin1Char(',');
            first = false;
            write(element);
        }
        m_result += QLatin1Char(']');
        return;
    }
    case QMetaType::QVariantMap: {
        m_result += QLatin1Char('{');
        const QVariantMap map = value.toMap();
        // QVariantMap iterates in key order, so members come out sorted by key, not in the order
        // they were inserted.
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            if (it != map.cbegin())
                m_result += QLatin1Char(',');
            writeString(it.key());
            m_result += QLatin1Char(':');
            write(it.value());
        }
        m_result += QLatin1Char('}');
        return;
    }
    case QMetaType::QString:
    case QMetaType::QByteArray:
    // A character is written as a one-character string, escapes included.
    case QMetaType::QChar:
        writeString(value.toString());
        return;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives 0.3, and 5.0 gives 5. NaN
        // and infinity have no JSON number form and become null without an error.
        m_result += std::isfinite(number) ? QString::number(number, 'g', 15) : QStringLiteral("null");
        return;
    }
    case QMetaType::Bool:
        m_result += value.toBool() ? QLatin1String("true") : QLatin1String("false");
        return;
    case QMetaType::UnknownType:
        m_result += QLatin1String("null");
        return;
    // Unsigned types are converted as unsigned, so values above the signed range stay right.
    case QMetaType::ULongLong:
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        m_result += QString::number(value.toULongLong());
        return;
    default:
        break;
    }

    bool isNumber = false;
    // Signed integers such as int end up here, as do types without a case above. A QDate fails the
    // number conversion but has a text form, so it is written as a quoted string.
    const qlonglong number = value.toLongLong(&isNumber);
    if (isNumber)
        m_result += QString::number(number);
    else if (value.canConvert<QString>())
        writeString(value.toString());
    else
        reportUnsupported(value);
}

void JsonWriter::writeString(const QString &text)
{
    m_result += QLatin1Char('"');
    m_result += escapeString(text);
    m_result += QLatin1Char('"');
}

void JsonWriter::reportUnsupported(const QVariant &value)
{
    const QString message = QStringLiteral("Unsupported type %1 (id: %2)")
                                .arg(QLatin1String(value.typeName()), QString::number(value.userType()));
    qWarning().noquote() << QStringLiteral("JsonWriter::stringify - ") + message;
    if (!m_errorString.isEmpty())
        m_errorString += QLatin1Char('\n');
    m_errorString += message;
    // The placeholder keeps the surrounding array or object well formed, so later values are still
    // written and checked.
    m_result += QLatin1String("null");
}
