#pragma once
// The rules of the report editor that do not need a screen: the save checks and the maintenance company
// kept in the settings file.
#include "common/Browse.h"
#include "common/FileWritten.h"
#include "common/Record.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace reports {

struct FailedCheck {
    QString message;
    QString control; // the box that takes the focus
};
// The checks before a save, in their order; nullopt when the card may be saved.
std::optional<FailedCheck> firstFailedCheck(const QString &numRapporto, const QString &data,
                                            const QString &cognomeResp);

using Move = browsing::Move;

// Orvantis.ini in folder: the program folder, or a test's temporary one.
QString settingsPath(const QString &folder);

// The company block in the settings file, in the order of companyKeys(); saved tells whether the settings
// file could be written back.
QStringList readCompany(const QString &folder, FileWritten *saved = nullptr);
FileWritten writeCompany(const QString &folder, const QStringList &values);

} // namespace reports
