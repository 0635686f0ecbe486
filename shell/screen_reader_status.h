#pragma once
// A screen reader turned on or off while the game runs.
//
// The desktop tells whether a screen reader is on by the properties
// IsEnabled and ScreenReaderEnabled of org.a11y.Status, on the session bus.
// Qt 6.4's accessibility bridge reads them when it starts, and again only
// when the accessibility bus's service appears, so a screen reader started
// after the game never finds it. This follows their changes and asks the
// bridge's bus link to read them again at each one: the bridge then joins
// the accessibility bus (or stops sending to it) exactly as it does at a
// start. Qt releases whose bridge follows the changes by itself have no such
// link, and this leaves them alone.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ScreenReaderStatus : public QObject {
    Q_OBJECT

  public:
    // Call once the application object exists and before any window is
    // made, as the bridge starts with the first window.
    ScreenReaderStatus();

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private slots:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList& invalidated);

  private:
    QPointer<QObject> busLink_;
};
