#pragma once

#include "interaction/focusmemory.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quotra {

// The program's windows as the focus moves between them, by the rule of
// interaction/focusmemory.h: the main window first, then the information
// window. Qt's own focus changes arrive here too.
class Tfocuswatch : public QObject {
    Q_OBJECT

public:
    explicit Tfocuswatch(QObject *parent = nullptr);
    void addwindow(QWidget *window);
    // The focus is entering `window`: reports its activation when the rule
    // says it is one.
    void enter(QWidget *window);

signals:
    void activated(QWidget *window);

private:
    [[nodiscard]] Twindow windowof(const QWidget *window) const;

    QList<QPointer<QWidget>> windows_;
    Tfocusmemory memory_;
};

} // namespace quotra
