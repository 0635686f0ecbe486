#pragma once
// The control panel: a raised one-pixel bevel with its caption drawn in the
// middle, behind the controls.

#include <QFrame>

class PanelFrame : public QFrame {
    Q_OBJECT

  public:
    PanelFrame(const QString& caption, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString caption_;
    QSize captionSize_;
};
