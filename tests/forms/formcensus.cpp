/*
 * Tallies what a form built below a root widget, pass by pass. FormCensus::of() first counts the
 * named objects by class, then gathers the texts each one shows through shownTexts() and tests
 * them for the translator's mark, and last walks the layouts for spacers. isFormObject() filters
 * every pass, except that the root itself is always looked at for texts. The marks only exist if
 * the form was built while a MarkingTranslator was installed.
 */
#include "formcensus.h"
#include "formlookup.h"
#include "markingtranslator.h"

#include "mqtoolbutton.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QTableWidget>

namespace {

QStringList shownTexts(const QObject *object)
{
    QStringList texts;
    const auto *widget = qobject_cast<const QWidget *>(object);
    if (!widget)
        return texts;
    if (widget->isWindow())
        texts << widget->windowTitle();
    texts << widget->toolTip();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        texts << label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        texts << button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        texts << group->title();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        texts << itemTexts(combo);
    if (const auto *table = qobject_cast<const QTableWidget *>(widget)) {
        // Headers and cells without an item come back as null and add no text.
        for (int row = 0; row < table->rowCount(); ++row) {
            if (const QTableWidgetItem *header = table->verticalHeaderItem(row))
                texts << header->text();
            for (int column = 0; column < table->columnCount(); ++column) {
                if (const QTableWidgetItem *item = table->item(row, column))
                    texts << item->text();
            }
        }
        for (int column = 0; column < table->columnCount(); ++column) {
            if (const QTableWidgetItem *header = table->horizontalHeaderItem(column))
                texts << header->text();
        }
    }
    return texts;
}

} // namespace

int FormCensus::named() const
{
    int total = 0;
    for (int count : perClass)
        total += count;
    return total;
}

QString FormCensus::classOf(const QObject *object)
{
    // The meta-object of a class without Q_OBJECT is that of its base, so className() would file
    // these buttons under the base class. The dynamic_cast asks for the C++ type instead and has
    // to come first.
    if (dynamic_cast<const mQToolButton *>(object))
        return QStringLiteral("mQToolButton");
    return QString::fromLatin1(object->metaObject()->className());
}

FormCensus FormCensus::of(const QWidget *root)
{
    FormCensus census;
    QSet<QString> seen;
    const QList<QObject *> below = root->findChildren<QObject *>();
    for (const QObject *object : below) {
        if (!isFormObject(object))
            continue;
        ++census.perClass[classOf(object)];
        // The first sight of a name only enters it in seen, so a name found three times is listed
        // twice. Each of the three still counts in perClass.
        if (seen.contains(object->objectName()))
            census.duplicates << object->objectName();
        seen.insert(object->objectName());
    }

    // Texts of the form's own objects only: the tool buttons' close boxes,
    // say, carry a style sheet that the form did not set.
    QList<const QObject *> all{root};
    // The root heads the list whatever its name, so its title, tool tip and style sheet are
    // counted although perClass leaves it out.
    for (const QObject *object : below) {
        if (isFormObject(object))
            all << object;
    }
    for (const QObject *object : all) {
        for (const QString &text : shownTexts(object)) {
            if (MarkingTranslator::isMarked(text))
                ++census.translatedTexts;
        }
        const auto *widget = qobject_cast<const QWidget *>(object);
        if (!widget || widget->styleSheet().isEmpty())
            continue;
        // A marked sheet raises both counters, while an unmarked one is filed under its exact
        // text.
        if (MarkingTranslator::isMarked(widget->styleSheet())) {
            ++census.translatedTexts;
            ++census.translatedStyleSheets;
        } else {
            ++census.styleSheets[widget->styleSheet()];
        }
    }

    // Spacer items are not QObjects, so findChildren() cannot return them and they are reached
    // through the layouts that hold them. Nested layouts turn up in this search themselves, so
    // looking at direct items is enough.
    for (const QLayout *layout : root->findChildren<QLayout *>()) {
        if (!isFormObject(layout))
            continue;
        for (int i = 0; i < layout->count(); ++i) {
            if (layout->itemAt(i)->spacerItem())
                ++census.spacers;
        }
    }
    return census;
}
