#ifndef FORMCENSUS_H
#define FORMCENSUS_H

#include <QMap>
#include <QStringList>

class QObject;
class QWidget;

// What the form built below one widget: its named objects by class, its
// spacers, and which of its texts came through the translation (see
// MarkingTranslator).
struct FormCensus
{
    QMap<QString, int> perClass;     // widgets and layouts with an object name
    int spacers = 0;
    int translatedTexts = 0;         // including translated style sheets
    int translatedStyleSheets = 0;
    QMap<QString, int> styleSheets;  // untranslated, non-empty, by text
    QStringList duplicates;          // object names given more than once

    int named() const;

    static FormCensus of(const QWidget *root);
    // The class a census files an object under: promoted classes without
    // their own meta-object are told apart here.
    static QString classOf(const QObject *object);
};

#endif // FORMCENSUS_H
