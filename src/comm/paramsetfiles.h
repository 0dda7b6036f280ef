#ifndef PARAMSETFILES_H
#define PARAMSETFILES_H

#include <QString>

class EcuVariables;
class ParamSetLoadWatch;

// Parameter-set files: saving the variables of the parameter list from the memory
// mirror, loading a set (or one variable of it) into the mirror and the ECU with a
// read-back, the factory sets by fuel type and hardware group, and the restore from
// the set a download leaves behind. With a load watch, the whole-set loads are
// followed until the ECU has taken them.
class ParamSetFiles
{
public:
    explicit ParamSetFiles(EcuVariables &variables, ParamSetLoadWatch *loadWatch = nullptr);

    bool saveParamSet(const QString &file);
    // An empty varName loads every variable of the parameter list that the file holds.
    bool loadParamSet(const QString &file, const QString &varName = QString());
    void loadFactoryParamSet(int fueltype);
    void loadFactoryParamSet(const QString &varName);
    // bootloadRunState: the restore a download asked for.
    void loadCurParamSet(quint8 bootloadRunState);

private:
    static QString factorySetFor(int fuelType, int hardwareGroup);
    bool writeSet(const QString &file, const QString &varName);
    void markProgressStart();
    void markProgressEnd();
    void beginWatchedLoad();
    void endWatchedLoad();

    EcuVariables &m_variables;
    ParamSetLoadWatch *m_loadWatch;
};

#endif // PARAMSETFILES_H
