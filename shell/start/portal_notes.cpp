#include "shell/start/portal_notes.h"

#include <QLoggingCategory>
#include <QtGlobal>

#include <cstring>

namespace {

QLoggingCategory::CategoryFilter passOn = nullptr;

// Qt runs the filter over the categories there are while it installs it,
// before it has handed back the filter it replaces; those categories keep
// what that filter gave them.
void leaveServicesWarningsUnsaid(QLoggingCategory* category) {
    if (passOn != nullptr)
        passOn(category);
    if (std::strcmp(category->categoryName(), "qt.qpa.services") == 0 &&
        qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        category->setEnabled(QtWarningMsg, false);
}

} // namespace

void LeavePortalNotesUnsaid() {
    passOn = QLoggingCategory::installFilter(leaveServicesWarningsUnsaid);
}
