#pragma once
// A screen reader turned on or off while the game runs.
//
// Qt 6.4 only: the whole of it; on a later Qt it does nothing.
//
// Checked on Qt 6.4.2 (Debian 12), which needs it, and on Qt 6.8.2 (Debian
// 13) and 6.11 (Debian testing), which do not. The accessibility check
// (atspi_check.sh), which turns a screen reader on while the game runs and
// wants the game on the accessibility bus within seconds, fails where it
// stops holding.
//
// The desktop tells whether a screen reader is on by the properties
// IsEnabled and ScreenReaderEnabled of org.a11y.Status, on the session bus.
// Qt 6.4's accessibility bridge reads them when it starts, and again only
// when the accessibility bus's service appears, so a screen reader started
// after the game never finds it. This follows their changes and asks the
// bridge's bus link to read them again at each one: the bridge then joins
// the accessibility bus (or stops sending to it) exactly as it does at a
// start.
//
// GNOME's and KDE's X11 sessions start the accessibility bus with the display,
// and its launcher then writes the bus's address on the root window
// (AT_SPI_BUS). Qt 6.4's link connects to that address as it is made and
// takes itself for on from then on, whatever the status says, before the
// bridge listens to it: the bridge never hears of it, and a second reading
// of a status that is on changes nothing for the link. There, once the
// status is on and the bridge is still off, the link's own signal tells the
// bridge.
//
// Qt 6.8 and later follow the status by themselves; there this does nothing.
// On an older Qt whose bridge has no such link, it says so once, through the
// logging category tavik.screenreader, and stops looking.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ScreenReaderStatus : public QObject {
    Q_OBJECT

  public:
    // Call once the application object exists and before any window is
    // made, as the bridge starts with the first window shown.
    ScreenReaderStatus();
    // Call once the first window is shown: by then the bridge has made its
    // link, or never will.
    void windowShown();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

  private:
    bool looking_ = false;
    QPointer<QObject> busLink_;
};
