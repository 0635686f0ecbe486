#include "shell/window/length_bound.h"

#include <QLineEdit>
#include <QMetaObject>

#include <algorithm>
#include <limits>

LengthBound::LengthBound(QLineEdit* box, std::function<void(const QString&)> overflowed,
                         std::function<void()> full)
    : QValidator(box), overflowed_(std::move(overflowed)), full_(std::move(full)),
      held_(box->text().size()) {
    // The toolkit's own limit would cut a long paste short and take its
    // start; the bound refuses it whole instead.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(this);
}

void LengthBound::allow(qsizetype length) {
    limit_ = std::max<qsizetype>(playerLimit, length);
}

QValidator::State LengthBound::validate(QString& text, int&) const {
    if (text.size() <= limit_) {
        held_ = text.size();
        return Acceptable;
    }
    // The box undoes the edit when this returns; the player hears of it once
    // that is done.
    if (held_ >= limit_)
        QMetaObject::invokeMethod(parent(), full_, Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(
            parent(), [overflowed = overflowed_, text] { overflowed(text); }, Qt::QueuedConnection);
    return Invalid;
}
