/*
 * Compares two QVariant trees strictly for the tests and shows both when they differ. sameVariant
 * calls itself for the values in maps and lists and leaves other types to QVariant's own ==, while
 * describeVariant supplies the text that COMPARE_SAME_VARIANT prints.
 */
#ifndef SAMEVARIANT_H
#define SAMEVARIANT_H

#include <QDebug>
#include <QString>
#include <QVariant>

// Equal in type as well as value, all the way down. QVariant's own == would
// take the qlonglong 1 for the double 1.0, and an int for a qlonglong.
inline bool sameVariant(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType())
        return false;
    switch (a.userType()) {
    case QMetaType::QVariantMap: {
        const QVariantMap left = a.toMap();
        const QVariantMap right = b.toMap();
        // Once the keys agree, right.value() below cannot fall back to its default for a missing
        // key.
        if (left.keys() != right.keys())
            return false;
        for (auto it = left.cbegin(); it != left.cend(); ++it) {
            if (!sameVariant(it.value(), right.value(it.key())))
                return false;
        }
        return true;
    }
    case QMetaType::QVariantList: {
        const QVariantList left = a.toList();
        const QVariantList right = b.toList();
        if (left.size() != right.size())
            return false;
        for (int i = 0; i < left.size(); ++i) {
            if (!sameVariant(left.at(i), right.at(i)))
                return false;
        }
        return true;
    }
    // Two invalid variants, which stand for null, also end here and are equal.
    default:
        return a == b;
    }
}

inline QString describeVariant(const QVariant &value)
{
    QString text;
    // 17 significant digits tell any two different doubles apart, so unequal values do not print
    // alike.
    QDebug(&text).nospace() << qSetRealNumberPrecision(17) << value;
    return text;
}

// The arguments are evaluated more than once and must have no side effects. A failure returns from
// the calling function, so use it directly in a test slot.
#define COMPARE_SAME_VARIANT(actual, expected) \
    QVERIFY2(sameVariant(actual, expected), \
             qPrintable(QStringLiteral("actual %1\nexpected %2") \
                            .arg(describeVariant(actual), describeVariant(expected))))

#endif // SAMEVARIANT_H
