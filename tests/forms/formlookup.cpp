/*
 * Tells the form's own objects from Qt's internal ones by name, and lists names and texts on that
 * basis. formWidgets() searches the whole tree, formChildren() one level.
 */
#include "formlookup.h"

#include <QComboBox>

bool isFormObject(const QObject *object)
{
    const QString name = object->objectName();
    // An object the form left unnamed is passed over as well.
    return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QList<QWidget *> formWidgets(const QWidget *root)
{
    QList<QWidget *> widgets;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        if (isFormObject(widget))
            widgets << widget;
    }
    return widgets;
}

QStringList formChildren(const QObject *parent)
{
    QStringList names;
    for (const QObject *child : parent->children()) {
        if (isFormObject(child))
            names << child->objectName();
    }
    return names;
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}
