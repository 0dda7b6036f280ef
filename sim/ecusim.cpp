// ecusim: the simulated data-line adapter and ECU as a program, for running the tool by hand.

#include "autocalibrationsim.h"
#include "ecusimulator.h"
#include "faultmemorysim.h"
#include "simfaultoptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cmath>
#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {
// SIGINT and SIGTERM arrive through a signalfd, so they are handled in the event loop and
// the simulator's destructor can remove the port link. Must run before any thread starts.
int blockQuitSignals()
{
    // Blocking keeps the default action from ending the process; the signals stay pending until
    // they are read from the descriptor.
    sigset_t quitSignals;
    sigemptyset(&quitSignals);
    sigaddset(&quitSignals, SIGINT);
    sigaddset(&quitSignals, SIGTERM);
    if (sigprocmask(SIG_BLOCK, &quitSignals, nullptr) != 0)
        return -1;
    // The -1 asks for a new descriptor. It is non-blocking so that the loop reading it in main()
    // can stop when no signal is left.
    return signalfd(-1, &quitSignals, SFD_CLOEXEC | SFD_NONBLOCK);
}

// Fault memory options: a comma-separated list of hexadecimal codes, each
// fault with a snapshot of an idling engine that differs a little per fault.
bool parseCodes(const QString &text, int maxCount, uint maxCode, QList<uint> *codes)
{
    // On failure the list may hold the codes before the bad one, so callers must go by the return
    // value.
    codes->clear();
    if (text.isEmpty())
        return true;
    // Empty parts are kept, so a stray comma as in "3,,1a" or "3," yields a part that is no number
    // and the whole list is refused.
    const QStringList parts = text.split(QLatin1Char(','));
    for (const QString &part : parts) {
        bool ok = false;
        // Read as base 16 without needing a prefix: "3, 1a" gives 3 and 26. Blanks around a code
        // are dropped.
        const uint code = part.trimmed().toUInt(&ok, 16);
        if (!ok || code == 0 || code > maxCode)
            return false;
        codes->append(code);
    }
    // Counts what was parsed, duplicates included, as each code takes a position of its own.
    return codes->size() <= maxCount;
}

bool setGasFaults(FaultMemorySim *memory, FaultMemorySim::FaultSet set, const QList<uint> &codes)
{
    // The list index is both the fault's position and the amount by which its snapshot differs.
    // The third fault, n = 2, gets fuelTime 34, gasTime 43, speed 900, waterTemp 87 and runTime
    // 18122. Even at n = 44, the last of 45, the one-byte fields stay below 256, with waterTemp at
    // 129.
    for (int n = 0; n < codes.size(); ++n) {
        FaultSnapshot snapshot;
        snapshot.fuelTime = quint8(32 + n);
        snapshot.gasTime = quint8(41 + n);
        snapshot.speed = quint16(820 + 40 * n);
        snapshot.boardTemp = 38;
        snapshot.waterTemp = quint8(85 + n);
        snapshot.gasTemp = 24;
        snapshot.mapPressure = 35;
        snapshot.gasPressure = 118;
        snapshot.battery = 138;
        snapshot.runTime = quint32(5 * 3600 + 61 * n);
        // The stored-fault arrays of the newer table have five slots.
        if (!memory->setGasFault(set, n, quint8(codes.at(n)), n % 5, snapshot))
            return false;
    }
    // Reached when each fault was taken. A refusal above returns at once and leaves the earlier
    // faults set, which does no harm as main() then exits.
    return true;
}
// End of fault memory options.
} // namespace

int main(int argc, char *argv[])
{
    // Comes before the application object because threads inherit the signal mask of the thread
    // that starts them; one started earlier could still receive SIGINT and end the process. A
    // failure is reported further down, after the command line is parsed, so --help still works.
    const int signalFd = blockQuitSignals();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ecusim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated data-line adapter and gas-injection ECU on a pseudo-terminal.\n")
                                     + SimFaultOptions::syntax());
    parser.addHelpOption();
    // Has no default value, so without --link the simulator's start() receives an empty string.
    const QCommandLineOption linkOption(
        QStringLiteral("link"), QStringLiteral("Name the port PATH (a symlink; default: one in a temporary folder of its own)."),
        QStringLiteral("PATH"));
    const QCommandLineOption newTableOption(QStringLiteral("new-table"),
                                            QStringLiteral("Announce the newer variable table in the CONNECT reply."));
    const QCommandLineOption throttleOption(QStringLiteral("throttle"),
                                            QStringLiteral("Send no faster than the real line (923076 baud)."));
    const QCommandLineOption latencyOption(QStringLiteral("usb-latency"),
                                           QStringLiteral("Add a USB round trip of MS milliseconds (default 0)."),
                                           QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption bootLoaderOption(QStringLiteral("boot-loader"),
                                              QStringLiteral("Start in the boot loader, as after a broken-off download."));
    // The ":/" prefix names a file in the program's Qt resources, so the default needs no file on
    // disk.
    const QString defaultSet = QStringLiteral(":/default_LPG_5.set");
    const QCommandLineOption setOption(QStringLiteral("param-set"),
                                       QStringLiteral("Start with the calibration of this parameter set (default: %1).")
                                           .arg(defaultSet),
                                       QStringLiteral("FILE"), defaultSet);
    // A plausible ECU of ours: generation 5, as the default calibration is for.
    const QString defaultHardware = QStringLiteral("500");
    const QString defaultSoftware = QStringLiteral("320");
    const QCommandLineOption hardwareOption(QStringLiteral("hardware-ver"),
                                            QStringLiteral("The ECU's HardwareVer, raw (default: %1).").arg(defaultHardware),
                                            QStringLiteral("N"), defaultHardware);
    const QCommandLineOption softwareOption(QStringLiteral("software-ver"),
                                            QStringLiteral("The ECU's SoftwareVer, raw (default: %1).").arg(defaultSoftware),
                                            QStringLiteral("N"), defaultSoftware);
    // Fault memory options.
    const QCommandLineOption gasFaultsOption(
        QStringLiteral("gas-faults"), QStringLiteral("Current gas-system faults: up to 45 hexadecimal code bytes, e.g. 3,1a."),
        QStringLiteral("CODES"));
    const QCommandLineOption storedFaultsOption(
        QStringLiteral("stored-gas-faults"), QStringLiteral("Stored gas-system faults, as --gas-faults."),
        QStringLiteral("CODES"));
    const QCommandLineOption obdCodesOption(
        QStringLiteral("obd-codes"), QStringLiteral("OBD codes collected: up to 12 hexadecimal codes, e.g. 171,1a2b."),
        QStringLiteral("CODES"));
    parser.addOptions({gasFaultsOption, storedFaultsOption, obdCodesOption});
    // End of fault memory options.
    parser.addOptions({linkOption, newTableOption, throttleOption, latencyOption, bootLoaderOption, setOption,
                       hardwareOption, softwareOption});
    // Auto-calibration: how the ECU's own run goes.
    const QCommandLineOption autoCalFaultOption(QStringLiteral("autocal-fault"),
                                                QStringLiteral("Calibration runs stop with fault CODE (1 to 255; default 0, none)."),
                                                QStringLiteral("CODE"), QStringLiteral("0"));
    const QCommandLineOption autoCalGainOption(QStringLiteral("autocal-gain"),
                                               QStringLiteral("Gain a calibration run ends with, percent (default %1).")
                                                   .arg(AutoCalibrationSim::DefaultGain),
                                               QStringLiteral("N"), QString::number(AutoCalibrationSim::DefaultGain));
    const QCommandLineOption autoCalStepOption(QStringLiteral("autocal-step-ms"),
                                               QStringLiteral("Milliseconds per progress step of %1 (default %2).")
                                                   .arg(AutoCalibrationSim::DefaultStepSize)
                                                   .arg(AutoCalibrationSim::DefaultStepMs),
                                               QStringLiteral("MS"), QString::number(AutoCalibrationSim::DefaultStepMs));
    parser.addOptions({autoCalFaultOption, autoCalGainOption, autoCalStepOption});
    // Must be the same object for addTo() here and applyTo() below, and its options must be
    // registered before process(), which ends the program on an unknown option.
    const SimFaultOptions lineFaults;
    lineFaults.addTo(parser);
    parser.process(app);

    QTextStream err(stderr);
    if (signalFd < 0) {
        err << "ecusim: cannot set up signal handling\n";
        return 1;
    }

    bool latencyOk = false;
    // A fraction is allowed, as the simulator takes microseconds: 0.25 ms becomes 250.
    const double latencyMs = parser.value(latencyOption).toDouble(&latencyOk);
    if (!latencyOk || !(latencyMs >= 0.0 && latencyMs <= 1000.0)) {
        err << "ecusim: --usb-latency takes milliseconds from 0 to 1000\n";
        return 1;
    }

    // Created after the application object and so destroyed before it. From here on, each return
    // from main() runs the simulator's destructor.
    EcuSimulator simulator;
    simulator.setNewTableEdition(parser.isSet(newTableOption));
    simulator.setThrottled(parser.isSet(throttleOption));
    simulator.setUsbLatencyUs(int(std::lround(latencyMs * 1000.0)));
    if (!simulator.loadParamSet(parser.value(setOption))) {
        err << "ecusim: cannot read the parameter set " << parser.value(setOption) << "\n";
        return 1;
    }
    bool hardwareOk = false;
    bool softwareOk = false;
    const uint hardware = parser.value(hardwareOption).toUInt(&hardwareOk);
    const uint software = parser.value(softwareOption).toUInt(&softwareOk);
    // toUInt() already fails on a minus sign, a fraction or an empty value; the limit keeps both
    // versions within 16 bits.
    if (!hardwareOk || !softwareOk || hardware > 0xFFFF || software > 0xFFFF) {
        err << "ecusim: a version is a whole number from 0 to 65535\n";
        return 1;
    }
    simulator.setVariable(QStringLiteral("HardwareVer"), hardware);
    simulator.setVariable(QStringLiteral("SoftwareVer"), software);
    // Fault memory options.
    QList<uint> gasFaults;
    QList<uint> storedFaults;
    QList<uint> obdCodes;
    // The limits, one byte for gas faults and two for OBD codes, make the narrowing casts lossless
    // when the codes are stored. The lists are parsed in turn and the first bad one ends the
    // check.
    if (!parseCodes(parser.value(gasFaultsOption), FaultMemorySim::GasFaultPositions, 0xFF, &gasFaults)
        || !parseCodes(parser.value(storedFaultsOption), FaultMemorySim::GasFaultPositions, 0xFF, &storedFaults)
        || !parseCodes(parser.value(obdCodesOption), FaultMemorySim::ObdPositions, 0xFFFF, &obdCodes)) {
        err << "ecusim: fault codes are non-zero hexadecimal numbers separated by commas, at most 45 gas faults"
               " of 1 byte and 12 OBD codes of 2 bytes\n";
        return 1;
    }
    FaultMemorySim *faultMemory = simulator.faultMemory();
    // Current faults go in first; if one is refused, the stored ones are not tried.
    if (!setGasFaults(faultMemory, FaultMemorySim::Current, gasFaults)
        || !setGasFaults(faultMemory, FaultMemorySim::Stored, storedFaults)) {
        err << "ecusim: the fault snapshots do not fit the variable table\n";
        return 1;
    }
    // No result to check: parseCodes() has already kept the list within ObdPositions, so n is a
    // valid position.
    for (int n = 0; n < obdCodes.size(); ++n)
        faultMemory->setObdCode(n, quint16(obdCodes.at(n)));
    // End of fault memory options.
    bool faultOk = false;
    bool gainOk = false;
    bool stepOk = false;
    const uint autoCalFault = parser.value(autoCalFaultOption).toUInt(&faultOk);
    const uint autoCalGain = parser.value(autoCalGainOption).toUInt(&gainOk);
    const uint autoCalStepMs = parser.value(autoCalStepOption).toUInt(&stepOk);
    // Fault code and gain must fit the one-byte setters below. A step of 0 ms is refused, while
    // fault code 0 is valid and means that runs do not fail.
    if (!faultOk || !gainOk || !stepOk || autoCalFault > 255 || autoCalGain > 255 || autoCalStepMs < 1
        || autoCalStepMs > 60000) {
        err << "ecusim: --autocal-fault and --autocal-gain take 0 to 255, --autocal-step-ms 1 to 60000\n";
        return 1;
    }
    simulator.autoCalibration()->setFaultCode(quint8(autoCalFault));
    simulator.autoCalibration()->setResultGain(quint8(autoCalGain));
    // The command line sets the time per step; the size of a step stays at its default.
    simulator.autoCalibration()->setPace(int(autoCalStepMs), AutoCalibrationSim::DefaultStepSize);
    QString faultError;
    // applyTo() describes what it rejected in faultError, which is printed as it stands.
    if (!lineFaults.applyTo(parser, simulator, &faultError)) {
        err << "ecusim: " << faultError << "\n";
        return 1;
    }
    // Done before start(), so a host that opens the port meets the boot loader from its first
    // frame.
    if (parser.isSet(bootLoaderOption))
        simulator.enterBootLoader();
    if (!simulator.start(parser.value(linkOption))) {
        err << "ecusim: cannot open the data line\n";
        return 1;
    }

    // A signal that came during the set-up is still pending in the descriptor, so the notifier
    // reports it once the event loop runs.
    QSocketNotifier quitNotifier(signalFd, QSocketNotifier::Read);
    QObject::connect(&quitNotifier, &QSocketNotifier::activated, &app, [signalFd] {
        signalfd_siginfo info;
        // Empties the descriptor, which would otherwise stay readable and fire the notifier again.
        // With nothing left, the non-blocking read returns -1 and the loop ends; several signals
        // thus lead to a single quit.
        while (::read(signalFd, &info, sizeof info) == ssize_t(sizeof info)) {
        }
        // Makes exec() return instead of leaving the process, so main() runs to its end and the
        // simulator is destroyed in the normal way.
        QCoreApplication::quit();
    });

    QTextStream out(stdout);
    // Qt::endl also flushes. Without that the port name could sit in the stream's buffer for as
    // long as the event loop runs, and a script waiting for it would hang.
    out << "ecusim: data line at " << simulator.portName() << Qt::endl;

    // Blocks until a quit signal or another call to quit() ends the loop; the adapter and ECU do
    // their work inside it.
    const int result = app.exec();
    ::close(signalFd);
    return result;
}
