#ifndef FORMLOOKUP_H
#define FORMLOOKUP_H

#include <QList>
#include <QObject>
#include <QStringList>

class QComboBox;
class QWidget;

// The object of class T called name below root; nullptr if there is none
// or it has another class.
template<typename T>
T *named(const QObject *root, const QString &name)
{
    return root->findChild<T *>(name);
}

// Whether the form made an object: Qt names some internal children itself
// (a spin box's line edit, a scroll area's viewport), or leaves them unnamed.
bool isFormObject(const QObject *object);

// The form's widgets below root, at any depth.
QList<QWidget *> formWidgets(const QWidget *root);

// The names of the form's objects among parent's own children, in the order
// the form created them.
QStringList formChildren(const QObject *parent);

QStringList itemTexts(const QComboBox *combo);

#endif // FORMLOOKUP_H
