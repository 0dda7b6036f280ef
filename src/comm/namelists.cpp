/*
 * Turns one JSON resource into four lists and hands out references to them. The accessors go
 * through lists(), whose static copy is filled by read() at the first call; later calls touch
 * neither file nor parser, and the references stay valid until the program's statics are
 * destroyed.
 */
#include "namelists.h"

#include "commresources.h"
#include "jsonreader.h"

#include <QDebug>
#include <QFile>
#include <QVariantMap>

namespace {
const QString Resource = QStringLiteral(":/namelists.json");

// The items of a list in the file, each converted to T.
template<typename T>
QList<T> listOf(const QVariant &list)
{
    QList<T> result;
    const QVariantList items = list.toList();
    // An item that does not convert gives T's default, 0 or an empty string, and keeps its place,
    // so the later ones do not shift.
    for (const QVariant &item : items)
        result.append(item.value<T>());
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
    // A failed read is kept as well: the lists stay empty for the rest of the run.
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
    lists.paramNames = listOf<QString>(root.value(QStringLiteral("paramNames")));
    lists.daqVariables = listOf<QString>(root.value(QStringLiteral("daqVariables")));
    lists.cngGroups = listOf<int>(groups.value(QStringLiteral("CNG")));
    lists.lpgGroups = listOf<int>(groups.value(QStringLiteral("LPG")));
    return lists;
}
