/*
 * Drives spin boxes through their setters or through key events and records the outcome. Both
 * functions read the value as a property, which serves whole and real boxes alike.
 */
#include "formprobe.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

double setSpinBoxValue(QAbstractSpinBox *box, double value)
{
    if (auto *real = qobject_cast<QDoubleSpinBox *>(box))
        real->setValue(value);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        whole->setValue(int(value));
    return box->property("value").toDouble();
}

SpinBoxEntry typeIntoSpinBox(QAbstractSpinBox *box, const QString &text)
{
    SpinBoxEntry entry;
    QList<double> *reports = &entry.reportedWhileTyping;
    // The pointer is captured by reference, so pointing reports at another list later redirects
    // the open connection.
    const auto report = [&reports](double value) { reports->append(value); };
    QMetaObject::Connection connection;
    if (auto *real = qobject_cast<QDoubleSpinBox *>(box))
        connection = QObject::connect(real, QOverload<double>::of(&QDoubleSpinBox::valueChanged), report);
    else if (auto *whole = qobject_cast<QSpinBox *>(box))
        connection = QObject::connect(whole, QOverload<int>::of(&QSpinBox::valueChanged), report);
    entry.watched = bool(connection);

    box->setFocus();
    // With the old entry selected, the first key typed replaces it.
    box->selectAll();
    QTest::keyClicks(box, text);
    entry.shownBeforeReturn = box->text();
    entry.valueBeforeReturn = box->property("value").toDouble();

    reports = &entry.reportedOnReturn;
    QTest::keyClick(box, Qt::Key_Return);
    entry.valueAfterReturn = box->property("value").toDouble();
    // The lambda refers to locals of this function and must not outlive it.
    QObject::disconnect(connection);
    return entry;
}
