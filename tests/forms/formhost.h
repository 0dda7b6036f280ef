#ifndef FORMHOST_H
#define FORMHOST_H

#include "ui_maingui.h"

#include <QWidget>

class QIcon;
class QPixmap;

// A plain widget with the main window form built into it.
class FormHost : public QWidget
{
public:
    explicit FormHost(QWidget *parent = nullptr);

    Ui::MainGUI ui;
};

// Whether a picture shown by the form is the one stored under a resource
// path (compared pixel by pixel at the stored size); false if either is
// missing.
bool showsPicture(const QPixmap &shown, const QString &path);
bool showsPicture(const QIcon &shown, const QString &path);

#endif // FORMHOST_H
