#ifndef NAMELISTS_H
#define NAMELISTS_H

#include <QList>
#include <QString>

// The lists the tool carries as data rather than code (the resource namelists.json,
// which scripts/gen-factory-sets reads too), read once on first use. A resource that
// cannot be read gives empty lists and a warning.
class NameLists
{
public:
    // The variables a parameter-set file holds, in order, repeats included.
    static const QList<QString> &paramNames();
    // The live variables DAQ list 0 carries, in order.
    static const QList<QString> &daqVariables();
    // The hardware groups with a factory set of their own for a fuel; others take group 1.
    static const QList<int> &factorySetGroups(bool lpg);

private:
    struct Lists
    {
        QList<QString> paramNames;
        QList<QString> daqVariables;
        QList<int> cngGroups;
        QList<int> lpgGroups;
    };
    static Lists read();
    static const Lists &lists();
};

#endif // NAMELISTS_H
