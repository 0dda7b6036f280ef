#ifndef PARAMSETFILES_H
#define PARAMSETFILES_H

#include <QCoreApplication>
#include <QString>
#include <QVector>

class EcuVariables;
class ParamSetLoadWatch;

// What a load made of a parameter-set file. A load that could use no line of
// the file is refused: nothing is written.
struct ParamSetLoad
{
    QString file;
    QString error; // why nothing was loaded; empty when lines were
    int skipped = 0; // lines passed over because they are not name:value:...

    bool loaded() const { return error.isEmpty(); }
    explicit operator bool() const { return loaded(); }
};

// Parameter-set files: saving the variables of the parameter list from the memory
// mirror, loading a set (or one variable of it) into the mirror and the ECU with a
// read-back, the factory sets by fuel type and hardware group, and the restore from
// the set a download leaves behind. With a load watch, the whole-set loads are
// followed until the ECU has taken them.
class ParamSetFiles
{
    Q_DECLARE_TR_FUNCTIONS(ParamSetFiles)
public:
    explicit ParamSetFiles(EcuVariables &variables, ParamSetLoadWatch *loadWatch = nullptr);

    // False, with the system's reason in error, when the file is not saved.
    bool saveParamSet(const QString &file, QString *error = nullptr);
    // An empty varName loads every variable of the parameter list that the file holds.
    ParamSetLoad loadParamSet(const QString &file, const QString &varName = QString());
    // The set in the executable's folder, when there is one, then the factory set.
    QVector<ParamSetLoad> loadFactoryParamSet(int fueltype);
    ParamSetLoad loadFactoryParamSet(const QString &varName);
    // bootloadRunState: the restore a download asked for.
    void loadCurParamSet(quint8 bootloadRunState);

private:
    static QString factorySetFor(int fuelType, int hardwareGroup);
    ParamSetLoad writeSet(const QString &file, const QString &varName);
    ParamSetLoad refuse(ParamSetLoad load);
    void markProgressStart();
    void markProgressEnd();
    void beginWatchedLoad();
    void endWatchedLoad();

    EcuVariables &m_variables;
    ParamSetLoadWatch *m_loadWatch;
    int m_markedBatches = 0; // batches begun and not yet ended, one inside another
};

#endif // PARAMSETFILES_H
