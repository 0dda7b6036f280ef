#ifndef DOWNLOADWARNING_H
#define DOWNLOADWARNING_H

#include <QString>

#include <functional>

// Where the firmware download's warnings go. A window that runs a download installs
// a handler that shows the warning and returns once the fitter has closed it, so the
// download waits as long; without one (a benchmark, the simulator) it goes to the log.
class DownloadWarning
{
public:
    using Handler = std::function<void(const QString &title, const QString &text)>;

    // Replaces the handler for the whole process and gives back the one it replaced;
    // an empty one sends warnings to the log.
    static Handler setHandler(Handler handler);
    static void show(const QString &text);
};

#endif // DOWNLOADWARNING_H
