#pragma once
// Limits what the player can type or paste into an edit box to a number of
// characters, while the program may still put a longer text there. Like a
// classic edit control's limit: an edit that would leave more characters
// than the limit is refused, unless it shortens the text.

#include <QValidator>

class QLineEdit;

class TypedLengthValidator : public QValidator {
    Q_OBJECT

  public:
    TypedLengthValidator(int limit, QLineEdit* edit);
    State validate(QString& input, int& pos) const override;

  private:
    int limit_;
    QString lastText_;
};
