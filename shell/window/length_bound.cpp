#include "shell/window/length_bound.h"

#include <QLineEdit>
#include <QMetaObject>

#include <algorithm>
#include <limits>

LengthBound::LengthBound(QLineEdit* box, std::function<void(const QString&)> refused)
    : QValidator(box), refused_(std::move(refused)) {
    // The toolkit's own limit would cut a long paste short and take its
    // start; the bound refuses it whole instead.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setValidator(this);
}

void LengthBound::allow(qsizetype length) {
    limit_ = std::max<qsizetype>(playerLimit, length);
}

QValidator::State LengthBound::validate(QString& text, int&) const {
    if (text.size() <= limit_)
        return Acceptable;
    // The box undoes the edit when this returns; the player hears of it once
    // that is done.
    QMetaObject::invokeMethod(
        parent(), [refused = refused_, text] { refused(text); }, Qt::QueuedConnection);
    return Invalid;
}
