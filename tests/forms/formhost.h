#ifndef FORMHOST_H
#define FORMHOST_H

#include "ui_maingui.h"

#include <QWidget>

#include <memory>

class QIcon;
class QPixmap;

// A plain widget with the main window form built into it.
class FormHost : public QWidget
{
public:
    explicit FormHost(QWidget *parent = nullptr);

    // A form whose texts were all looked up through a MarkingTranslator;
    // lookups, if given, receives how many lookups the form made.
    static std::unique_ptr<FormHost> buildMarked(int *lookups = nullptr);

    // Brings every page that holds widget to the front of its stack, shows
    // the form and waits until it is exposed, so real input reaches widget.
    bool showWith(QWidget *widget);

    Ui::MainGUI ui;
};

// Whether a picture shown by the form is the one stored under a resource
// path (compared pixel by pixel at the stored size); false if either is
// missing.
bool showsPicture(const QPixmap &shown, const QString &path);
bool showsPicture(const QIcon &shown, const QString &path);

#endif // FORMHOST_H
