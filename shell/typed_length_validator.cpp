#include "shell/typed_length_validator.h"

#include <QLineEdit>

TypedLengthValidator::TypedLengthValidator(int limit, QLineEdit* edit)
    : QValidator(edit), limit_(limit), lastText_(edit->text()) {
    // The box's text before an edit is needed to tell a shortening edit from
    // a growing one; it is remembered after every change.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { lastText_ = text; });
}

QValidator::State TypedLengthValidator::validate(QString& input, int&) const {
    if (input.size() <= limit_ || input.size() < lastText_.size())
        return Acceptable;
    return Invalid;
}
