#pragma once
// A spin button: an upper half that clicks up and a lower half that clicks
// down, each with its arrow picture. A half clicks when the left button,
// pressed on it, is released over it; held down, it repeats 400 ms after the
// press and then every 100 ms, each repeat a signal of its own (upRepeat,
// downRepeat), which the window may take as a timer's tick. A click leaves
// the keyboard focus where it is; given the focus from the keyboard, the up
// and down arrow keys click.

#include <QAbstractButton>
#include <QWidget>

class SpinHalf : public QAbstractButton {
    Q_OBJECT

  public:
    SpinHalf(const QPixmap& arrow, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QPixmap arrow_;
};

class SpinButtonWidget : public QWidget {
    Q_OBJECT

  public:
    explicit SpinButtonWidget(QWidget* parent);
    SpinHalf* upHalf() const { return up_; }
    SpinHalf* downHalf() const { return down_; }

  signals:
    void upClick();
    void downClick();
    void upRepeat();
    void downRepeat();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

  private:
    SpinHalf* up_;
    SpinHalf* down_;
};
