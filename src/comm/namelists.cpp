#include "namelists.h"

#include "commresources.h"
#include "jsonreader.h"

#include <QDebug>
#include <QFile>
#include <QVariantMap>

namespace {
const QString Resource = QStringLiteral(":/namelists.json");

QList<QString> texts(const QVariant &list)
{
    QList<QString> result;
    const QVariantList items = list.toList();
    for (const QVariant &item : items)
        result.append(item.toString());
    return result;
}

QList<int> numbers(const QVariant &list)
{
    QList<int> result;
    const QVariantList items = list.toList();
    for (const QVariant &item : items)
        result.append(item.toInt());
    return result;
}
} // namespace

const QList<QString> &NameLists::paramNames()
{
    return lists().paramNames;
}

const QList<QString> &NameLists::daqVariables()
{
    return lists().daqVariables;
}

const QList<int> &NameLists::factorySetGroups(bool lpg)
{
    return lpg ? lists().lpgGroups : lists().cngGroups;
}

const NameLists::Lists &NameLists::lists()
{
    static const Lists read = NameLists::read();
    return read;
}

NameLists::Lists NameLists::read()
{
    CommResources::init();
    Lists lists;
    QFile file(Resource);
    JsonReader reader;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "name lists unreadable:" << Resource << file.errorString();
        return lists;
    }
    if (!reader.parse(QString::fromUtf8(file.readAll()))) {
        qWarning() << "name lists unreadable:" << Resource << reader.errorString();
        return lists;
    }
    const QVariantMap root = reader.result().toMap();
    const QVariantMap groups = root.value(QStringLiteral("factorySetGroups")).toMap();
    lists.paramNames = texts(root.value(QStringLiteral("paramNames")));
    lists.daqVariables = texts(root.value(QStringLiteral("daqVariables")));
    lists.cngGroups = numbers(groups.value(QStringLiteral("CNG")));
    lists.lpgGroups = numbers(groups.value(QStringLiteral("LPG")));
    return lists;
}
