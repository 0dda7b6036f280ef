#ifndef FAULTLISTROW_H
#define FAULTLISTROW_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class CCPAgreement;

// One row of the gas-fault table, all texts: the fault's code and description,
// then the engine's state that the ECU froze with the fault in its snapshot slot.
class FaultListRow
{
    Q_DECLARE_TR_FUNCTIONS(MainGUI)
public:
    enum FaultSet { Current, Stored };
    enum Column { CodeColumn, DescriptionColumn, FirstSnapshotColumn, ColumnCount = 12 };

    // The twelve column headers, translated.
    static QStringList headers();
    // The arrays a row of the set reads: the snapshot slot of each fault
    // position, then one array per snapshot column.
    static QStringList arrays(FaultSet set);
    // The row of the fault at a position, its snapshot read from the mirror.
    // A stored fault's description says so.
    static FaultListRow read(CCPAgreement &ccp, FaultSet set, int position, const QString &code,
                             const QString &description);

    const QStringList &cells() const { return m_cells; }

private:
    QStringList m_cells;
};

#endif // FAULTLISTROW_H
